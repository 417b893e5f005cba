// Draws textured quads with OpenGL ES 2, in order, as few draw calls as their states allow.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Retained.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    Point position;
    Point texel;  // (0, 0) is the picture's top-left corner, (1, 1) its bottom-right one
    Color color;  // premultiplied
};

// The corners in order around the quad.
using Quad = std::array<Vertex, 4>;

// The picture's left `share` of its width over `box`, tinted with a colour that is not premultiplied.
Quad quadOver(const Rect& box, Color tint, float share = 1);

class Renderer final : public GlResource {
    struct PixelBox {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        friend bool operator==(PixelBox, PixelBox) = default;
    };

    struct Output {
        RenderTarget* target = nullptr;  // null for the window
        PixelBox viewport;
        PixelBox clip;
        ColorMask mask;
        Size space;  // what the viewport spans, in the units that nodes use

        friend bool operator==(const Output&, const Output&) = default;
    };

public:
    // Changes where or how the renderer draws, until the end of the C++ scope that holds it. Scopes nest.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        friend class Renderer;
        Scope(Renderer& renderer, const Output& output);

        Renderer& renderer_;
        Output before_;
    };

    Renderer();
    ~Renderer() override;

    Scope intoWindow(Size pixels, Size space);
    Scope into(RenderTarget& target);
    Scope masked(ColorMask mask);
    Scope clipped(const Rect& box);

    // Both do nothing where the output, or the texture, could not be made.
    void clear(Color color);
    void draw(const Retained<Texture>& texture, Blend blend, const Transform& transform, Quad quad);

private:
    struct BatchState {
        Output output;
        Blend blend = kBlendOver;

        friend bool operator==(const BatchState&, const BatchState&) = default;
    };

    static void select(const Output& output);

    bool rebuild() override;
    void forget() override { program_ = 0; }
    // False for a target whose framebuffer could not be made: drawing would land in the window instead.
    bool outputReady() const;
    Point toClipSpace(Point point) const;
    void touchRows(float bottom, float top) const;
    void flush();

    unsigned program_ = 0;
    Output output_;
    BatchState batchState_;
    Retained<Texture> batchTexture_;  // a node may go before its quads are drawn
    std::vector<Vertex> batch_;
};

}  // namespace engine
