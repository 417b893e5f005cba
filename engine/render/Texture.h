// Pictures in the GL context: plain ones, and ones that can be drawn into.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "engine/render/GlResource.h"

namespace engine {

class Texture : public GlResource {
public:
    // `reload` gives the pixels again after a lost context, so that they need not be kept in memory.
    Texture(std::string name, const Image& image, std::function<Image()> reload);
    // For small pictures that have no file: keeps the pixels.
    Texture(std::string name, const Image& image);
    ~Texture() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // The part of the picture that GL holds, y upward. A large picture's empty margins are left out, since
    // they would cost memory and drawing time; a small one stays whole, since it may be a stamp for
    // kBlendWipe.
    Rect held() const { return held_; }
    unsigned id() const { return id_; }
    bool opaque() const { return opaque_; }

protected:
    // For a texture that is held whole, and uploads and rebuilds itself.
    Texture(std::string name, Size size) : name_(std::move(name)), size_(size), held_{{}, size} {}

    bool rebuild() override;
    void forget() override { id_ = 0; }
    // False, after one log line, when GL refuses the pixels; the texture then has no name and draws nothing.
    bool upload(const Image& image);

private:
    bool hold(const Image& picture);

    std::string name_;
    Size size_;
    Rect held_;
    std::function<Image()> reload_;
    bool opaque_ = false;
    unsigned id_ = 0;
};

// A context can go without warning, and what a child has painted exists nowhere else. So a target copies
// the rows that each drawing touched back to memory, and is rebuilt from that copy.
class RenderTarget final : public Texture {
public:
    // It starts transparent.
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    // As they were when the latest drawing ended.
    const Image& pixels() const { return pixels_; }

private:
    friend class Renderer;

    bool rebuild() override;
    void forget() override;
    void touchRows(float from, float to);
    void copyTouchedRows();

    Image pixels_;
    unsigned framebuffer_ = 0;  // 0 when it could not be made
    int firstTouchedRow_;
    int endOfTouchedRows_ = 0;
};

}  // namespace engine
