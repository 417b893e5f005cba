/*
 * Keeps a trail of joints and draws a quad between neighbours. moveTo adds joints, update ages
 * them and drops the faded ones, and draw tints each end of a quad by its joint's age. Fewer than
 * two joints draw nothing.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Renderer.h"

namespace engine {

MotionStreak::MotionStreak(const Style& style, Retained<Texture> texture)
    : style_(style), texture_(std::move(texture)) {
    setUpdating(true);
}

void MotionStreak::moveTo(Point head) {
    // Nearer points are skipped, so the ribbon may end just short of the head.
    if (joints_.empty() || distance(joints_.back().at, head) >= style_.shortestSegment)
        joints_.push_back({head});
}

void MotionStreak::update(double seconds) {
    for (Joint& joint : joints_) joint.age += seconds;
    std::erase_if(joints_, [this](const Joint& joint) { return joint.age >= style_.fadeTime; });
}

void MotionStreak::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture_) return;
    for (std::size_t index = 1; index < joints_.size(); ++index) {
        const Point along = normalised(joints_[index].at - joints_[index - 1].at);
        // The direction turned by a quarter: a segment to the right with width 8 gives (0, 4).
        const Point toEdge = Point{-along.y, along.x} * (style_.width / 2);
        // The picture's middle row runs across the ribbon.
        const auto corner = [&](const Joint& joint, float side) {
            // With a fadeTime of 2, a joint aged 0.5 gets 0.75.
            const Color faded = style_.color.withAlpha(Color::channel(1 - joint.age / style_.fadeTime));
            return Vertex{joint.at + toEdge * side, {(1 + side) / 2, 0.5f}, faded.premultiplied()};
        };
        renderer.draw(texture_, kBlendOver, toTarget,
                      {corner(joints_[index - 1], -1), corner(joints_[index], -1), corner(joints_[index], 1),
                       corner(joints_[index - 1], 1)});
    }
}

}  // namespace engine
