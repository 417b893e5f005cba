/*
 * Links nodes into a tree and carries running state and drawing down it. adopt enters a child if
 * its new parent runs, and removeFromParent makes a running node leave first. children_ stays
 * sorted by z, which insertChild's search and the two loops of drawWithChildren rely on.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Point kFarOutside{-1e6f, -1e6f};

}  // namespace

Node::~Node() {
    // A child that something else retains outlives this node, and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float cosine = std::cos(radians(rotation_));
        const float sine = std::sin(radians(rotation_));
        // Scales first, then turns: at 90 degrees the x axis points to (0, -1).
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Puts the pivot at position_, or at position_ + pivot when placed by corner. For size 100 by
    // 40, a centre anchor and scale 2, the pivot (50, 20) scales to (100, 40), so the shift is
    // position_ - (100, 40), or position_ - (50, 20) by corner.
    transform.shift = position_ + ((placedByCorner_ ? pivot : Point{}) - transform.apply(pivot));
    return transform;
}

Point Node::fromWindow(Point point) const {
    const auto inverse = toWindow().inverse();
    return inverse ? inverse->apply(point) : kFarOutside;
}

void Node::adopt(Retained<Node> child, int z) {
    Node& adopted = *child;
    adopted.parent_ = this;
    insertChild(std::move(child), z);
    if (running_) adopted.enter();
}

void Node::insertChild(Retained<Node> child, int z) {
    child->zOrder_ = z;
    const auto afterEquals = std::ranges::upper_bound(children_, z, {}, &Node::zOrder);
    children_.insert(afterEquals, std::move(child));
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (!parent_) return;
    // The parent may hold the last reference, so this one keeps the node alive through the erase.
    Retained<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertChild(std::move(self), z);
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Retained<Node> self = shared_from_this();
    if (running_) leave();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
}

void Node::runAction(ActionPtr action, int tag) {
    action->start(*this);
    actions_.add(std::move(action), tag);
}

void Node::enter() {
    running_ = true;
    onEnter();
    for (const auto& child : children_) child->enter();
}

// Children leave first, and onExit still finds the node running. The actions are only marked as
// over, so an action's callback may remove its own node.
void Node::leave() {
    for (const auto& child : children_) child->leave();
    onExit();
    running_ = false;
    actions_.discardAll();
    timers_.removeAll();
}

void Node::stepTimers(double seconds) {
    if (updating_) update(seconds);
    timers_.step(*this, seconds);
}

void Node::visit(Renderer& renderer, const Transform& parentToTarget) {
    if (visible_) drawWithChildren(renderer, parentToTarget * toParent());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder() < 0; ++child) (*child)->visit(renderer, toTarget);
    draw(renderer, toTarget);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toTarget);
}

}  // namespace engine
