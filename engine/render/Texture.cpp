#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Texture::Texture(std::string name, const Image& image, std::function<Image()> reload)
    : name_(std::move(name)),
      size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      reload_(std::move(reload)) {
    upload(image);
}

Texture::Texture(std::string name, const Image& image)
    : Texture(std::move(name), image, [image] { return image; }) {}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::rebuild() { upload(reload_()); }

void Texture::upload(const Image& image) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // ES 2 takes sides that are no power of two only without mipmaps and without wrapping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

RenderTarget::RenderTarget(Image image)
    : Texture("", image, nullptr), pixels_(std::move(image)), firstTouchedRow_(pixels_.height) {
    attachFramebuffer();
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &framebuffer_); }

void RenderTarget::rebuild() {
    upload(pixels_);
    attachFramebuffer();
}

void RenderTarget::attachFramebuffer() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);
}

void RenderTarget::touchRows(float from, float to) {
    const auto row = [this](float value) { return static_cast<int>(std::clamp(value, 0.0f, size().height)); };
    firstTouchedRow_ = std::min(firstTouchedRow_, row(from));
    endOfTouchedRows_ = std::max(endOfTouchedRows_, row(to + 1));
}

void RenderTarget::copyTouchedRows() {
    if (firstTouchedRow_ >= endOfTouchedRows_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, firstTouchedRow_, pixels_.width, endOfTouchedRows_ - firstTouchedRow_, GL_RGBA,
                 GL_UNSIGNED_BYTE, &pixels_.at(0, firstTouchedRow_));
    firstTouchedRow_ = pixels_.height;
    endOfTouchedRows_ = 0;
}

}  // namespace engine
