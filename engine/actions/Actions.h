// The vocabulary in which scenes write their animations. Times are in seconds, angles in degrees clockwise.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves and jumps add up: two on one node both act, and a node put elsewhere goes on from there.
ActionPtr moveTo(double duration, Point destination);
ActionPtr jumpTo(double duration, Point destination, float height, int jumps);
ActionPtr jumpInPlace(double duration, float height, int jumps);
ActionPtr rotateTo(double duration, float angle);
ActionPtr rotateBy(double duration, float angle);
ActionPtr scaleTo(double duration, Scale scale);
ActionPtr fadeIn(double duration);
ActionPtr fadeOut(double duration);

ActionPtr delay(double duration);
ActionPtr call(std::function<void()> callback);
ActionPtr hide();
ActionPtr place(Point position);

ActionPtr easeOut(ActionPtr action, double rate);
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeBackInOut(ActionPtr action);
ActionPtr easeElasticInOut(ActionPtr action, double period);

ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
// Both at once.
ActionPtr spawn(ActionPtr one, ActionPtr other);
// One after another; a step that a long frame skips past still runs. There is at least one.
ActionPtr sequence(std::vector<ActionPtr> steps);

template <class... Further>
ActionPtr sequence(ActionPtr first, Further... further) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(further)), ...);
    return sequence(std::move(steps));
}

// The action behind `scaleTo`, for those that do more on each step.
class ScaleTo : public Action {
public:
    ScaleTo(double duration, Scale scale) : Action(duration), to_(scale) {}

    void start(Node& target) override;
    void update(double progress) override;

private:
    Scale from_;
    Scale to_;
};

}  // namespace engine
