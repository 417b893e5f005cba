// The chalk board. The picture's pieces lie under a cover that looks like the empty board; a finger that
// follows the current stroke wipes the cover away, and a finished stroke's piece is raised above it.
#pragma once

#include <array>
#include <vector>

#include "Classes/EXZoomController.h"
#include "Classes/GameScene.h"
#include "Classes/PictureData.h"
#include "Classes/Screen.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widgets/ScrollView.h"

class Chalk_Effect final : public Screen<Chalk_Effect, GameScene> {
public:
    using StrokeEnds = std::array<int, kMostStrokeEnds>;
    using TouchList = std::vector<engine::Retained<engine::Touch>>;

    void init();

    void touchesBegan(engine::Touches began) override;
    void touchesMoved(engine::Touches moved) override;
    void touchesEnded(engine::Touches ended) override;
    void touchesCancelled(engine::Touches cancelled) override { touchesEnded(cancelled); }

    int currentStroke() const { return current_stroke; }
    engine::Point hintInWindow() const { return boardToWindow().apply(hint_dot->position()); }
    engine::Transform boardToWindow() const { return board_container->toWindow(); }
    const engine::PointList& outline() const { return mypointarray; }
    const StrokeEnds& strokeEnds() const { return stroke_end; }

    const TouchList& gettouches() const { return touches; }
    void settouches(TouchList list) { touches = std::move(list); }
    // Lets the settings items take taps only while the fold-out is open.
    void set_touch_setting();
    // Stamps the brush into the cover at each recorded point, and forgets them.
    void UndoMyLastLine();

private:
    enum BoardZ { kBehindBoardZ = -1, kCoveredPieceZ = 1, kCoverZ = 10, kRaisedZ = 15, kGuideZ = 50 };
    enum LayerZ { kPaletteZ = 15, kBoardZ = 60, kSettingsZ = 61, kPinchHintZ = 100 };
    enum TouchMode { kIdle = 0, kTracing = 2 };
    enum class Trace { GoesOn, LeftTheLine, StrokeComplete };
    using Drawing = engine::RenderTexture::Drawing;

    // Chalk_Effect.cpp: the set-up
    void addBoard();
    void set_panel_left();
    void addBrushAndCover();
    void addGuideAndDots();
    void squeezeLayer();
    void addPinchHint();
    void addZoomController();
    void pich_image_change();
    void set_touch();
    void reset();

    // Pieces.cpp
    void set_samll_object();
    int pieceCount() const;
    void layUnderCover(int piece);
    void showUntracedPieces();
    void showEarlyPieces();
    bool isLastStroke(int stroke) const;

    // Outline.cpp
    void all_images_points();
    int endOf(int stroke) const { return stroke_end[stroke - 1]; }
    engine::Point firstPointOf(int stroke) const;

    // Opening.cpp
    void set_effetcs();
    void hide_dummy_indication();

    // Tracing.cpp
    void logMove();
    Trace stampSegment();
    Trace stampStep(const Drawing& cover, engine::Point at);
    bool movesTowardTarget() const;
    bool endsStroke(bool toward) const;
    void completeStroke();
    void completePicture();
    void endTrace();
    void End_call();
    void startStrokeOver();
    void resetView();
    void restartGuide();
    void DrawDot();

    // Settings.cpp
    void addSettings();
    void gallery_main(engine::MenuItem& item) override;
    void toggleFoldOut();
    void Hide_Show_Setting_Button() override;
    void show_setting() { showSettingsFor(settings_state); }
    void level_complated_method();

    // The board and its pictures. Pieces, places and markers are numbered from 1.
    engine::Layer* board_container = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* board = nullptr;
    engine::RenderTexture* cover_texture = nullptr;
    engine::Sprite* brush = nullptr;
    std::array<engine::Sprite*, kMostPieces + 1> stroke_images{};
    std::array<engine::Point, kMostPieces + 1> reveal_positions{};
    std::array<engine::Sprite*, kMostPieces + 1> stroke_markers{};
    engine::Sprite* preview_sprite = nullptr;
    engine::Sprite* hint_dot = nullptr;
    engine::DrawNode* guide_dots = nullptr;
    engine::MotionStreak* guide_streak = nullptr;
    engine::Sprite* pinch_hint = nullptr;
    int pinch_step = 0;
    engine::ScrollView* palette_view = nullptr;
    EXZoomController* zoom_controller = nullptr;
    engine::Size window_size;

    // The outline and the progress along it; all but the stroke number are indexes into `mypointarray`.
    engine::PointList mypointarray{1000};
    engine::PointList mypointarray_copy{5000};
    StrokeEnds stroke_end{};
    int current_stroke = 1;
    int stroke_start = 0;
    int target_point = 0;  // the next point that the brush must reach
    int guide_index = 0;

    // The touch in progress; places are in the board's space.
    TouchMode touch_mode = kIdle;
    bool trace_done = false;
    bool stamped = false;
    bool praise_scheduled = false;
    engine::Point touch_point;
    engine::Point sampled_touch;  // an older place of the finger, for the direction test
    engine::Point segment_start;
    engine::Point segment_end;
    engine::Point current_point;
    int move_count = 0;
    int log_count = 0;
    int on_track_hits = 0;
    TouchList touches;
    std::vector<engine::Point> recorded_points;

    int settings_state = kFoldOutClosed;
    engine::MenuItem* pause_item = nullptr;
};
