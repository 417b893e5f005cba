// The chalk scene's set-up.
#include "Classes/chalk/Chalk_Effect.h"

#include "Classes/Bridge.h"
#include "Classes/Globals.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

// Seconds after init. The slowest flights in the choreography tables, those of picture 3's last
// markers, wait 20 beats of 0.1 and take 0.5, so they land at 1.0 + 2.0 + 0.5 = 3.5, just when the
// markers make way for the guide.
constexpr double kMarkersFlyAt = 1.0;
constexpr double kGuideStartsAt = 3.5;
constexpr double kTracingStartsAt = 5.5;

constexpr const char* kDotPicture = "drawing_main_Point_Dot.png";
constexpr const char* kBrushPicture = "White_Dot.png";
constexpr const char* kPinchPictures[] = {"Pinchin.png", "PinchOut.png", "Pinchin.png", "PinchOut.png"};
constexpr int kPinchSteps = std::size(kPinchPictures) - 1;
constexpr Point kTopCentre{0.5f, 1};

}  // namespace

// The order matters. The board container must exist before pieces, brush, cover and markers are
// added to it, and the brush before the streak that borrows its texture. The board is widened
// before reset draws it into the cover, so that the cover matches what it hides.
void Chalk_Effect::init() {
    announce("Pibblo_Chalk_Effect");
    demoClass::setMultiTouchOn(true);
    setBackKeyEnabled(true);
    speakOpening("pibblovane.mp3", "let's draw on the lines .mp3");
    which_level = kChalkLevel;
    Select_level_page = false;
    Chalk_Levles_open = true;
    drawing_main_scroll = kCanvasTakesStrokes;
    window_size = windowSize();

    addBoard();
    set_samll_object();
    set_panel_left();
    addBrushAndCover();
    addSettings();
    all_images_points();
    addGuideAndDots();
    squeezeLayer();
    reset();
    addPinchHint();
    addZoomController();

    scheduleOnce(&Chalk_Effect::set_effetcs, kMarkersFlyAt);
    scheduleOnce(&Chalk_Effect::hide_dummy_indication, kGuideStartsAt);
    scheduleOnce(&Chalk_Effect::set_touch, kTracingStartsAt);
}

// Pieces, cover, brush, markers and guide become children of this container, so zooming it carries
// them along; the palette and the pinch hint are added to the scene itself.
void Chalk_Effect::addBoard() {
    board_container = addChild(make<Layer>(), kBoardZ);
    board_container->setAnchor(kTopCentre);
    background = addBackdrop(*board_container, "drawing_main_BG.png");
    board = addBackdrop(*board_container, "drawing_main_Green_Board.png");
}

void Chalk_Effect::set_panel_left() {
    palette_view = addChild(make<ScrollView>(designSize(550, 100), designSize(2000, 50)), kPaletteZ);
    palette_view->setPosition(design({250, 680}));
}

void Chalk_Effect::addBrushAndCover() {
    brush = addSprite(*board_container, kBrushPicture, kParked, 1, kBehindBoardZ);
    brush->setBlend(kBlendWipe);

    // At 10 the cover lies above the pieces still to be traced, at 1, and below the finished ones,
    // at 15.
    cover_texture = board_container->addChild(make<RenderTexture>(window_size), kCoverZ);
    cover_texture->setPosition(design(kDesignCentre));
    cover_texture->setBlend(kBlendStraightAlpha);
}

void Chalk_Effect::addGuideAndDots() {
    for (int marker = 1; marker <= pieceCount(); ++marker) {
        stroke_markers[marker] =
            addSprite(*board_container, kDotPicture, kParkedLow, designScale(), kRaisedZ);
    }
    hint_dot = addSprite(*board_container, kDotPicture, kParkedFar, designScale(), kRaisedZ);
    guide_dots = board_container->addChild(make<DrawNode>(), kGuideZ);

    constexpr MotionStreak::Style kStreak{.fadeTime = 3, .shortestSegment = 5, .width = 6, .color = kWhite};
    guide_streak = board_container->addChild(make<MotionStreak>(kStreak, brush->texture()), kBehindBoardZ);
}

// The squeeze undoes the stretch of a wide screen; the board is widened so that it still fills that screen.
void Chalk_Effect::squeezeLayer() {
    setAnchor(kTopCentre);
    resetView();
    // With POSX() at 1 and a ratio of 0.9 the pictures are stretched to 1.15, and after the
    // squeeze 1.15 * 0.9 = 1.035 of their width is left.
    const Scale widened{static_cast<float>(POSX() + (1.05 - ScaleingRatio)), POSY()};
    background->setScale(widened);
    board->setScale(widened);
}

// Runs again when a trace ends, to put back whatever was wiped; raised pieces lie above the cover
// and stay in view.
void Chalk_Effect::reset() {
    const auto cover = cover_texture->beginDrawing();
    cover.clear(kBlack);
    cover.draw(*background);
    cover.draw(*board);
}

void Chalk_Effect::addPinchHint() {
    pinch_hint = addSprite(*this, kPinchPictures[0], design(kDesignCentre), 0, kPinchHintZ);
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        logLine("%d", check_hint[picture]);
        // An entry equal to the current picture means that its hint is still due, and overwriting
        // it stops a second match. Without a match the sprite stays at scale 0, unseen.
        if (check_hint[picture] != object_check) continue;
        check_hint[picture] = kPinchHintShown;
        pinch_hint->runAction(scaleTo(0.5, designScale()));
        pinch_hint->runAction(sequence(delay(kTracingStartsAt), place(kParked)));
        schedule(&Chalk_Effect::pich_image_change, 1.5, kPinchSteps - 1);
    }
}

void Chalk_Effect::pich_image_change() {
    // The first picture is already showing, so the steps go through indexes 1 to 3, and the test
    // stops at the last.
    if (pinch_step < kPinchSteps) pinch_hint->setPicture(kPinchPictures[++pinch_step]);
}

void Chalk_Effect::addZoomController() {
    const Size picture = background->contentSize();
    zoom_controller = addChild(EXZoomController::controllerWithNode(*board_container));
    zoom_controller->setWindowRect({{}, window_size});
    // Without its picture the board keeps the bounds of its container, and so stays in the window.
    if (background->texture())
        zoom_controller->setBoundingRect({{}, designSize(picture.width, picture.height)});
    zoom_controller->zoomOutLimit = zoom_controller->getOptimalZoomOutLimit();
    zoom_controller->zoomInLimit = 2;
    zoom_controller->setTouchEnabled(true);
}

// Runs when the opening is over, and again 0.1 seconds after each endTrace, which switches touches
// off and sets trace_done.
void Chalk_Effect::set_touch() {
    GameScene::set_touch();
    trace_done = false;
}
