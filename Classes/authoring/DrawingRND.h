// The stroke recorder: the first stroke stays as a sketch to measure, and every later one is wiped again.
#pragma once

#include <vector>

#include "Classes/authoring/AuthoringScene.h"
#include "engine/scene/RenderTexture.h"

class DrawingRND final : public Screen<DrawingRND, AuthoringScene> {
public:
    void init();

    void touchesBegan(engine::Touches touches) override { touch_point = locationOfAny(touches); }
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;

private:
    enum RecordMode { kFirstStroke = 1, kRecording = 2 };

    void UndoMyLastLine();

    engine::RenderTexture* drawing_texture = nullptr;
    engine::Sprite* brush = nullptr;
    std::vector<engine::Point> recorded_points;
    RecordMode record_mode = kFirstStroke;
};
