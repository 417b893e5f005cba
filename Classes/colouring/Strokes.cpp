// Painting: what a finger does on the canvas, and which sample points it has covered.
#include <utility>

#include "Classes/Globals.h"
#include "Classes/Sounds.h"
#include "Classes/Stamping.h"
#include "Classes/colouring/drawing_main.h"

using namespace engine;

namespace {

// From the window's space to the canvas's, but a little higher, where the finger doesn't hide the paint.
constexpr DesignPoint kStampOffset{-35, -25};
constexpr double kCoverageBox = 10;
constexpr double kCallBackInterval = 10;

}  // namespace

void drawing_main::touchesBegan(Touches touches) {
    touch_point = locationOfAny(touches);
    if (!slider_knob->boundingBox().contains(touch_point) &&
        !slider_track->boundingBox().contains(touch_point))
        return;
    playButtonSound();
    slider_drag = true;
}

void drawing_main::touchesMoved(Touches touches) {
    touch_point = locationOfAny(touches);
    hide_setting();
    if (slider_drag) return dragSlider();
    if (beganOnPalette(*touches.front()) || drawing_main_scroll != kCanvasTakesStrokes) return;

    if (!panel_out) beginStroke();
    finger_particle->setPosition(touch_point);
    if (!std::exchange(praise_scheduled, true)) startPraising();
    stampMove(*touches.front());
    updateCoverage();
}

void drawing_main::touchesEnded(Touches touches) {
    touch_point = locationOfAny(touches);
    show_setting();
    if (std::exchange(slider_drag, false)) return;

    if (panel_out) endStroke();
    brush->setPosition(kParked);
    offerNextStage();
    finger_particle->setPosition(kParkedLow);
    praise_scheduled = false;
    startCallingBack(kCallBackInterval);
}

// A swipe that lands on the strip between two colours is claimed by no colour, yet must not paint. The
// touch's own landing decides: the layer may have been deaf when it landed, and another finger may land
// since.
bool drawing_main::beganOnPalette(const Touch& touch) const {
    const Point start = fromWindow(touch.startLocation);
    return palette_panel->boundingBox().contains(start) || palette_scroll_view->boundingBox().contains(start);
}

void drawing_main::beginStroke() {
    bringOutNextStageButton();
    set_out_pos_left_panel();
    panel_out = true;
}

void drawing_main::endStroke() {
    scheduleOnce(&drawing_main::set_in_pos_left_panel, 0.2);
    pauseTouches(0.4);  // until the panel is home
    panel_out = false;
}

void drawing_main::stampMove(const Touch& touch) {
    const Point offset = design(kStampOffset);
    const auto drawing = canvas->beginDrawing();
    for (const Point at : stampsAlong(touch.previousLocation, touch.location)) {
        brush->setPosition(at + offset);
        drawing.draw(*brush);
    }
}

void drawing_main::updateCoverage() {
    const Size box = designSize(kCoverageBox, kCoverageBox);
    const auto underFinger = [&](Point sample) { return Rect{sample, box}.intersects({touch_point, box}); };
    if (eraser_mode == kPainting) {
        point += sample_point_list.removeIf(underFinger);
        return;
    }
    for (const Point sample : sample_point_copy) {
        if (!underFinger(sample) || sample_point_list.contains(sample)) continue;
        sample_point_list.append(sample);
        --point;
    }
}
