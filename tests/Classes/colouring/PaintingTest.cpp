// Tools, colours, sizes, strokes and coverage.
#include <cmath>
#include <set>

#include "Classes/Voice.h"
#include "tests/Classes/colouring/ColouringTest.h"
#include "tests/support/AssetReads.h"

using namespace engine;
using namespace testing;

namespace {

// Drives the colouring scene by touch and then reads the canvas back pixel by pixel. A test opens
// the scene with start(), picks tools, colours and sizes by tapping or dragging, and strokes the
// paper. It checks opacity or colour with paintAt at the place markOf gives for a finger position,
// since paint does not lie under the finger itself. Much depends on game time: the panel's travel,
// the pulsing buttons and the voice are checked by waiting just short of a moment or just past it.
class Painting : public ColouringTest {
protected:
    // How many pixels of a column hold paint of an opacity in that range.
    int pixelsAcross(Point at, int faintest = 128, int strongest = 255) const {
        // Samples 181 points, one per unit from 90 below to 90 above, and both ends of the opacity
        // range count. With the defaults a pixel counts from 128 up, so a soft edge is measured
        // where it is half opaque.
        int count = 0;
        for (float y = at.y - 90; y <= at.y + 90; ++y) {
            const int alpha = paintAt({at.x, y}).alpha;
            count += faintest <= alpha && alpha <= strongest;
        }
        return count;
    }

    // Looks at the button's scale three times, 0.1 seconds apart. A button at rest gives the same
    // width each time, so the set holds one value; a second value means it is moving. The call
    // uses up 0.3 seconds of game time, which matters to whatever the test checks next.
    bool pulses(const std::string& tool) {
        const Sprite& button = sprite("drawing_phase_main_" + tool + ".png");
        std::set<float> widths;
        for (int glance = 0; glance < 3; ++glance) {
            wait(0.1);
            widths.insert(button.scale().x);
        }
        return widths.size() > 1;
    }
};

TEST_F(Painting, AFlickLeavesAnUnbrokenLineJustAboveTheFinger) {
    start();
    stroke({200, 400}, {700, 400});
    // The finger runs from 200 to 700 at height 400, and the paint from 198 to 698 at 409: 2 to
    // the left and 9 above. Every unit is checked because a fast move reports few positions, and
    // stamps set just at those would leave gaps.
    for (float x = 198; x <= 698; ++x) ASSERT_EQ(paintAt({x, 409}), kBlue) << x;
    // These points lie 9 below and above the line, 10 before its left end and 9 past its right
    // end, which bounds both its thickness and its length.
    for (const Point beside : {Point{450, 400}, {450, 418}, {188, 409}, {707, 409}})
        EXPECT_EQ(paintAt(beside), kTransparent) << PrintToString(beside);
    EXPECT_EQ(pixel(game->shot(), {450, 409}), kBlue) << "paint lies over the guide";
}

TEST_F(Painting, AMoveOfNoLengthLeavesOneStampAndATapNone) {
    start();
    tap(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kTransparent);
    // Differs from the tap above by a move event, even though the finger stays where it is.
    stroke(kPaper, kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kBlue);
    EXPECT_NEAR(pixelsAcross(markOf(kPaper)), 13, 1);
}

TEST_F(Painting, TheThreeToolsLeaveMarksOfTheirOwnWithoutADarkFringe) {
    // By the table in the slider test these knob positions mean the sizes 0.3, 0.9 and 1.5:
    // smallest, middle and largest.
    for (const float size : {910, 942, 975}) {
        SCOPED_TRACE(size);
        start();
        slideKnobTo(size);
        tap(kOrangeSwatch);
        std::vector<int> rising, falling, soft;
        // Each tool gets a lane of its own: x is 200, 480 and 760, and strokes reach 70 to either
        // side, so no tool paints over another's marks.
        for (float x = 200; const Point tool : {kPencil, kSketchPen, kPaintBrush}) {
            tap(tool);
            stroke({x - 70, 480}, {x + 70, 620});
            stroke({x - 70, 280}, {x + 70, 140});
            // Both diagonals are measured at their midpoints: (x, 550) halves the one from 480 to
            // 620, and (x, 210) the one from 280 to 140. A round stamp is equally thick in both, a
            // slanted one is not.
            rising.push_back(pixelsAcross(markOf({x, 550})));
            falling.push_back(pixelsAcross(markOf({x, 210})));
            // Opacities from 8 to 230 leave out bare paper and solid paint, so this counts just
            // the see-through edge.
            soft.push_back(pixelsAcross(markOf({x, 550}), 8, 230));
            x += 280;
        }
        EXPECT_NEAR(rising[0], falling[0], 2) << "the pencil is round";
        EXPECT_GT(falling[1], 3 * rising[1]) << "the sketch pen is a chisel";
        EXPECT_GT(soft[2], 2 * std::max(soft[0], soft[1])) << "the paint brush is soft";

        // On white, no channel may come out darker than the paint itself, but for rounding.
        const auto dark = [](Color paint) {
            // The colour channels already carry the opacity, so paint over white comes out as
            // channel + 255 - alpha. At alpha 128 that adds 127, and 12 more for rounding. A bare
            // pixel gives 0 + 267 and can never count as dark.
            const int paper = 255 - paint.alpha + 12;
            return paint.red + paper < kOrange.red || paint.green + paper < kOrange.green;
        };
        EXPECT_EQ(std::ranges::count_if(canvas().pixels, dark), 0);
    }
}

TEST_F(Painting, TheEraserLeavesCleanPaperInTheShapeOfTheToolBefore) {
    start();
    slideKnobTo(975);
    std::set<int> widths;
    for (Point at{200, 400}; const Point tool : {kPencil, kSketchPen, kPaintBrush}) {
        tap(kPencil);
        stroke(at - Point{0, 150}, at + Point{0, 150});
        tap(tool);
        tap(kEraser);
        stroke(at - Point{70, 0}, at + Point{70, 0});
        EXPECT_EQ(paintAt(markOf(at)), kTransparent);
        EXPECT_EQ(paintAt(markOf(at) + Point{0, 100}), kBlue);
        widths.insert(pixelsAcross(markOf(at), 0, 254));
        at.x += 250;
    }
    // Three different gaps show that the eraser took its shape from the tool tapped before it; a
    // single eraser shape would leave one value.
    EXPECT_THAT(widths, SizeIs(3));
}

TEST_F(Painting, TheSliderHasFiveSizesAndIgnoresWhatLiesBeyondItsEnds) {
    const Node& brush = *start().children().front();
    const struct {
        // Read as ranges, the rows say that 905 to 920 gives 0.3, 921 to 934 gives 0.6, 935 to 950
        // gives 0.9, 951 to 964 gives 1.2 and 965 to 980 gives 1.5. At 904.9 and 980.1 the finger
        // is past an end, so the knob stays at 908 and 980. The row for 980.1 needs the one for
        // 980 before it.
        float finger, knob, size;
    } drags[] = {{904.9f, 908, 0.3f}, {980, 980, 1.5f}, {980.1f, 980, 1.5f}, {905, 905, 0.3f},
                 {965, 965, 1.5f},    {964, 964, 1.2f}, {950, 950, 0.9f},    {951, 951, 1.2f},
                 {935, 935, 0.9f},    {934, 934, 0.6f}, {920, 920, 0.3f},    {921, 921, 0.6f}};
    for (const auto& drag : drags) {
        slideKnobTo(drag.finger);
        EXPECT_EQ(knob().position(), (Point{drag.knob, 153})) << drag.finger;
        EXPECT_EQ(brush.scale(), Scale(drag.size)) << drag.finger;
    }
    // Longer than the ten seconds after which the voice calls a child who has stopped painting.
    // Here nothing has been painted yet, so one click per drag is all that may be heard.
    wait(11);
    EXPECT_THAT(takeSounds(), AllOf(SizeIs(std::size(drags)), Each("other button.mp3")));
    EXPECT_EQ(std::ranges::count(canvas().pixels, kTransparent), std::ssize(canvas().pixels));
}

TEST_F(Painting, TheFingerThatPicksAColourScrollsThePaletteAndPaintsNothing) {
    start();
    child->drag({kGreenSwatch, {380, 400}});
    EXPECT_EQ(paintAt(markOf({380, 400})), kTransparent);
    strokeThrough(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kGreen);

    // Swipes of 500 units across the 550 that show, until the strip has scrolled as far as it goes.
    const int swipes = static_cast<int>(std::ceil((kPaletteWidth - 550) / 500));
    for (int swipe = 0; swipe < swipes; ++swipe) child->drag({{780, 730}, {280, 730}});
    tap({730, 730});
    strokeThrough(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kPaletteColours.back()) << "the last colour";

    // Left of the visible strip. The colours scrolled out there must not answer, so the next
    // stroke keeps the last colour picked.
    tap({230, 730});
    strokeThrough(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kPaletteColours.back())
        << "a colour scrolled out of sight is not picked";
}

TEST_F(Painting, ASwipeThatBeginsOnThePaletteBetweenColoursPaintsNothing) {
    // Between two swatches, and on the panel beyond the strip's ends: no colour claims these touches.
    for (const Point start : {Point{430, 730}, {530, 730}, {630, 745}, {245, 700}, {815, 700}}) {
        SCOPED_TRACE(PrintToString(start));
        // The loop variable hides the fixture's start(), hence the qualified call.
        ColouringTest::start();
        child->drag({start, {start.x + 150, 725}, {start.x - 150, 735}, {start.x - 100, 400}, {500, 300}});
        wait(0.5);
        EXPECT_EQ(std::ranges::count(canvas().pixels, kTransparent), std::ssize(canvas().pixels));
        strokeThrough(kPaper);
        EXPECT_EQ(paintAt(markOf(kPaper)), kBlue) << "the next stroke paints";
    }
}

// Where a touch began decides, whatever the layer heard of it and whatever other fingers do.
TEST_F(Painting, ASwipeFromThePaletteNeverPaintsEvenIfTheSceneMissedItsStart) {
    const Point onPalette{530, 730};
    // The first two points are still on the palette and the last two on the paper, so paint would
    // show if the origin of the touch were forgotten.
    const Point swipe[] = {{680, 725}, {380, 735}, {430, 400}, {500, 300}};
    const auto expectNoPaint = [this] {
        EXPECT_EQ(std::ranges::count(canvas().pixels, kTransparent), std::ssize(canvas().pixels));
    };
    {
        SCOPED_TRACE("landing before the scene listens");
        open<drawing_main>(1);
        // The finger lands at 1.2 seconds, while the scene is still deaf, and moves from 2.2 on,
        // when touches count. The scene hears the moves without having heard the landing.
        wait(1.2);
        down(onPalette);
        wait(1.0);
        for (const Point at : swipe) move(at);
        up(swipe[3]);
        expectNoPaint();
    }
    {
        SCOPED_TRACE("landing while the scene waits after a stroke");
        start();
        child->drag({{300, 200}, {300, 150}});
        // The stroke just made is on the canvas, so this case compares with a copy instead of
        // expecting an empty canvas.
        const Image before = canvas();
        wait(0.1);
        down(onPalette);
        wait(0.4);
        for (const Point at : swipe) move(at);
        up(swipe[3]);
        EXPECT_EQ(canvas().pixels, before.pixels);
    }
    {
        SCOPED_TRACE("another finger landing on the paper");
        start();
        down(onPalette, 1);
        move({600, 725}, 1);
        // The second finger lands and lifts without a move, which leaves no mark of its own. Any
        // paint found below must come from the first finger.
        down({300, 200}, 2);
        up({300, 200}, 2);
        for (const Point at : swipe) move(at, 1);
        up(swipe[3], 1);
        expectNoPaint();
    }
}

TEST_F(Painting, EachBrushIsReadFromTheDiskOnceHoweverOftenTheToolsChange) {
    AssetReads reads(platform::defaultAssetsDirectory());
    launch({1024, 768}, reads.folder());
    // Drops the reads made by the launch. This has to come before start(), so that stamps read
    // while the scene opens are counted.
    reads.forget();
    start();
    for (int round = 0; round < 3; ++round) {
        for (const Point tool : {kPencil, kSketchPen, kPaintBrush, kEraser}) {
            tap(tool);
            strokeThrough(kPaper);
        }
    }
    // Twelve tool changes and still one read. Exactly one also proves that the stamp was read at
    // all.
    for (const char* stamp : {"White_Dot.png", "pencil_dot.png", "blurbrush.png"})
        EXPECT_EQ(reads.of(stamp), 1) << stamp;
}

TEST_F(Painting, OnlyTheLatestPickPulsesAndAColourCountsAsThePencil) {
    start();
    // Nothing has been picked by hand yet, so the pencil button rests although a stroke would
    // paint.
    EXPECT_FALSE(pulses("Pencil"));
    tap(kSketchPen);
    tap(kPaintBrush);
    EXPECT_TRUE(pulses("Paint_Brush"));
    EXPECT_FALSE(pulses("Sketchpen"));
    tap(kGreenSwatch);
    EXPECT_TRUE(pulses("Pencil"));
    EXPECT_FALSE(pulses("Paint_Brush"));
    // Three picks, three clicks: sketch pen, paint brush and the colour.
    EXPECT_THAT(takeSounds(), AllOf(SizeIs(3), Each("tap button.mp3")));
}

TEST_F(Painting, ThePanelMakesWayForAStrokeAndComesHomeEvenIfAColourIsPickedMeanwhile) {
    start();
    slideKnobTo(957);
    down(kPaper);
    move({520, 400});
    wait(0.2);
    // 250 units right of the panel's home at 944, reached within 0.2 seconds of the stroke's
    // start.
    EXPECT_THAT(toolPanel().position(), IsNear(Point{1194, 384}, 0.1));
    EXPECT_FALSE(sprite("setting_setting.png").visible());
    up({520, 400});
    EXPECT_TRUE(sprite("setting_setting.png").visible());

    wait(0.3);
    // Picked 0.3 seconds into the panel's way back. The pick must neither stop the return nor be
    // lost, which the positions and the green stroke below check.
    tap(kGreenSwatch);
    child->drag({{300, 300}, {320, 300}});
    EXPECT_EQ(paintAt(markOf({310, 300})), kTransparent) << "no stroke while the panel is on its way";
    wait(0.1);
    EXPECT_THAT(toolPanel().position(), IsNear(Point{944, 384}, 0.1));
    EXPECT_THAT(sprite("drawing_phase_main_Paint_Brush.png").position(), IsNear(Point{1060, 360}, 0.1));
    EXPECT_THAT(knob().position(), IsNear(Point{957, 153}, 0.1));
    strokeThrough({310, 300});
    EXPECT_EQ(paintAt(markOf({310, 300})), kGreen);
}

TEST_F(Painting, TheVoicePraisesEveryTwoSecondsOfAStrokeAndCallsEveryTenWithoutOne) {
    start();
    down(kPaper);
    // At an interval of 2 seconds this is 60 + 1 steps, or 6.1 seconds, just past the third
    // praise. Rounding guards against a quotient such as 59.999, which a plain cast would cut to
    // 59.
    const int steps = static_cast<int>(std::lround(3 * kPraiseInterval / 0.1)) + 1;
    for (int step = 1; step <= steps; ++step) {
        move(kPaper + Point{static_cast<float>(step), 0});
        wait(0.1);
    }
    EXPECT_THAT(takeSounds(), AllOf(SizeIs(3), Each(AnyOfArray(kPraise))));
    up(kPaper);
    // Silent at 9.9 seconds after the stroke. The next wait ends at 20.1, so the calls at 10 and
    // 20 both fall into it.
    wait(9.9);
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(10.2);
    EXPECT_THAT(takeSounds(), AllOf(SizeIs(2), Each(AnyOfArray(kCallsBack))));
}

TEST_F(Painting, ACancelledTouchLetsGoOfWhateverItHeld) {
    const std::pair<const char*, Point> holds[] = {
        {"a colour", kGreenSwatch}, {"the slider", kSlider}, {"a stroke", {300, 300}}};
    for (const auto& [what, at] : holds) {
        SCOPED_TRACE(what);
        start();
        down(at);
        move(at + Point{5, 0});
        wait(0.3);
        cancel(at);
        takeSounds();
        // If the stroke were still held, praise would fall due within these five seconds.
        wait(5);
        EXPECT_THAT(takeSounds(), IsEmpty());
        EXPECT_THAT(toolPanel().position(), IsNear(Point{944, 384}, 0.1));
        EXPECT_TRUE(sprite("setting_setting.png").visible());
        strokeThrough(kPaper);
        // Asks for opaque paint of no particular colour, since the touch on the swatch may have
        // changed it.
        EXPECT_EQ(paintAt(markOf(kPaper)).alpha, 255);
    }
}

TEST_F(Painting, PaintCoversSamplePointsAndTheEraserPutsThemBack) {
    // A reference to the scene's own list, so each check below sees its current state.
    const PointList& uncovered = start().uncoveredPoints();
    const Point sample = uncovered.at(0);
    const auto dab = [this](Point at) { stroke(at, at); };
    dab(sample - Point{10.1f, 0});
    EXPECT_TRUE(uncovered.contains(sample));
    // Reach is measured along each axis, not as a distance: 9.9 both ways is 14 units off and
    // still covers, while 10.1 along one axis does not.
    dab(sample - Point{9.9f, 9.9f});
    EXPECT_FALSE(uncovered.contains(sample));
    // Checked against the count because a dab may cover neighbouring samples too.
    EXPECT_EQ(point, 114 - uncovered.count());

    // A colour paints again, but only another tool makes the paint count.
    tap(kEraser);
    tap(kGreenSwatch);
    dab(sample);
    dab(sample);
    EXPECT_EQ(paintAt(markOf(sample)), kGreen);
    // The sample comes back once although two dabs passed over it; a duplicate would make the
    // score wrong.
    EXPECT_EQ(std::ranges::count(uncovered, sample), 1);
    EXPECT_EQ(point, 114 - uncovered.count());
    tap(kPencil);
    dab(sample);
    EXPECT_FALSE(uncovered.contains(sample));
}

TEST_F(Painting, ATripToTheBackgroundThatLosesTheContextLosesNoPixel) {
    start(2);
    // The four strokes start at x = 300, 400, 500 and 600 and meet at (600, 500), so the eraser's
    // stroke also runs over paint that must stay removed.
    for (Point at{300, 300}; const Point tool : {kPencil, kSketchPen, kPaintBrush, kEraser}) {
        tap(tool);
        stroke(at, {600, 500});
        at.x += 100;
    }
    tap(kNextStage);
    tap(kGreenSwatch);
    const Image before = game->shot();
    director().pause();
    game->loseContext();
    director().resume();
    // Compared as a bool, so a failure does not print every pixel.
    EXPECT_TRUE(game->shot().pixels == before.pixels);

    // The picture alone would not show whether the colour picked before the loss survived; a new
    // stroke does.
    strokeThrough({300, 500});
    EXPECT_EQ(paintAt(markOf({300, 500})), kGreen);
    EXPECT_EQ(paintAt(markOf({300, 300})), kBlue);
}

}  // namespace
