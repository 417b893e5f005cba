// A sprite whose picture is whatever has been drawn into it. It starts transparent.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture final : public Sprite {
public:
    // Draws into the texture for as long as it lives. The origin is the texture's lower-left corner.
    class [[nodiscard]] Drawing {
    public:
        Drawing(Renderer& renderer, RenderTarget& target)
            : renderer_(renderer), scope_(renderer.into(target)) {}

        void clear(Color color) const { renderer_.clear(color); }

        // The node and its children, by the node's own transform alone.
        void draw(Node& node, ColorMask mask = {}) const {
            const auto masked = renderer_.masked(mask);
            node.visit(renderer_);
        }

    private:
        Renderer& renderer_;
        Renderer::Scope scope_;
    };

    // One pixel for each whole unit of `size`.
    explicit RenderTexture(Size size);

    Drawing beginDrawing();
    const Image& pixels() const { return target().pixels(); }

private:
    RenderTarget& target() const { return static_cast<RenderTarget&>(*texture()); }
};

}  // namespace engine
