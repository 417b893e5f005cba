// A node that shows the round dots it has been given.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode final : public Node {
public:
    DrawNode();

    void addDot(Point centre, float radius, Color color);
    void clear() { dots_.clear(); }

private:
    void draw(Renderer& renderer, const Transform& toTarget) override;

    Retained<Texture> disc_;
    std::vector<Quad> dots_;
};

}  // namespace engine
