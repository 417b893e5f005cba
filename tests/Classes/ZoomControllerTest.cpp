/*
 * Drives the controller that scales and moves a board under one or two fingers, and checks the
 * resulting scale and position. The fixture puts the board on the stage, hands it to the
 * controller and sets the zoom limits before touches are enabled. Tests of panning first set the
 * scale to 2, because at 1 the board just fills the window and has no room to move.
 */
#include "Classes/EXZoomController.h"
#include "tests/Classes/GameStageTest.h"

using namespace engine;

namespace {

class Zoom : public GameStageTest {
protected:
    Zoom() {
        zoom.zoomOutLimit = zoom.getOptimalZoomOutLimit();
        zoom.zoomInLimit = 2;
        zoom.setTouchEnabled(true);
    }

    Layer& board = add<Layer>();
    // Members are initialised in the order they are declared, so the board has to come before the
    // controller built on it.
    EXZoomController& zoom = *stage().addChild(EXZoomController::controllerWithNode(board));
};

TEST_F(Zoom, APinchScalesFromItsStartBetweenTheLimits) {
    down({200, 384});
    down({400, 384}, 1);
    // Scale grows by 0.0018 for each unit of spread since the pinch began: 100 gives 1.18. A
    // change of 2.5 is too small to count. 600 would give 2.08 and -150 would give 0.73, so they
    // stop at the limits 2 and 1.
    const std::pair<float, float> scaleBySpread[] = {{2.5, 1}, {3, 1.0054}, {100, 1.18}, {600, 2}, {-150, 1}};
    for (const auto& [spread, scale] : scaleBySpread) {
        move({400 + spread, 384}, 1);
        EXPECT_FLOAT_EQ(board.scale().x, scale) << spread;
        EXPECT_EQ(board.boundingBox().overlap(zoom.getWindowRect()).size, kDesignSize) << spread;
    }
}

TEST_F(Zoom, EachMoveClosesPartOfTheGapAndTheBoardStopsWithTheFinger) {
    board.setScale(2);
    tap({300, 300});
    EXPECT_EQ(board.position(), Point{});
    down({500, 400});
    move({600, 400});
    EXPECT_THAT(board.position(), IsNear(Point{40, 0}, 0.01));
    // Each move covers 0.4 of the remaining gap: 40 of 100, then 24 of the 60 left, which makes
    // 64. The wait shows that nothing drifts on after the lift.
    move({600, 400});
    up({600, 400});
    wait(1);
    EXPECT_THAT(board.position(), IsNear(Point{64, 0}, 0.01));

    child->drag({{0, 768}, {5000, -5000}});
    EXPECT_EQ(board.position(), (Point{512, -384}));
}

TEST_F(Zoom, AfterAPinchTheSecondFingerPansFromWhereItIs) {
    board.setScale(2);
    down({300, 400});
    down({600, 400}, 1);
    cancel({300, 400});
    move({600, 450}, 1);
    EXPECT_THAT(board.position(), IsNear(Point{0, 20}, 0.01));
}

TEST_F(Zoom, ATouchWhoseEndItMissedIsReplacedByTheNextOfThatId) {
    board.setScale(2);
    down({100, 100});
    zoom.disable();
    up({100, 100});
    zoom.enableWithTouchPriority(0, false);
    // The same id lands again after its end was missed. Taken for a second finger it would start a
    // pinch, so the scale must stay at 2 while the board pans by 40.
    child->drag({{500, 400}, {600, 400}});
    EXPECT_EQ(board.scale(), Scale{2});
    EXPECT_THAT(board.position(), IsNear(Point{40, 0}, 0.01));
}

TEST_F(Zoom, BoundsThatAreSmallerThanTheWindow) {
    zoom.setBoundingRect({{}, {512, 192}});
    // The larger ratio wins so that both sides are covered: 768 / 192 is 4, 1024 / 512 only 2.
    // Empty bounds give 1.
    EXPECT_EQ(zoom.getOptimalZoomOutLimit(), 4);
    EXPECT_EQ(zoom.boundPos({1, -1}), (Point{0, 576}));
    zoom.setBoundingRect({});
    EXPECT_EQ(zoom.getOptimalZoomOutLimit(), 1);
}

TEST_F(Zoom, ADoubleTapZoomsInTowardsItsPointAndOutAgain) {
    zoom.handleDoubleTapAt({600, 400});
    wait(0.2);
    EXPECT_EQ(board.scale(), Scale{2});
    EXPECT_THAT(board.fromWindow({512, 384}), IsNear(Point{600, 400}, 10));
    zoom.handleDoubleTapAt({600, 400});
    wait(0.2);
    EXPECT_EQ(board.scale(), Scale{1});
    EXPECT_EQ(board.position(), Point{});
}

TEST_F(Zoom, TheHistoricSpeedReachesBackToTheLatestPause) {
    float x = 300;
    down({x, 300});
    EXPECT_EQ(zoom.getHistoricSpeed(), Point{});
    for (int sample = 0; sample < 20; ++sample) {
        wait(0.1);
        move({x += 10, 300});
    }
    // Only samples since the latest pause count. After the gap of 0.3 seconds a single one is
    // left, which gives no speed, just like the first touch.
    EXPECT_THAT(zoom.getHistoricSpeed(), IsNear(Point{1, 0}, 0.001));
    wait(0.3);
    move({x + 10, 300});
    EXPECT_EQ(zoom.getHistoricSpeed(), Point{});
}

}  // namespace
