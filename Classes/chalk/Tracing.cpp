// Following the finger along the outline: the wipe, the cut, the finished stroke and the dotted guide.
#include <utility>

#include "Classes/Globals.h"
#include "Classes/Stamping.h"
#include "Classes/chalk/Chalk_Effect.h"

using namespace engine;

namespace {

// The sides of the boxes around an outline point that the brush must touch to be on track, and to reach it.
constexpr double kOnTrackBox = 40;
constexpr double kReachBox = 10;
// No step along a drawn line is longer; a longer one is a jump to another line.
constexpr float kLongestStep = 100;

constexpr double kTouchPause = 0.1;
constexpr double kGuideInterval = 0.05;
constexpr float kGuideDotRadius = 2;
constexpr double kCallBackAfterTrace = 18;
constexpr double kCallBackAfterLift = 10;
constexpr double kPopupDelay = 1.5;

}  // namespace

void Chalk_Effect::touchesBegan(Touches began) {
    touch_point = board_container->fromWindow(began.front()->location);
    sampled_touch = began.front()->previousLocation;
    segment_start = touch_point;
    stamped = false;
    trace_done = false;
    log_count = 0;
    target_point = stroke_start;
    if (!hint_dot->boundingBox().contains(touch_point)) return;
    touch_mode = kTracing;
    brush->setPosition(touch_point);  // or the first move, all there is of a short stroke, would not count
    zoom_controller->setTouchEnabled(false);  // the board must hold still under a tracing finger
}

void Chalk_Effect::touchesMoved(Touches moved) {
    const Touch& touch = *moved.front();
    touch_point = segment_end = current_point = board_container->fromWindow(touch.location);
    on_track_hits = 0;
    if (target_point == 0) target_point = 1;
    if (renewsLookBack()) sampled_touch = board_container->fromWindow(touch.previousLocation);
    logMove();
    hide_setting();
    if (touch_mode != kTracing) return;

    if (!std::exchange(praise_scheduled, true)) startPraising();
    const Trace outcome = stampSegment();
    if (outcome == Trace::StrokeComplete) completeStroke();
    if (outcome != Trace::GoesOn) endTrace();
}

void Chalk_Effect::touchesEnded(Touches ended) {
    touch_point = board_container->fromWindow(ended.front()->location);
    logLine("ccp(POSX*%0.2f, POSY*%0.2f)", touch_point.x, touch_point.y);
    logLine("x = %d", log_count);
    stamped = false;
    show_setting();
    if (touch_mode != kTracing) return;

    // The controller is off, and would take a finger whose lift it missed for half of the next pinch.
    zoom_controller->touchesCancelled(ended);
    startStrokeOver();
    praise_scheduled = false;
    startCallingBack(kCallBackAfterLift);
}

// In the form of a line of a point table, for those who author outlines.
void Chalk_Effect::logMove() {
    if (++move_count % 3 != 0) return;
    ++log_count;
    logLine("mypointarray->addControlPoint(ccp(POSX*%0.2f, POSY*%0.2f));", touch_point.x, touch_point.y);
}

Chalk_Effect::Trace Chalk_Effect::stampSegment() {
    if (distance(segment_start, segment_end) <= 1) return Trace::GoesOn;  // short moves add up
    const auto cover = cover_texture->beginDrawing();
    for (const Point at : stepsFrom(segment_start, segment_end)) {
        const Trace outcome = stampStep(cover, at);
        if (outcome != Trace::GoesOn) return outcome;
    }
    brush->setPosition(segment_end);
    segment_start = segment_end;
    return Trace::GoesOn;
}

// Tests the points so far against the brush where it last stood, and stamps once for each that it reaches.
Chalk_Effect::Trace Chalk_Effect::stampStep(const Drawing& cover, Point at) {
    const Size onTrack = designSize(kOnTrackBox, kOnTrackBox);
    const Size reach = designSize(kReachBox, kReachBox);
    Rect brushBox = brush->boundingBox();

    for (int index = stroke_start; index <= target_point && target_point <= mypointarray.count(); ++index) {
        if (Rect::around(mypointarray.at(index), onTrack).intersects(brushBox)) ++on_track_hits;
        if (!Rect::around(mypointarray.at(index), reach).intersects(brushBox)) continue;
        if (index == target_point) {
            ++target_point;
            ++point;
        }

        const bool toward = movesTowardTarget();
        if (toward) {
            brush->setBlend(kBlendWipe);
        } else if (!Rect{mypointarray.at(target_point), reach}.intersects(brushBox)) {
            brush->setBlend(kBlendOver);  // going backwards puts the cover back
        }
        if (endsStroke(toward)) return Trace::StrokeComplete;

        stampCover(cover, *brush, at);
        stamped = true;
        brushBox = brush->boundingBox();
    }
    return on_track_hits == 0 && stamped ? Trace::LeftTheLine : Trace::GoesOn;
}

bool Chalk_Effect::movesTowardTarget() const {
    const Point target = mypointarray.at(target_point);
    return distance(current_point, target) <= distance(sampled_touch, target);
}

bool Chalk_Effect::endsStroke(bool toward) const {
    const int end = endOf(current_stroke);
    if (target_point < end - 2 || target_point > end) return false;
    // Once the line's last point is reached the target lies on another line, and the way to it says nothing.
    // That happens at once on an eye or a tooth, which the brush covers whole.
    const float step = distance(mypointarray.at(target_point - 1), mypointarray.at(target_point));
    return toward || target_point == end || step > designX(kLongestStep);
}

void Chalk_Effect::completeStroke() {
    stroke_start = target_point = endOf(current_stroke) + 1;
    if (current_stroke <= pieceCount()) stroke_images[current_stroke]->setZOrder(kRaisedZ);
    hint_dot->setPosition(mypointarray.at(stroke_start));
    restartGuide();
    if (isLastStroke(current_stroke)) completePicture();
    layUnderCover(++current_stroke);
}

void Chalk_Effect::completePicture() {
    resetView();
    showUntracedPieces();
    capture_picture();
    scheduleOnce(&Chalk_Effect::level_complated_method, kPopupDelay);
}

void Chalk_Effect::endTrace() {
    trace_done = true;
    setTouchEnabled(false);
    End_call();
    scheduleOnce(&Chalk_Effect::set_touch, kTouchPause);
}

void Chalk_Effect::End_call() {
    stamped = false;
    show_setting();
    if (touch_mode != kTracing) return;

    startStrokeOver();
    showEarlyPieces();
    hint_dot->setZOrder(kRaisedZ);  // back on top, or the pieces just raised would hide much of it
    startCallingBack(kCallBackAfterTrace);
}

void Chalk_Effect::startStrokeOver() {
    zoom_controller->setTouchEnabled(true);
    touch_mode = kIdle;
    point = target_point = stroke_start;
    on_track_hits = 0;
    reset();  // what was wiped so far is gone; only raised pieces stay
    resetView();
    mypointarray.clear();
    all_images_points();
}

void Chalk_Effect::resetView() {
    setScale({ScaleingRatio, 1});
    setPosition({0, 0});
    board_container->setScale(1);
    board_container->setPosition({0, 0});
}

void Chalk_Effect::UndoMyLastLine() {
    const auto cover = cover_texture->beginDrawing();
    for (const Point at : std::exchange(recorded_points, {})) stampCover(cover, *brush, at);
}

void Chalk_Effect::restartGuide() {
    guide_dots->clear();
    guide_index = stroke_start;
    unschedule(&Chalk_Effect::DrawDot);
    schedule(&Chalk_Effect::DrawDot, kGuideInterval);
}

void Chalk_Effect::DrawDot() {
    // After the last stroke the guide starts beyond its end; it must not pile up dots there for ever.
    if (guide_index >= endOf(current_stroke) - 1) {
        guide_dots->clear();
        guide_index = stroke_start;
    }
    const Point dot = mypointarray.at(guide_index);
    guide_dots->addDot(dot, kGuideDotRadius, kWhite);
    // A stroke's range may run on past its line onto the next one; the guide shows only the line, and
    // starts over from there as it would from the stroke's end.
    if (distance(dot, mypointarray.at(guide_index + 1)) > designX(kLongestStep)) {
        guide_index = endOf(current_stroke) - 1;
        return;
    }
    guide_streak->moveTo(mypointarray.at(++guide_index));
}
