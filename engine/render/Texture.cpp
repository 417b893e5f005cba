/*
 * Puts pictures into GL textures and makes textures that can be drawn into. Large pictures lose
 * their transparent margins before the upload, while their full size stays known. After a lost
 * context an ordinary texture asks its reload function for the picture again, whereas a render
 * target uploads the copy of its pixels in main memory. That copy is kept up to date by noting the
 * rows that drawing touches and reading them back afterwards.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/services/Services.h"

namespace engine {

namespace {

constexpr int kLongestSideHeldWhole = 128;

struct Margins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Each stops one pixel short of the ink, so that filtering still fades the edge out.
Margins emptyMarginsOf(const Image& image) {
    if (std::max(image.width, image.height) <= kLongestSideHeldWhole) return {};
    // Starts at the full size, so that the first row with ink wins each minimum.
    Margins empty{image.width, image.width, image.height, image.height};
    for (int row = 0; row < image.height; ++row) {
        int first = 0;
        int last = image.width - 1;
        while (first <= last && image.at(first, row).alpha == 0) ++first;
        // A row without ink says nothing about the margins. Past this line the row has ink, so the
        // search from the right needs no bound.
        if (first > last) continue;
        while (image.at(last, row).alpha == 0) --last;
        // The bottom margin is simply overwritten, as the last row with ink decides it: row 149 of
        // 200 leaves 50.
        empty = {std::min(empty.left, first), std::min(empty.right, image.width - 1 - last),
                 std::min(empty.top, row), image.height - 1 - row};
    }
    // A wholly transparent picture is held whole; its margins would add up to more than its size.
    if (empty.top == image.height) return {};
    return {std::max(empty.left - 1, 0), std::max(empty.right - 1, 0), std::max(empty.top - 1, 0),
            std::max(empty.bottom - 1, 0)};
}

Image without(const Margins& margins, const Image& image) {
    Image inner(image.width - margins.left - margins.right, image.height - margins.top - margins.bottom);
    for (int row = 0; row < inner.height; ++row) {
        std::copy_n(&image.at(margins.left, margins.top + row), inner.width, &inner.at(0, row));
    }
    return inner;
}

Size sizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

}  // namespace

Texture::Texture(std::string name, const Image& image, std::function<Image()> reload)
    : name_(std::move(name)), size_(sizeOf(image.width, image.height)), reload_(std::move(reload)) {
    hold(image);
}

// The function keeps its own copy of the picture in main memory for as long as the texture lives.
Texture::Texture(std::string name, const Image& image)
    : Texture(std::move(name), image, [image] { return image; }) {}

// A forgotten name is 0, and its object is not this context's to delete.
Texture::~Texture() {
    if (id_ != 0) glDeleteTextures(1, &id_);
}

bool Texture::rebuild() { return hold(reload_()); }

bool Texture::hold(const Image& picture) {
    const Margins empty = emptyMarginsOf(picture);
    // The origin is measured from the bottom left. A picture of 300 by 200 with ink in columns 50
    // to 249 and rows 20 to 149 has margins of 49 left, right and below and 19 above, so it holds
    // 202 by 132 pixels at (49, 49).
    held_ = {{static_cast<float>(empty.left), static_cast<float>(empty.bottom)},
             sizeOf(picture.width - empty.left - empty.right, picture.height - empty.top - empty.bottom)};
    opaque_ = std::ranges::all_of(picture.pixels, [](Color pixel) { return pixel.alpha == 255; });
    // Equal sizes mean that nothing was cut, which saves a copy of the picture.
    return held_.size == size_ ? upload(picture) : upload(without(empty, picture));
}

bool Texture::upload(const Image& image) {
    // An error that an earlier call left behind would be blamed on this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Overwrites the name, so an earlier one must have been forgotten or deleted by now.
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // ES 2 takes sides that are no power of two only without mipmaps and without wrapping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return true;
    logError("cannot upload %s, %d by %d pixels: GL error 0x%x", name_.c_str(), image.width, image.height,
             error);
    glDeleteTextures(1, &id_);
    // The renderer skips textures whose name is 0.
    id_ = 0;
    return false;
}

RenderTarget::RenderTarget(int width, int height)
    : Texture("a render target", sizeOf(width, height)), pixels_(width, height), firstTouchedRow_(height) {
    RenderTarget::rebuild();
}

RenderTarget::~RenderTarget() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTarget::rebuild() {
    if (!upload(pixels_)) return false;
    glGenFramebuffers(1, &framebuffer_);
    // Stays bound afterwards; the renderer binds the framebuffer it needs before each batch and
    // each clear.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);

    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    logError("cannot draw into %s, %d by %d pixels: framebuffer status 0x%x", name().c_str(), pixels_.width,
             pixels_.height, status);
    glDeleteFramebuffers(1, &framebuffer_);
    // With 0 here the renderer draws nothing into this target.
    framebuffer_ = 0;
    return false;
}

void RenderTarget::forget() {
    Texture::forget();
    framebuffer_ = 0;
}

void RenderTarget::touchRows(float from, float to) {
    const auto row = [this](float value) { return static_cast<int>(std::clamp(value, 0.0f, size().height)); };
    firstTouchedRow_ = std::min(firstTouchedRow_, row(from));
    // The end is exclusive, and the added 1 takes in a row touched only in part: from 10.2 to 20.4
    // gives 10 and 21, which is rows 10 to 20.
    endOfTouchedRows_ = std::max(endOfTouchedRows_, row(to + 1));
}

void RenderTarget::copyTouchedRows() {
    if (firstTouchedRow_ >= endOfTouchedRows_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Targets are drawn upside down, so GL's row 0 is the picture's top row and the rows land in
    // the copy without being turned round. Reading makes the CPU wait for the drawing, hence only
    // the touched rows.
    glReadPixels(0, firstTouchedRow_, pixels_.width, endOfTouchedRows_ - firstTouchedRow_, GL_RGBA,
                 GL_UNSIGNED_BYTE, &pixels_.at(0, firstTouchedRow_));
    // An empty range, set so that the next touch wins both the minimum and the maximum.
    firstTouchedRow_ = pixels_.height;
    endOfTouchedRows_ = 0;
}

}  // namespace engine
