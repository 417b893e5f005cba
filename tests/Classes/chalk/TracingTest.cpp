// A finger on the chalk board.
#include "Classes/Voice.h"
#include "Classes/chalk/PieceTables.h"
#include "tests/Classes/chalk/ChalkTest.h"

using namespace engine;
using namespace testing;

namespace {

// A chalk line through the square of `changedAround` changes more pixels than this.
constexpr int kChalkLine = 100;

// These match any clip of their list, so the tests can count praises and calls without depending
// on which clip was chosen.
const auto kIsPraise = AnyOfArray(kPraise);
const auto kIsCallBack = AnyOfArray(kCallsBack);

// Every test starts on picture 1 with the opening over and its sounds already taken, so newSounds
// returns only what the test itself causes.
class ChalkTracing : public ChalkTest {
protected:
    ChalkTracing() {
        openAndWait(1);
        newSounds();
    }

    // Straight up, which in the middle of picture 1's first stroke is away from all of it.
    void strayFrom(Point at, int units) {
        // The offsets are measured from the starting point and include the limit: 20 units gives
        // moves at 5, 10, 15 and 20.
        for (int off = 5; off <= units; off += 5) move(at + Point{0, static_cast<float>(off)});
    }

    // Up to the top of the first stroke's arch.
    Path toTheTop() const {
        Path path = stroke();
        // The highest point itself is removed as well, so the path ends just before the top and a
        // caller can go on from index path.size() of the whole stroke.
        path.erase(std::ranges::max_element(path, {}, &Point::y), path.end());
        return path;
    }

    // The vertical scale of the board's transform; 1 means not zoomed.
    float zoom() const { return chalk().boardToWindow().up.y; }

    // Two fingers start 60 units apart and end 460 apart around the same middle, then both lift,
    // so no touch is left over for the next step.
    void pinchOpen() {
        down({500, 400}, 0);
        down({560, 400}, 1);
        for (int spread = 10; spread <= 200; spread += 10) {
            move({static_cast<float>(500 - spread), 400}, 0);
            move({static_cast<float>(560 + spread), 400}, 1);
        }
        up({300, 400}, 0);
        up({760, 400}, 1);
    }
};

TEST_F(ChalkTracing, ChalkAppearsBehindTheFingerAndStaysOnceTheStrokeIsFinished) {
    const Image empty = game->shot();
    const Path whole = stroke();
    // One point lies within the half that is traced first and the other beyond it, so the same
    // trace shows where chalk must and must not be.
    const Point behind = whole[whole.size() / 3];
    const Point ahead = whole[whole.size() * 3 / 4];

    follow(firstHalf());
    EXPECT_GT(changedAround(behind, empty, game->shot()), kChalkLine);
    EXPECT_EQ(changedAround(ahead, empty, game->shot()), 0);
    EXPECT_FALSE(onBoard(piece(2).position()));
    up(behind);

    finishStrokes(1);
    EXPECT_GT(changedAround(ahead, empty, game->shot()), kChalkLine);
    EXPECT_EQ(piece(2).position(), (Point{749.68f, 406.86f}));
    // The point after the end entry of stroke 1 is where the hint dot waits for stroke 2.
    const Point nextStart = chalk().outline().at(chalk().strokeEnds()[0] + 1);
    EXPECT_EQ(chalk().hintInWindow(), chalk().boardToWindow().apply(nextStart));
    const Path next = stroke();
    EXPECT_EQ(changedAround(next[next.size() / 2], empty, game->shot()), 0);
    EXPECT_EQ(chalk().outline().count(), 450);
}

TEST_F(ChalkTracing, TheFirstMoveDrawsAlready) {
    const Image empty = game->shot();
    const Point along = stroke()[10];
    // One touch on the dot and a single move: the chalk must not wait for a second move.
    follow({chalk().hintInWindow(), along});
    EXPECT_GT(changedAround(along, empty, game->shot()), kChalkLine);
}

TEST_F(ChalkTracing, OnlyATouchThatBeginsOnTheHintDotTraces) {
    Path path = stroke();
    // Only the place of the first touch differs; the rest of the path is a complete trace. A start
    // 32 units below the dot is refused, and the same path started 24 below is accepted.
    path.insert(path.begin(), path.front() - Point{0, 32});
    follow(path);
    EXPECT_EQ(chalk().currentStroke(), 1);
    up(path.back());

    path.front().y += 8;
    follow(path);
    EXPECT_EQ(chalk().currentStroke(), 2);
}

TEST_F(ChalkTracing, ALiftedOrCancelledFingerLosesTheStrokeAndFreesTheZoom) {
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(end));
        openAndWait(1);
        const Image empty = game->shot();
        const Path half = firstHalf();
        follow(half);
        EXPECT_FALSE(gear().visible());
        game->finger(end, 0, half.back());
        // The whole image has to match, so the chalk must be gone and the settings items back as
        // they were.
        EXPECT_EQ(game->shot().pixels, empty.pixels);
        // The pinch works only if the lost trace no longer holds on to its finger.
        pinchOpen();
        EXPECT_GT(zoom(), 1.5);
    }
}

TEST_F(ChalkTracing, StrayingEightyUnitsCutsTheStrokeAndTwentyDoesNot) {
    for (const auto& [units, cut] : {std::pair{20, false}, {80, true}}) {
        SCOPED_TRACE(units);
        openAndWait(1);
        const Image empty = game->shot();
        const Path whole = stroke();
        const Path start = toTheTop();
        follow(start);
        strayFrom(start.back(), units);
        // The finger is still down here. A cut stroke vanishes at once, without waiting for the
        // lift.
        EXPECT_EQ(game->shot().pixels == empty.pixels, cut);

        wait(0.2);
        // The same finger goes on from the top of the arch to the end. After a cut that must not
        // count, so the stroke stays 1; after straying 20 units it finishes and the next is 2.
        for (const Point at : std::span(whole).subspan(start.size())) move(at);
        up(whole.back());
        EXPECT_EQ(chalk().currentStroke(), cut ? 1 : 2);
        finishStrokes(1);
    }
}

TEST_F(ChalkTracing, TracingBackwardsFinishesNothing) {
    Path path = stroke();
    // The first point stays in front so that the touch begins on the hint dot. The finger then
    // jumps to the end and comes back over all the points, which must not be enough.
    std::reverse(path.begin() + 1, path.end());
    follow(path);
    EXPECT_EQ(chalk().currentStroke(), 1);
}

TEST_F(ChalkTracing, AZoomedBoardHoldsStillIsTracedAndThenZoomsOut) {
    finishStrokes(2);
    wait(0.2);
    const Point restingHint = chalk().hintInWindow();
    pinchOpen();
    ASSERT_GT(zoom(), 1.5);
    // The zoom has to move the hint noticeably, or the comparisons below would hold even if
    // nothing moved.
    ASSERT_GT(distance(chalk().hintInWindow(), restingHint), 100);

    const Point zoomedHint = chalk().hintInWindow();
    const Path half = firstHalf();
    follow(half);
    // The board must not shift under a tracing finger; it returns to rest when the finger lifts.
    EXPECT_EQ(chalk().hintInWindow(), zoomedHint);
    up(half.back());
    EXPECT_EQ(chalk().hintInWindow(), restingHint);

    pinchOpen();
    finishStrokes(1);
    EXPECT_EQ(zoom(), 1);
}

TEST_F(ChalkTracing, OnAZoomedBoardChalkFollowsTheFingerAndGoingBackRubsItOut) {
    pinchOpen();
    const Image empty = game->shot();
    const Path half = firstHalf();
    const Point passed = half[half.size() - 12];
    follow(half);
    EXPECT_GT(changedAround(passed, empty, game->shot()), kChalkLine);
    // Goes back over the last 20 points, well past the checked one, which is the twelfth from the
    // end. The path must have at least 20 points, because the subtraction is unsigned.
    for (std::size_t index = half.size(); index-- > half.size() - 20;) move(half[index]);
    EXPECT_LT(changedAround(passed, empty, game->shot()), kChalkLine);
}

TEST_F(ChalkTracing, AFingerThatTracedIsNotHalfOfALaterPinch) {
    // Both finger numbers have traced and lifted before the drag. If either were still remembered,
    // the single finger dragged next would act as the second half of a pinch and change the zoom.
    for (const int id : {0, 1}) {
        down(chalk().hintInWindow(), id);
        up(chalk().hintInWindow(), id);
    }
    child->drag(evenly({{400, 200}, {800, 200}}, 10));
    EXPECT_EQ(zoom(), 1);
}

TEST_F(ChalkTracing, TheGuideDotsTheCurrentStrokeAndStartsOver) {
    finishStrokes(1);
    const Image bare = game->shot();
    const int first = chalk().strokeEnds()[0] + 1;
    // The first point after the previous end entry has index 0 here, and the last dot of a round
    // has index dotsInRound - 1.
    const int dotsInRound = chalk().strokeEnds()[1] - 1 - first;
    const auto dotted = [&](int index) {
        const Point at = chalk().boardToWindow().apply(chalk().outline().at(first + index));
        return pixel(game->shot(), at) != pixel(bare, at);
    };

    // One dot appears every 0.05 s, so 20 ticks reach index 19 but not 22.
    wait(0.05 * 20);
    EXPECT_TRUE(dotted(19));
    EXPECT_FALSE(dotted(22));
    wait(0.05 * (dotsInRound - 20));
    EXPECT_TRUE(dotted(dotsInRound - 1));
    // One tick after the last dot the guide is wiped and begins again, so dot 19 is gone.
    wait(0.05);
    EXPECT_FALSE(dotted(19));
}

// In picture 22 the ranges of strokes 1 and 2 run on two points past their lines, onto the next loop.
TEST_F(ChalkTest, TheGuideStopsWhereTheLineJumpsToAnother) {
    struct Case {
        int strokesDone;
        int lastOnLine;
    };
    for (const auto [done, lastOnLine] : {Case{0, 109}, Case{1, 175}}) {
        openAndWait(22);
        finishStrokes(done);
        const Image before = game->shot();
        const auto at = [&](int index) { return chalk().boardToWindow().apply(chalk().outline().at(index)); };
        // The guide keeps being wiped and redrawn, so one image would prove little. Both points
        // are watched at each of 120 ticks, 6 s in all, and it is remembered whether either was
        // ever dotted.
        bool lastDotted = false;
        bool pastDotted = false;
        for (int tick = 0; tick < 120; ++tick) {
            wait(0.05);
            const Image now = game->shot();
            lastDotted = lastDotted || pixel(now, at(lastOnLine)) != pixel(before, at(lastOnLine));
            pastDotted = pastDotted || pixel(now, at(lastOnLine + 1)) != pixel(before, at(lastOnLine + 1));
        }
        EXPECT_TRUE(lastDotted) << "stroke " << done + 1;
        EXPECT_FALSE(pastDotted) << "stroke " << done + 1;
    }
}

TEST_F(ChalkTracing, PraisesWhileTheFingerTracesAndCallsBackWhenItIsGone) {
    // Nobody is called back before a first trace, however long the board is left alone.
    wait(30);
    EXPECT_THAT(newSounds(), IsEmpty());

    const Path half = firstHalf();
    follow(half);
    wait(kPraiseInterval - 0.1);
    EXPECT_THAT(newSounds(), IsEmpty());
    // Together with the wait before, this comes to two intervals and 0.1 s, just enough for two
    // praises.
    wait(kPraiseInterval + 0.2);
    EXPECT_THAT(newSounds(), ElementsAre(kIsPraise, kIsPraise));

    up(half.back());
    wait(9.9);
    EXPECT_THAT(newSounds(), IsEmpty());
    // Now 20.1 s after the lift: calls came at about 10 and 20 s. After a finished stroke, below,
    // the first call comes at about 18 s instead.
    wait(10.2);
    EXPECT_THAT(newSounds(), ElementsAre(kIsCallBack, kIsCallBack));

    finishStrokes(1);
    wait(17.9);
    EXPECT_THAT(newSounds(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(newSounds(), ElementsAre(kIsCallBack));

    // A finished stroke, like a lift, lets the next trace be praised.
    follow(firstHalf());
    wait(2 * kPraiseInterval + 0.1);
    EXPECT_THAT(newSounds(), ElementsAre(kIsPraise, kIsPraise));
}

// Stroke after stroke at a steady pace, with a short rest between: every trace long enough is praised, and
// the child, never gone, is never called back.
TEST_F(ChalkTracing, PraisesEveryTraceOfAWholePicture) {
    constexpr float kStep = 1.5;  // a move a frame, some 90 units a second
    openAndWait(10);
    newSounds();
    int longTraces = 0;
    while (child->strokesLeft()) {
        const int current = chalk().currentStroke();
        const Path path = evenly(stroke(), kStep);
        down(path.front());
        int frames = 0;
        for (const Point at : path) {
            // The stroke may finish before its path ends, and the remaining points must not be
            // played as moves on the next stroke.
            if (chalk().currentStroke() != current) break;
            wait(HeadlessGame::kFrameTime);
            ++frames;
            move(at);
        }
        up(path.back());
        ASSERT_EQ(chalk().currentStroke(), current + 1);

        // From the first move, which starts the praise clock, to the one that finishes the stroke.
        const double seconds = (frames - 1) * HeadlessGame::kFrameTime;
        const Lines heard = newSounds();
        // This also holds for an empty list, so short traces may stay silent; only a trace longer
        // than the interval by at least a frame has to be praised.
        EXPECT_THAT(heard, Each(kIsPraise)) << "stroke " << current;
        if (seconds >= kPraiseInterval + HeadlessGame::kFrameTime) {
            ++longTraces;
            EXPECT_THAT(heard, Not(IsEmpty())) << "stroke " << current << ", " << seconds << " s";
        }
        wait(0.3);
        EXPECT_THAT(newSounds(), IsEmpty()) << "after stroke " << current;
    }
    // Makes sure that enough traces were long enough for the check above to mean something.
    EXPECT_GE(longTraces, 5);
}

TEST_F(ChalkTracing, LogsEveryThirdMoveAndTheLiftInBoardSpace) {
    // The point is chosen on the board and converted to the window, so the log shows whether it is
    // converted back.
    const Point at = chalk().boardToWindow().apply(Point{512, 100.25f});
    record.log.clear();
    child->drag({at, at, at});
    child->drag({at, at});
    // Moves are counted across drags. The first drag has two and logs only its lift, the second
    // brings the third move, which logs the control point. The number after x rises with each
    // lift.
    EXPECT_THAT(record.log, ElementsAre("ccp(POSX*512.00, POSY*100.25)", "x = 0",
                                        "mypointarray->addControlPoint(ccp(POSX*512.00, POSY*100.25));",
                                        "ccp(POSX*512.00, POSY*100.25)", "x = 1"));
}

// Picture 9's teeth are so small that one sweep of the brush covers the next ones too.
TEST_F(ChalkTracing, OneMoveFinishesOneStrokeAtMost) {
    openAndWait(9);
    while (child->strokesLeft()) {
        const int current = chalk().currentStroke();
        Path path = stroke();
        // Strokes count from 1, so entry current belongs to the next stroke, and the point before
        // it is near that stroke's end.
        path.push_back(
            chalk().boardToWindow().apply(chalk().outline().at(chalk().strokeEnds()[current] - 1)));
        if (!onBoard(path.back())) break;
        // The last move sweeps from the middle of this stroke to the end of the next.
        if (path.size() < 12) path.erase(path.begin() + 2, path.end() - 1);
        follow(path);
        up(path.back());
        // The sweep may finish nothing; then the stroke is finished the ordinary way, so that the
        // loop moves on by exactly one.
        if (chalk().currentStroke() == current) finishStrokes(1);
        wait(0.2);

        ASSERT_EQ(chalk().currentStroke(), current + 1);
        const Point nextStart = chalk().outline().at(chalk().strokeEnds()[current - 1] + 1);
        ASSERT_EQ(chalk().hintInWindow(), chalk().boardToWindow().apply(nextStart)) << "stroke " << current;
    }
    // The loop ends early when a sweep would leave the board, so this demands that at least 17
    // strokes were done.
    EXPECT_GE(chalk().currentStroke(), 18);
}

// Their entries lie two points beyond a jump across the picture.
TEST_F(ChalkTracing, Picture22sFirstStrokesEndWhereTheirLinesDo) {
    for (int play = 0; play < 5; ++play) {
        openAndWait(22);
        finishStrokes(2);
    }
}

TEST_F(ChalkTracing, TheHintDotLiesOverTheFinishedPieces) {
    openAndWait(2);
    for (int finished = 1; finished < 13; ++finished) {
        finishStrokes(1);
        const auto& onTheBoard = piece(1).parent()->children();
        const auto raised = [](const auto& node) { return node->zOrder() == kRaisedZ; };
        // Searching from the back finds the last child at kRaisedZ. Finished pieces share that
        // height, so the hint dot has to come after them among the children.
        const auto& topmost = *std::find_if(onTheBoard.rbegin(), onTheBoard.rend(), raised);
        ASSERT_EQ(topmost.get(), dots().back()) << "after stroke " << finished;
    }
}

TEST_F(ChalkTracing, UntracedPiecesAppearWithTheirStroke) {
    struct Case {
        int picture;
        int afterStroke;
        int piece;
        Point at;
    };
    std::vector<Case> cases;
    // An early piece appears when the stroke before its listed one is finished: an entry for
    // stroke 5 becomes a case for stroke 4. Piece numbers count from 1, hence the subtraction in
    // the lookup.
    for (const auto& [picture, stroke, piece, z] : kEarlyPieces)
        cases.push_back(
            {picture, stroke - 1, piece, design(pictureData(picture).revealPositions[piece - 1])});
    for (const auto& [picture, piece, at] : kUntracedPieces) {
        // The result is used without a check, so every picture in kUntracedPieces needs an entry
        // in kShortTraces.
        const auto* shortTrace = std::ranges::find(kShortTraces, picture, &ShortTrace::picture);
        cases.push_back({picture, shortTrace->lastStroke, piece, design(at)});
    }
    for (const auto& [picture, afterStroke, number, at] : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << picture << ", piece " << number);
        openAndWait(picture);
        // Stops one stroke short to see the piece still covered, then finishes the deciding stroke
        // and expects it raised and in place.
        finishStrokes(afterStroke - 1);
        EXPECT_EQ(piece(number).zOrder(), kCoveredZ);
        finishStrokes(1);
        EXPECT_GE(piece(number).zOrder(), kRaisedZ - 1);
        EXPECT_EQ(piece(number).position(), at);
    }
}

}  // namespace
