/*
 * Paints red stamps along the finger's way and, from the second stroke on, remembers where each
 * one went. Lifting the finger replays those places with a wiping brush, which takes the stroke
 * off the texture again.
 */
#include "Classes/authoring/DrawingRND.h"

#include "Classes/Stamping.h"

using namespace engine;

void DrawingRND::init() {
    setUp("Pibblo_DrawingRND");
    drawing_texture = addChild(make<RenderTexture>(windowSize()), 3);
    drawing_texture->setPosition(windowSize().centre());
    brush = addSprite(*this, "blurbrush.png", {5454, 456645}, designScale(), -1);
    brush->setColor({255, 0, 0});
}

void DrawingRND::touchesMoved(Touches touches) {
    touch_point = locationOfAny(touches);
    const auto drawing = drawing_texture->beginDrawing();
    for (const Point at : stampsAlong(touches.front()->previousLocation, touches.front()->location)) {
        brush->setPosition(at);
        drawing.draw(*brush);
        if (record_mode == kRecording) recorded_points.push_back(at);
    }
}

void DrawingRND::touchesEnded(Touches touches) {
    touch_point = locationOfAny(touches);
    if (record_mode == kRecording) {
        // Set before the replay, which draws with whatever blend the brush has; UndoMyLastLine
        // puts the painting blend back for the next stroke.
        brush->setBlend(kBlendWipe);
        UndoMyLastLine();
    }
    // Switched only once the finger lifts, so the first stroke is never recorded and therefore
    // stays.
    record_mode = kRecording;
    logTouchPoint();
}

void DrawingRND::UndoMyLastLine() {
    const auto logCount = [this] {
        logLine("Points Size is=%lu", static_cast<unsigned long>(recorded_points.size()));
    };
    logCount();
    const auto drawing = drawing_texture->beginDrawing();
    for (const Point at : recorded_points) {
        brush->setPosition(at);
        drawing.draw(*brush);
    }
    brush->setBlend(kBlendOver);
    // The brush is a node of the scene too, so it is parked far outside the window between
    // strokes.
    brush->setPosition({64654, 54564});
    recorded_points.clear();
    logCount();
}
