/*
 * Checks how actions and timers run on a node as the director's clock moves. The tests put them on
 * a Counter in the stage, let a known number of frames go by with wait, and compare its position,
 * scale, rotation and number of calls. No real time passes, so each result follows from the frames
 * alone. Several tests change the node, its actions or the scene from inside a callback, while the
 * director is still busy with that frame.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

struct Counter : Node {
    int calls = 0;

    void count() { ++calls; }
    void countAndAskAgain() {
        ++calls;
        scheduleOnce(&Counter::countAndAskAgain, 0);
    }
    void vanish() { removeFromParent(); }
};

class Time : public StageTest {
protected:
    Time() { stage().addChild(node); }

    ActionPtr counting() const {
        return call([this] { node->count(); });
    }

    // The fixture's own hold keeps the node alive after a test has taken it off the stage, so its
    // count can still be read.
    Retained<Counter> node = make<Counter>();
};

// Each move adds its own share to wherever the node is. Half of both gives (50, 30), and after the
// node is put at (500, 500) the other half leads to (550, 530), not to the targets first named.
TEST_F(Time, MovesAddUpAndGoOnFromWhereTheNodeIsPut) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(moveTo(1, {0, 60}));
    wait(0.5);
    EXPECT_THAT(node->position(), IsNear(Point{50, 30}, 0.01));
    node->setPosition({500, 500});
    wait(1);
    EXPECT_THAT(node->position(), IsNear(Point{550, 530}, 0.01));
}

TEST_F(Time, EasesOvershootAWholeSequenceAndStillEndExactly) {
    const struct {
        ActionPtr (*ease)(ActionPtr);
        bool drawsBack;
        bool goesPast;
    } cases[] = {
        {easeBackIn, true, false},
        {easeBackOut, false, true},
        {easeBackInOut, true, true},
        {[](ActionPtr action) { return easeElasticInOut(std::move(action), 0.45); }, true, true},
        {[](ActionPtr action) { return easeOut(std::move(action), 2); }, false, false},
    };
    for (const auto& [ease, drawsBack, goesPast] : cases) {
        node->setPosition({});
        node->calls = 0;
        // The ease bends the time of the whole sequence, so it may run backwards or pass the
        // middle more than once. The call there must still happen once.
        node->runAction(ease(sequence(moveTo(0.5, {50, 0}), counting(), moveTo(0.5, {100, 0}))));
        std::vector<float> xs;
        for (int frame = 0; frame < 60; ++frame) {
            wait(kFrame);
            xs.push_back(node->position().x);
        }
        EXPECT_EQ(std::ranges::min(xs) < -1, drawsBack);
        EXPECT_EQ(std::ranges::max(xs) > 101, goesPast);
        // Compared exactly: the last frame has to land on the target, with no overshoot or
        // rounding left.
        EXPECT_EQ(xs.back(), 100);
        EXPECT_EQ(node->calls, 1);
    }
}

TEST_F(Time, StepsAndRoundsThatOneFrameSkipsPastStillRun) {
    // The move and five rounds take 0.006 seconds, less than one frame of about 0.0167. All of
    // them and the hide must happen in that frame, while the last call still waits behind its
    // delay of a second.
    node->runAction(sequence(moveTo(0.001, {7, 7}), repeat(sequence(counting(), delay(0.001)), 5), hide(),
                             delay(1), counting()));
    wait(kFrame);
    EXPECT_EQ(node->position(), (Point{7, 7}));
    EXPECT_EQ(node->calls, 5);
    EXPECT_FALSE(node->visible());
}

TEST_F(Time, ActionsRunSideBySideAndForEverUntilTheirTagIsStopped) {
    constexpr int kPulse = 1;
    node->setRotation(350);
    node->runAction(spawn(jumpInPlace(1, 40, 1), rotateTo(2, 10)));
    node->runAction(repeatForever(sequence(scaleTo(0.5, 2), counting(), scaleTo(0.5, 1))), kPulse);
    wait(0.5);
    EXPECT_THAT(node->position(), IsNear(Point{0, 40}, 0.01));
    EXPECT_NEAR(node->scale().x, 2, 0.001);
    // The clock is now at 1.75. The pulse has called at 0.5 and 1.5 and is halfway from 2 back to
    // 1, so it stops at 1.5. The untagged jump and turn go on to their ends.
    wait(1.25);
    node->stopActions(kPulse);
    wait(2);
    EXPECT_EQ(node->calls, 2);
    EXPECT_NEAR(node->scale().x, 1.5, 0.001);
    EXPECT_EQ(node->position(), Point{});
    EXPECT_EQ(node->rotation(), 370);  // the short way round
}

TEST_F(Time, SchedulingAPendingCallbackChangesNothing) {
    node->scheduleOnce(&Counter::count, 1);
    wait(0.5);
    // Ignored, as the callback is already pending: it neither moves the call up to 0.6 nor adds a
    // second one.
    node->scheduleOnce(&Counter::count, 0.1);
    wait(0.5 - kFrame);
    EXPECT_EQ(node->calls, 0);
    wait(kFrame);
    EXPECT_EQ(node->calls, 1);
    wait(2);
    EXPECT_EQ(node->calls, 1);
}

// The count is of repeats after the first call, so the calls come at 0.5, 1 and 1.5 seconds.
TEST_F(Time, ARepeatCountOfTwoMakesThreeCalls) {
    node->schedule(&Counter::count, 0.5, 2);
    wait(1);
    EXPECT_EQ(node->calls, 2);
    wait(5);
    EXPECT_EQ(node->calls, 3);
}

TEST_F(Time, ADelayOfZeroIsTheNextFrameWhoeverAsks) {
    node->runAction(call([this] { node->scheduleOnce(&Counter::countAndAskAgain, 0); }));
    for (int frame = 0; frame < 3; ++frame) {
        wait(kFrame);
        // The first frame only runs the action that asks, so the count is 0. After that there is
        // one call a frame, though each call asks again with no delay.
        EXPECT_EQ(node->calls, frame);
    }
}

TEST_F(Time, TimersAndActionsEndWithTheirNode) {
    node->scheduleOnce(&Counter::vanish, 0.5);
    // Due in the same frame as vanish but asked for later, so the removal must cancel it.
    node->scheduleOnce(&Counter::count, 0.5);
    node->runAction(sequence(delay(1), counting()));
    wait(0.5);
    // Putting the node back doesn't revive the timers and actions it had.
    stage().addChild(node);
    wait(2);
    EXPECT_EQ(node->calls, 0);
}

TEST_F(Time, ACallbackMayRemoveItsOwnNodeOrStopItsOwnAction) {
    // The test has plain references to these two nodes and no hold on them, so a node may lose its
    // last owner while its own callback is still running.
    auto& byTimer = add<Counter>();
    byTimer.scheduleOnce(&Counter::vanish, 0);
    auto& byAction = add<Counter>();
    byAction.runAction(sequence(call([&] { byAction.vanish(); }), moveTo(1, {9, 9})));
    node->runAction(sequence(call([this] { node->stopAllActions(); }), moveTo(1, {9, 9}), counting()));
    wait(2);
    EXPECT_THAT(stage().children(), testing::ElementsAre(node));
    EXPECT_EQ(node->calls, 0);
}

TEST_F(Time, ALongFrameOrAStayInTheBackgroundMakesNothingJump) {
    node->runAction(moveTo(1, {100, 0}));
    // One frame of 30 seconds, as after a stall. The move takes one second, so staying under 10
    // means that less than a tenth of a second was counted.
    director().advance(30);
    const Point afterStall = node->position();
    EXPECT_LT(afterStall.x, 10);

    director().pause();
    wait(5);
    director().resume();
    EXPECT_EQ(node->position(), afterStall);
    wait(kFrame);
    EXPECT_NEAR(node->position().x, afterStall.x + 100 * kFrame, 0.01);
}

TEST_F(Time, ASceneIsReplacedBetweenFrames) {
    const auto next = make<Scene>();
    node->runAction(call([&] { director().replaceScene([&] { return next; }); }));
    node->schedule(&Counter::count, 0);
    wait(1);
    // The frame that asks for the new scene is finished with the old one, which accounts for the
    // single call in 60 frames.
    EXPECT_EQ(node->calls, 1);
    EXPECT_EQ(&stage(), next.get());
}

}  // namespace
