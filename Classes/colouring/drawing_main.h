// The colouring scene. The child paints on a transparent canvas, under which five guides show in turn what
// to draw next.
#pragma once

#include <array>

#include "Classes/CCBeganMenu3.h"
#include "Classes/GameScene.h"
#include "Classes/Screen.h"
#include "Classes/colouring/GuideLayout.h"
#include "Classes/colouring/Palette.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widgets/ScrollView.h"

class drawing_main final : public Screen<drawing_main, GameScene> {
public:
    static constexpr engine::Color kFirstColour = kPaletteColours.front();  // of a new brush

    void init();

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches touches) override { touchesEnded(touches); }

    int drawingStage() const { return drawing_stage; }
    const engine::PointList& uncoveredPoints() const { return sample_point_list; }

private:
    enum Z { kBehindPaperZ = -1, kCanvasZ = 5, kPanelZ = 10, kPaletteZ = 15 };
    enum EraserMode { kPainting = 0, kErasing = 2 };
    enum ActionTag { kPulse, kSlide };

    static constexpr int kToolCount = 4;
    static constexpr int kColourCount = kPaletteColours.size();
    static constexpr int kFirstItemTag = 101;  // of the tools, and of the colours

    // drawing_main.cpp: the set-up
    void addCanvasAndBrush();
    void loadSamplePoints();
    void pauseTouches(double seconds);

    // Tools.cpp
    void set_panel_bottom();
    void bottom_panel(const engine::MenuItem& button);
    void pulseTool(int tool);
    void dragSlider();
    static void slide(engine::Node& part, engine::Point to);
    void set_out_pos_left_panel();
    void set_in_pos_left_panel();

    // Palette.cpp
    void set_panel_left();
    void set_paint(const engine::MenuItem& item);

    // Strokes.cpp
    void beginStroke();
    void endStroke();
    void stampMove(const engine::Touch& touch);
    bool beganOnPalette(const engine::Touch& touch) const;
    void updateCoverage();

    // Stages.cpp
    void set_samll_object();
    void set_effects_big();
    void completePicture();
    void level_complete() { showLevelCompleted(); }

    // FoldOut.cpp
    void addSettings();
    void gallery_main(engine::MenuItem& item) override;
    void openFoldOut();
    void closeFoldOut();
    void Hide_Show_Setting_Button() override;
    void enable_setting_menu() { settings_item->setEnabled(true); }
    void show_setting() { showSettingsFor(fold_out_state); }
    void bringOutNextStageButton();
    void offerNextStage();

    engine::Sprite* background = nullptr;
    engine::Sprite* paper = nullptr;
    engine::RenderTexture* canvas = nullptr;
    engine::Sprite* brush = nullptr;
    engine::ParticleSystem* finger_particle = nullptr;

    engine::Sprite* tool_panel = nullptr;
    engine::Sprite* slider_track = nullptr;
    engine::Sprite* slider_knob = nullptr;
    float knob_home_x = 0;
    std::array<engine::MenuItem*, kToolCount> tool_buttons{};
    // The cache keeps a picture only while something shows it, and the brush shows one stamp at a time.
    std::array<engine::Retained<engine::Texture>, kToolCount> stamps{};
    engine::Menu* tool_menu = nullptr;
    EraserMode eraser_mode = kPainting;  // a colour pick paints again, but only another tool changes this

    engine::Sprite* palette_panel = nullptr;
    engine::ScrollView* palette_scroll_view = nullptr;
    std::array<CCBeganMenu3*, kColourCount> palette_menus{};

    std::array<engine::Sprite*, kStageCount + 1> stage_guide_image{};  // numbered from 1
    int drawing_stage = 1;                                             // the guide that comes next

    engine::PointList sample_point_list{1000};  // those not covered yet
    engine::PointList sample_point_copy{1000};  // all of them

    engine::MenuItem* next_stage_button = nullptr;
    int fold_out_state = kFoldOutClosed;

    engine::Point touch_point;
    bool slider_drag = false;
    bool panel_out = false;
    bool praise_scheduled = false;
};
