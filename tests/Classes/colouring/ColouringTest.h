// The fixture of the colouring scene's tests, and where its controls are.
#pragma once

#include "Classes/colouring/drawing_main.h"
#include "engine/services/Services.h"
#include "tests/support/GameTest.h"

class ColouringTest : public GameTest {
protected:
    using Color = engine::Color;

    static constexpr Point kPencil{990, 600}, kSketchPen{990, 480}, kPaintBrush{990, 360}, kEraser{990, 240};
    static constexpr Point kGreenSwatch{380, 730}, kOrangeSwatch{680, 730};
    static constexpr Point kSlider{940, 155};
    static constexpr Point kSettings{100, 700}, kNextStage{100, 600};
    static constexpr Point kPaper{500, 400};
    static constexpr Color kBlue{62, 141, 167}, kGreen{58, 145, 0}, kOrange{237, 88, 0};

    // Opens the picture and waits until its greeting is over.
    drawing_main& start(int picture = 1) {
        drawing_main& scene = open<drawing_main>(picture);
        wait(6.1);
        record.log.clear();
        return scene;
    }

    // And waits until the scene takes touches again.
    void stroke(Point from, Point to) {
        child->drag({from, to});
        wait(0.5);
    }
    void strokeThrough(Point at) { stroke(at - Point{30, 0}, at + Point{30, 0}); }
    void slideKnobTo(float x) { child->drag({kSlider, {x, kSlider.y}}); }
    void advanceStages(int count) {
        for (int stage = 0; stage < count; ++stage) child->paintStage();
    }

    const engine::Image& canvas() const {
        for (const auto& node : game->screen().children()) {
            if (auto* texture = dynamic_cast<engine::RenderTexture*>(node.get())) return texture->pixels();
        }
        throw std::logic_error("the scene has no canvas");
    }
    // What the canvas holds at that place of the window.
    Color paintAt(Point at) const { return pixel(canvas(), at - Point{33, 34}); }
    // Where a finger at that place leaves its paint.
    static Point markOf(Point finger) { return finger + Point{-2, 9}; }
    int stage() const { return game->screenAs<drawing_main>()->drawingStage(); }

    static engine::Sprite& toolPanel() { return sprite("drawing_phase_main_Pannel_panel.png"); }
    static engine::Sprite& knob() { return sprite("drawing_phase_main_Scaling_Button2.png"); }
    static engine::Sprite& nextStageButton() { return sprite("setting_back.png"); }

    // The clips started since the last call.
    Lines takeSounds() {
        Lines sounds;
        for (const std::string& line : std::exchange(record.log, {})) {
            if (line.starts_with("sound ")) sounds.push_back(line.substr(line.find(' ') + 1));
        }
        return sounds;
    }
};
