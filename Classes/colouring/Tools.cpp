// The tool panel: four tools and the size slider, which slide aside while the child draws.
#include "Classes/Sounds.h"
#include "Classes/colouring/drawing_main.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// A row's index is also the tool's index in tool_buttons and stamps, and its button's tag less
// kFirstItemTag. The table needs kToolCount rows, because the loops here run to that count.
struct Tool {
    const char* button;
    DesignPoint home;
    const char* stamp;  // none for the eraser, which keeps the shape of the tool before it
};

constexpr Tool kTools[] = {
    {"drawing_phase_main_Pencil.png", {1010, 600}, "White_Dot.png"},
    {"drawing_phase_main_Sketchpen.png", {1000, 480}, "pencil_dot.png"},
    {"drawing_phase_main_Paint_Brush.png", {1060, 360}, "blurbrush.png"},
    {"drawing_phase_main_Eraser.png", {1010, 240}, nullptr},
};

constexpr DesignPoint kPanelHome{944, 384};
constexpr DesignPoint kTrackHome{942, 155};
constexpr DesignPoint kKnobStart{908, 153};
constexpr double kSlideAside = 250;

// For a knob at that design x; nothing off the slider's ends.
std::optional<double> brushSizeAt(float x) {
    // The steps meet without gaps: 920 gives 0.3, 930 gives 0.6, 950 gives 0.9, 960 gives 1.2 and
    // 965 gives 1.5. The knob starts at 908, inside the first step, which agrees with the 0.3 that
    // addCanvasAndBrush gives the brush.
    if (x < 905 || x > 980) return std::nullopt;
    if (x <= 920) return 0.3;
    if (x < 935) return 0.6;
    if (x <= 950) return 0.9;
    return x < 965 ? 1.2 : 1.5;
}

}  // namespace

void drawing_main::set_panel_bottom() {
    const auto addPart = [this](const char* picture, DesignPoint at) {
        return addSprite(*this, picture, design(at), designScale(), kPanelZ);
    };
    tool_panel = addPart("drawing_phase_main_Pannel_panel.png", kPanelHome);
    slider_track = addPart("drawing_phase_main_Scaling_Button1.png", kTrackHome);
    slider_knob = addPart("drawing_phase_main_Scaling_Button2.png", kKnobStart);
    // Kept in scaled screen units, unlike the design constants above, so it must not go through
    // design() again.
    knob_home_x = slider_knob->position().x;

    MenuItems buttons;
    for (int tool = 0; tool < kToolCount; ++tool) {
        buttons.push_back(make<MenuItem>(kTools[tool].button, kFirstItemTag + tool,
                                         [this](MenuItem& button) { bottom_panel(button); }));
        tool_buttons[tool] = buttons.back().get();
        tool_buttons[tool]->setScale(designScale());
        tool_buttons[tool]->setPosition(design(kTools[tool].home));
        if (kTools[tool].stamp) stamps[tool] = director().textures().load(kTools[tool].stamp);
    }
    tool_menu = addMenu(*this, buttons, {0, 0}, kPanelZ);
}

void drawing_main::bottom_panel(const MenuItem& button) {
    const int tool = button.tag() - kFirstItemTag;
    const char* stamp = kTools[tool].stamp;
    playTapSound();
    if (stamp) brush->setPicture(stamp);
    brush->setBlend(stamp ? kBlendOver : kBlendErase);
    // updateCoverage reads this to decide whether the sample points under the finger leave the
    // uncovered list or return to it.
    eraser_mode = stamp ? kPainting : kErasing;
    pulseTool(tool);
}

// Only the pulses stop: a pick while the panel slides back must not leave the buttons stranded on the way.
void drawing_main::pulseTool(int tool) {
    for (MenuItem* button : tool_buttons) button->stopActions(kPulse);
    tool_buttons[tool]->runAction(
        repeatForever(sequence(scaleTo(0.2, uniformScale(0.8f)), scaleTo(0.2, uniformScale()))), kPulse);
}

void drawing_main::dragSlider() {
    // The touch is in screen units and the steps are in design units, hence the division. Off the
    // ends of the slider there is no size, and both knob and brush stay as the last valid move
    // left them.
    const auto size = brushSizeAt(touch_point.x / POSX());
    if (!size) return;
    knob_home_x = touch_point.x;
    slider_knob->setPosition({knob_home_x, slider_knob->position().y});
    brush->setScale(designScale(*size, *size));
}

void drawing_main::slide(Node& part, Point to) {
    // An earlier slide that is still running would fight the new one over the position.
    part.stopActions(kSlide);
    part.runAction(easeBackInOut(moveTo(0.2, to)), kSlide);
}

void drawing_main::set_out_pos_left_panel() {
    // The shift counts from where the part is now, not from its home. A part caught halfway ends
    // up somewhere else, but set_in_pos_left_panel uses fixed targets, so no error builds up from
    // stroke to stroke.
    const auto slideAside = [](Node* part) { slide(*part, part->position() + design({kSlideAside, 0})); };
    for (Node* part : {tool_panel, slider_track, slider_knob}) slideAside(part);
    for (Node* part : tool_buttons) slideAside(part);
}

void drawing_main::set_in_pos_left_panel() {
    slide(*tool_panel, design(kPanelHome));
    slide(*slider_track, design(kTrackHome));
    // The knob returns to the x of the last drag, so that it still shows the brush's size; only
    // its height comes from the constant.
    slide(*slider_knob, {knob_home_x, designY(kKnobStart.y)});
    for (int tool = 0; tool < kToolCount; ++tool) slide(*tool_buttons[tool], design(kTools[tool].home));
}
