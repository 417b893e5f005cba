// Pans a node with one finger and pinch-zooms it with two, keeping it over the window. Unless a name says
// otherwise, points are in that node's own space.
#pragma once

#include <array>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"

class EXZoomController final : public engine::Layer {
public:
    using Point = engine::Point;

    // The caller keeps the node alive for as long as the controller.
    static engine::Retained<EXZoomController> controllerWithNode(engine::Node& steered);
    bool initWithNode(engine::Node& steered);

    // In the node's unscaled space.
    void setBoundingRect(const engine::Rect& rect);
    engine::Rect getBoundingRect() const { return engine::Rect::between(boundBottomLeft, boundTopRight); }
    // In the window's space.
    void setWindowRect(const engine::Rect& rect);
    engine::Rect getWindowRect() const { return engine::Rect::between(windowBottomLeft, windowTopRight); }

    // The smallest scale at which the bounding rectangle still covers the window.
    float getOptimalZoomOutLimit() const;
    // The nearest position of the node at which it does.
    Point boundPos(Point position) const;
    void updatePosition(Point position) { node->setPosition(boundPos(position)); }

    void enableWithTouchPriority(int /*priority*/, bool /*swallows*/) { setTouchEnabled(true); }
    // Stops hearing touches for now; the layer's own switch stays as it is.
    void disable();

    // Closes that share of the gap between the point and the window's centre.
    void centerOnPoint(Point point, float share = 1);
    void centerOnPoint(Point point, float duration, float rate);
    void zoomOnPoint(Point point, float duration, float scale);
    void zoomInOnPoint(Point point, float duration) { zoomOnPoint(point, duration, zoomInLimit); }
    void zoomOutOnPoint(Point point, float duration) { zoomOnPoint(point, duration, zoomOutLimit); }
    void handleDoubleTapAt(Point point);

    // The mean of the latest moves of the scrolling finger, each weighed by the time it took.
    Point getHistoricSpeed() const;

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches touches) override { touchesEnded(touches); }

    bool centerOnPinch = true;
    float zoomRate = 0.002f;
    float pinchFactor = 0.9f;
    float pinchThreshold = 3;
    float zoomInLimit = 1;
    float zoomOutLimit = 0.5f;
    float damping = 0.4f;  // the share of the gap that one step of panning or centring closes
    float doubleTapDuration = 0.2f;

private:
    struct Sample {
        float time;
        Point location;  // in the window's space
    };
    static constexpr int kHistoryLength = 12;

    void update(double seconds) override { updateTime(static_cast<float>(seconds)); }
    void updateTime(float seconds) { elapsed += seconds; }

    void forget(engine::Touches touches);
    Point locationInNode(int touch) const { return node->fromWindow(activeTouches[touch]->location); }
    float nodeScale() const { return node->scale().x; }
    Point gapToCentre(Point point) const;

    void recordScrollPoint(const engine::Touch& touch);
    void beginScroll(Point point);
    void moveScroll(Point point);
    void endScroll();
    void beginZoom(Point first, Point second);
    void moveZoom(Point first, Point second);

    engine::Node* node = nullptr;
    Point boundBottomLeft;
    Point boundTopRight;
    Point windowBottomLeft;
    Point windowTopRight;

    std::vector<engine::Retained<engine::Touch>> activeTouches;  // in the order in which they landed
    Point anchor;                                                // under the finger when the scroll began
    float elapsed = 0;
    int historyCount = 0;
    std::array<Sample, kHistoryLength> history{};
    float pinchStartDistance = 0;
    float pinchStartScale = 0;
};

// Scales the controller's node and keeps a point of it centred meanwhile.
class EXZoomControllerScale final : public engine::ScaleTo {
public:
    static engine::ActionPtr actionWithDuration(float duration, float scale, EXZoomController& steering,
                                                engine::Point centre);

    EXZoomControllerScale(float duration, float scale, EXZoomController& steering, engine::Point centre);

    void update(double progress) override;

private:
    engine::Retained<EXZoomController> controller;
    engine::Point centerPoint;
};
