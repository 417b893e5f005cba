// A ribbon that trails a moving point and fades behind it.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak final : public Node {
public:
    struct Style {
        double fadeTime;
        float shortestSegment;
        float width;
        Color color;
    };

    MotionStreak(const Style& style, Retained<Texture> texture);

    // The ribbon's head, in the node's own space.
    void moveTo(Point head);

private:
    struct Joint {
        Point at;
        double age = 0;
    };

    void update(double seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

    Style style_;
    Retained<Texture> texture_;
    std::vector<Joint> joints_;  // oldest first
};

}  // namespace engine
