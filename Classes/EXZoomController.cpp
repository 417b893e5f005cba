/*
 * Steers a node's position and scale by touch. Active touches are kept in landing order: a single
 * one scrolls, and the first two pinch. Pans, pinches and animated moves all pass their position
 * through boundPos, which needs the current scale, so a new scale must be set before the position.
 * initWithNode has to run first, since it supplies the node and both rectangles.
 */
#include "Classes/EXZoomController.h"

#include <algorithm>

#include "Classes/Design.h"

using namespace engine;

namespace {

// The upper bound goes first, which matters when the node is too small to cover the window.
float bounded(float value, float lower, float upper) {
    // With lower 50 and upper 20, a value of 30 gives 20; testing the lower bound first would give
    // 50.
    return value > upper ? upper : std::max(value, lower);
}

// A bound with no extent would divide by zero, so it counts as a scale of 1.
float ratioOrOne(float window, float bound) { return bound == 0 ? 1 : window / bound; }

}  // namespace

Retained<EXZoomController> EXZoomController::controllerWithNode(Node& steered) {
    auto controller = make<EXZoomController>();
    controller->initWithNode(steered);
    return controller;
}

bool EXZoomController::initWithNode(Node& steered) {
    node = &steered;
    setBoundingRect({{}, node->contentSize()});
    setWindowRect({{}, windowSize()});
    return true;
}

void EXZoomController::setBoundingRect(const Rect& rect) {
    boundBottomLeft = rect.origin;
    boundTopRight = rect.topRight();
}

void EXZoomController::setWindowRect(const Rect& rect) {
    windowBottomLeft = rect.origin;
    windowTopRight = rect.topRight();
}

float EXZoomController::getOptimalZoomOutLimit() const {
    const Size window = getWindowRect().size;
    const Size bound = getBoundingRect().size;
    // The larger ratio has to win, or the other axis would show a gap: a 1024 by 768 window over a
    // 2048 by 1024 bound gives 0.5 and 0.75, so 0.75.
    return std::max(ratioOrOne(window.width, bound.width), ratioOrOne(window.height, bound.height));
}

Point EXZoomController::boundPos(Point position) const {
    const Size content = node->contentSize();
    const Point pivot{content.width * node->anchor().x, content.height * node->anchor().y};
    // Scaling works about the anchor, so the content's corner shifts as the scale changes: a pivot
    // of 512 at scale 2 shifts it by -512.
    const Point shiftByScaling = pivot * (1 - nodeScale());
    // At upper the bound's bottom left meets the window's, and at lower the top right corners
    // meet. With window, content and bound all 1024 wide, the anchor in the middle and scale 2, x
    // may run from -512 to 512.
    const Point upper = boundBottomLeft * nodeScale() + windowBottomLeft - shiftByScaling;
    const Point lower = windowTopRight - boundTopRight * nodeScale() - shiftByScaling;
    return {bounded(position.x, lower.x, upper.x), bounded(position.y, lower.y, upper.y)};
}

void EXZoomController::disable() { director().input().setTakesTouches(*this, false); }

void EXZoomController::touchesBegan(Touches touches) {
    // Cleared first, so that an id already held can't count as two fingers and start a pinch.
    forget(touches);
    activeTouches.insert(activeTouches.end(), touches.begin(), touches.end());
    if (activeTouches.size() >= 2) beginZoom(activeTouches[0]->location, activeTouches[1]->location);
    // Needed for a pinch too, as moveZoom centres on the anchor that is set here from the oldest
    // touch.
    beginScroll(locationInNode(0));
}

void EXZoomController::touchesMoved(Touches /*touches*/) {
    if (activeTouches.size() >= 2) {
        // Locations come from the held touches, which relies on those same objects being updated
        // as the fingers move.
        moveZoom(activeTouches[0]->location, activeTouches[1]->location);
    } else if (activeTouches.size() == 1) {
        recordScrollPoint(*activeTouches[0]);
        moveScroll(locationInNode(0));
    }
}

void EXZoomController::touchesEnded(Touches touches) {
    if (activeTouches.size() >= 2) {
        beginScroll(locationInNode(1));
    } else if (activeTouches.size() == 1) {
        recordScrollPoint(*activeTouches[0]);
        endScroll();
    }
    // Must come last, because the branches above still count the ending touches as active.
    forget(touches);
}

// By id, which also drops a touch whose end came while the controller was switched off.
void EXZoomController::forget(Touches touches) {
    for (const auto& touch : touches) {
        std::erase_if(activeTouches, [&](const auto& active) { return active->id == touch->id; });
    }
}

void EXZoomController::recordScrollPoint(const Touch& touch) {
    // The array is a ring: sample number 12, counted from 0, overwrites slot 0. The count itself
    // keeps rising, and getHistoricSpeed finds the newest sample by it.
    history[historyCount++ % kHistoryLength] = {elapsed, touch.location};
}

void EXZoomController::beginScroll(Point point) {
    historyCount = 0;
    elapsed = 0;
    anchor = point;
    // Updating is what advances elapsed, the clock that stamps the samples.
    setUpdating(true);
}

void EXZoomController::moveScroll(Point point) {
    // The gap is measured in the node's space, so the scale converts it to the units of the
    // position. A gap of 10 at scale 2 with damping 0.4 moves the node by 8.
    updatePosition(node->position() + (point - anchor) * (damping * nodeScale()));
}

// The node stops with the finger: a child who lifts it to aim for the hint dot needs the dot to hold still.
void EXZoomController::endScroll() { setUpdating(false); }

Point EXZoomController::getHistoricSpeed() const {
    constexpr float kLongestPause = 0.25f;
    constexpr int kSamplesOfAnyBearing = 4;
    constexpr float kWidestBearingChange = 0.1f;

    const auto fromNewest = [this](int back) { return history[(historyCount - 1 - back) % kHistoryLength]; };
    Point sum;
    int used = 0;
    // Each step pairs a sample with the one before it, so fewer than two samples leave used at 0
    // and the speed at zero.
    for (int back = 1; back < std::min(historyCount, kHistoryLength); ++back, ++used) {
        const Sample later = fromNewest(back - 1);
        const Sample earlier = fromNewest(back);
        const float took = later.time - earlier.time;
        const float bearingChange = distance(normalised(later.location), normalised(earlier.location)) / 2;
        if (took > kLongestPause || (back >= kSamplesOfAnyBearing && bearingChange > kWidestBearingChange))
            break;
        sum = sum + (later.location - earlier.location) * took;
    }
    return used == 0 ? Point{} : sum * (1 / static_cast<float>(used));
}

void EXZoomController::beginZoom(Point first, Point second) {
    pinchStartDistance = distance(first, second);
    pinchStartScale = nodeScale();
}

void EXZoomController::moveZoom(Point first, Point second) {
    const float spread = distance(first, second) - pinchStartDistance;
    if (std::abs(spread) < pinchThreshold) return;
    // Reckoned from the pinch's start and not from the last move, so nothing accumulates. At the
    // default rates a spread of 100 adds 100 * 0.002 * 0.9 = 0.18 to the starting scale.
    node->setScale(bounded(spread * zoomRate * pinchFactor + pinchStartScale, zoomOutLimit, zoomInLimit));
    // Even a share of 0 is worth the call, as it bounds the position again for the new scale.
    centerOnPoint(anchor, centerOnPinch ? damping : 0);
}

Point EXZoomController::gapToCentre(Point point) const {
    return node->fromWindow((windowTopRight + windowBottomLeft) * 0.5f) - point;
}

void EXZoomController::centerOnPoint(Point point, float share) {
    updatePosition(node->position() + gapToCentre(point) * share);
}

void EXZoomController::centerOnPoint(Point point, float duration, float rate) {
    // The target is bounded once, for the scale at this moment, and doesn't follow a later change
    // of scale.
    node->runAction(easeOut(moveTo(duration, boundPos(node->position() + gapToCentre(point))), rate));
}

void EXZoomController::zoomOnPoint(Point point, float duration, float scale) {
    node->runAction(EXZoomControllerScale::actionWithDuration(duration, scale, *this, point));
}

void EXZoomController::handleDoubleTapAt(Point point) {
    // With limits of 0.5 and 1 the turning point is 0.75, and a scale of exactly 0.75 zooms out.
    if (nodeScale() < (zoomInLimit + zoomOutLimit) / 2) {
        zoomInOnPoint(point, doubleTapDuration);
    } else {
        zoomOutOnPoint(point, doubleTapDuration);
    }
}

ActionPtr EXZoomControllerScale::actionWithDuration(float duration, float scale, EXZoomController& steering,
                                                    Point centre) {
    return std::make_unique<EXZoomControllerScale>(duration, scale, steering, centre);
}

// The controller must already be held by a shared pointer, or shared_from_this throws. The action
// then shares ownership, so the controller can't go away in the middle of a zoom.
EXZoomControllerScale::EXZoomControllerScale(float duration, float scale, EXZoomController& steering,
                                             Point centre)
    : ScaleTo(duration, scale),
      controller(std::static_pointer_cast<EXZoomController>(steering.shared_from_this())),
      centerPoint(centre) {}

void EXZoomControllerScale::update(double progress) {
    ScaleTo::update(progress);
    // Follows the scaling because the bounds depend on the new scale. Steps on the way close only
    // the damping share of the gap; the last one applies it in full.
    controller->centerOnPoint(centerPoint, progress < 1 ? controller->damping : 1);
}
