/*
 * Moves a container sideways under a fixed view by the distance of each touch move, and draws it
 * clipped to the view's bounds. One accepted touch sets the dragging flag, which refuses others
 * until it ends or is cancelled.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ScrollView::ScrollView(Size viewSize, Size containerSize) : container_(addChild(make<Layer>())) {
    setContentSize(viewSize);
    container_->setContentSize(containerSize);
    setTouchEnabled(true);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (dragging_ || !visibleWithAncestors()) return false;
    dragging_ = Rect{{}, contentSize()}.contains(fromWindow(touch.location));
    return dragging_;
}

void ScrollView::touchMoved(const Touch& touch) {
    const float dragged = fromWindow(touch.location).x - fromWindow(touch.previousLocation).x;
    // A view 300 wide over a container 1000 wide gives -700. A narrower container gives 0, which
    // pins it in place and keeps the clamp's bounds in order.
    const float leftmost = std::min(0.0f, contentSize().width - container_->contentSize().width);
    container_->setPosition({std::clamp(container_->position().x + dragged, leftmost, 0.0f), 0});
}

void ScrollView::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    const auto clip = renderer.clipped(toTarget.apply(Rect{{}, contentSize()}));
    Layer::drawWithChildren(renderer, toTarget);
}

}  // namespace engine
