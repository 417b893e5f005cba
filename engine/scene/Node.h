// A thing in the scene's tree: it has a place, children, and actions and timers that end with it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Retained.h"
#include "engine/scene/Action.h"
#include "engine/scene/Timers.h"

namespace engine {

class Renderer;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    // In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float rotation) { rotation_ = rotation; }
    // The point that scaling and rotating leave in place, in shares of the content size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool visibleWithAncestors() const { return visible_ && (!parent_ || parent_->visibleWithAncestors()); }
    // Of the node's own drawing; children keep theirs.
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    Transform toParent() const;
    Transform toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }
    // A node of zero scale has no inside: every point lies far outside it.
    Point fromWindow(Point point) const;
    // In the parent's space.
    Rect boundingBox() const { return toParent().apply(Rect{{}, contentSize_}); }

    // Children are drawn by rising z, those below 0 behind the node itself, equals in order of arrival.
    template <class Child>
    Child* addChild(const Retained<Child>& child, int z = 0) {
        adopt(child, z);
        return child.get();
    }
    // Puts the node last among the children of that z, also when it had that z already.
    void setZOrder(int z);
    int zOrder() const { return zOrder_; }
    // Ends the node's actions and timers, and the node itself unless something else retains it.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<Retained<Node>>& children() const { return children_; }

    void runAction(ActionPtr action, int tag = RunningActions::kUntagged);
    void stopActions(int tag) { actions_.stop(tag); }
    void stopAllActions() { actions_.stopAll(); }

    // A delay of 0 is the next frame. Asking for a callback that is pending changes nothing.
    template <class Self>
    void scheduleOnce(void (Self::*callback)(), double delay) {
        timers_.add(static_cast<Timers::Callback>(callback), delay, 0, 0);
    }
    // First after one interval, then `repeats` more times. An interval of 0 is every frame.
    template <class Self>
    void schedule(void (Self::*callback)(), double interval, int repeats = Timers::kForever) {
        timers_.add(static_cast<Timers::Callback>(callback), interval, interval, repeats);
    }
    template <class Self>
    void unschedule(void (Self::*callback)()) {
        timers_.remove(static_cast<Timers::Callback>(callback));
    }
    // Once after `delay`, in place of any pending call.
    template <class Self>
    void rescheduleOnce(void (Self::*callback)(), double delay) {
        unschedule(callback);
        scheduleOnce(callback, delay);
    }

    // Draws the node and its children. By itself, as into a render texture, only its own transform counts.
    void visit(Renderer& renderer, const Transform& parentToTarget = {});

    // True while the node is part of the running scene; only then does time pass for it.
    bool running() const { return running_; }

protected:
    // Layers are placed by their lower-left corner, everything else by its anchor.
    void placeByCorner() { placedByCorner_ = true; }
    // Has `update` called every frame.
    void setUpdating(bool updating) { updating_ = updating; }

    virtual void update(double /*seconds*/) {}
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}
    virtual void drawWithChildren(Renderer& renderer, const Transform& toTarget);
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Director;

    void adopt(Retained<Node> child, int z);
    void insertChild(Retained<Node> child, int z);
    void enter();
    void leave();
    bool busy() const { return updating_ || !actions_.empty() || !timers_.empty(); }
    void stepActions(double seconds) { actions_.step(seconds); }
    void stepTimers(double seconds);

    Point position_;
    Scale scale_;
    float rotation_ = 0;
    Point anchor_{0.5f, 0.5f};
    Size contentSize_;
    int zOrder_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool updating_ = false;
    bool running_ = false;
    Node* parent_ = nullptr;
    std::vector<Retained<Node>> children_;  // in drawing order
    RunningActions actions_;
    Timers timers_;
};

}  // namespace engine
