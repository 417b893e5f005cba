/*
 * Draws dots as coloured quads that share one small disc texture. The constructor paints the disc,
 * addDot stores a quad, and draw sends the quads in the order they were added.
 */
#include "engine/scene/DrawNode.h"

namespace engine {
namespace {

// Small, because dots are: a larger disc would sparkle when drawn a few pixels wide.
constexpr int kDiscSide = 10;
constexpr float kDiscRadius = 4;

Image disc() {
    Image image(kDiscSide, kDiscSide);
    for (int row = 0; row < kDiscSide; ++row) {
        for (int x = 0; x < kDiscSide; ++x) {
            const double fromCentre = std::hypot(x + 0.5 - kDiscSide / 2.0, row + 0.5 - kDiscSide / 2.0);
            // The rim is smoothed over one pixel: alpha falls from 1 at distance 3.5 to 0 at 4.5.
            image.at(x, row) =
                kWhite.withAlpha(Color::channel(kDiscRadius + 0.5 - fromCentre)).premultiplied();
        }
    }
    return image;
}

}  // namespace

DrawNode::DrawNode() : disc_(make<Texture>("dots", disc())) {}

void DrawNode::addDot(Point centre, float radius, Color color) {
    // The disc spans 8 of the picture's 10 pixels, so the quad is larger than the dot: radius 2
    // needs side 5.
    const float side = kDiscSide * radius / kDiscRadius;
    dots_.push_back(quadOver(Rect::around(centre, {side, side}), color));
}

void DrawNode::draw(Renderer& renderer, const Transform& toTarget) {
    for (const Quad& dot : dots_) renderer.draw(disc_, kBlendOver, toTarget, dot);
}

}  // namespace engine
