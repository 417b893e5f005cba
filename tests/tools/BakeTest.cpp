/*
 * Checks how SVG art is baked into outlines, chalk pieces, guides and sample points. The fixture
 * writes a small drawing, made of a shared loop and the shapes of the case, to a folder of its
 * own. The tests then build a `Picture` from it and measure that, or run a whole bake and read the
 * complaint it throws. Images are measured by showing them on a canvas of the design space's size
 * and boxing the pixels that are more than half opaque.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <tuple>

#include "Classes/PictureData.h"
#include "Classes/chalk/PreviewLayout.h"
#include "Classes/colouring/GuideLayout.h"
#include "tools/bake/Commands.h"
#include "tools/bake/Picture.h"
#include "tools/bake/SamplePoints.h"
#include "tools/bake/SvgSyntax.h"
#include "tools/bake/Text.h"

namespace bake {

void PrintTo(Point point, std::ostream* out) { *out << text(point); }

namespace {

// A loop that is drawn a few units off its extent, from (400, 300) anticlockwise.
constexpr const char* kLoop = R"(p:stroke="1" p:points="120" p:extent="301.5 502.25 297 498.11" fill="#ffc53d"
    d="M400 300 C455 300 500 345 500 400 S455 500 400 500 S300 455 300 400 S345 300 398 300")";

// The facts are further attributes, written into the same tag behind the loop's own.
std::string loop(const std::string& facts = "") { return text("<path ", kLoop, ' ', facts, "/>"); }

// Measures to the vertices and not to the segments between them, so the result is never too small,
// and is close to the true distance where the line is finely divided. An empty line gives
// infinity.
double distanceToLine(Point point, const Polyline& line) {
    double nearest = kInfinity;
    for (const Point vertex : line) nearest = std::min(nearest, distance(point, vertex));
    return nearest;
}

// The box of what an image shows when the game puts it at that place and scale.
Box shownBox(const Canvas& image, Point position, Point scale = {1, 1}) {
    const Canvas screen(kDesignSpace.size());
    image.showOn(screen.pen(), position, scale);
    Box box;
    // Samples at pixel centres, so the box ends half a unit inside the outermost pixels. The
    // callers' tolerances have to allow for that.
    for (double y = 0.5; y < screen.height(); ++y) {
        for (double x = 0.5; x < screen.width(); ++x) {
            if (screen.opacityAt({x, y}) > 0.5) box.add(Point{x, y});
        }
    }
    return box;
}

// The tolerance is for how far each corner may be off in a straight line, not for x and y apart; 0
// asks for an exact match.
void expectNear(const Box& found, const Box& wanted, double tolerance) {
    EXPECT_LE(std::max(distance(found.low, wanted.low), distance(found.high, wanted.high)), tolerance)
        << text(found, " instead of ", wanted);
}

class BakeTest : public testing::Test {
protected:
    ~BakeTest() override { std::filesystem::remove_all(folder); }

    // Steps 2 to 5 each add a spot inside the loop.
    Path source(const std::string& shapes, int number = 3) const {
        std::filesystem::create_directories(folder);
        // The file's name is where the picture's number is given; nothing in the drawing itself
        // repeats it.
        const Path file = folder / text(number, "-fixture.svg");
        std::ofstream out(file);
        out << R"svg(<svg><p:outline closing="4860.06 2010.2" fillers=")svg" << fillers << R"svg("/>
            <g transform="matrix(1 0 0 -1 0 768)" stroke="#4a2f27" stroke-width="6" p:step="1">)svg"
            << shapes;
        for (int step = 2; step <= kStageCount; ++step) {
            out << text("<circle p:only='colour' r='4' cx='400' cy='", 340 + 20 * step, "' p:step='", step,
                        "'/>");
        }
        out << "</g></svg>";
        return file;
    }

    // Runs the whole bake and returns its complaint, or an empty text if it went through. An
    // exception that isn't a `runtime_error` passes on and fails the test.
    std::string complaintAbout(const std::string& shapes, int number = 3) const {
        try {
            bakePicture(source(shapes, number), folder, folder / "table.cpp");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const Path folder = Path(testing::TempDir()) / text("bake-test-", getpid());
    std::string fillers = "500 501";
};

TEST(BakePath, FollowsEachCommand) {
    const std::pair<const char*, Box> kCases[] = {
        {"m10,10 20-5 h5 v30 z", {{10, 5}, {35, 35}}},
        {"M0 0 C0 40 40 40 40 0 S80 -40 80 0", {{0, -30}, {80, 30}}},
        {"M0 0 q20 40 40 0 t40 0", {{0, -20}, {80, 20}}},
        {"M0 0 A20 10 0 0 1 40 0", {{0, -10}, {40, 0}}},
        {"M0 0 A20 20 0 1 0 20 20", {{-20, 0}, {20, 40}}},
    };
    // The first path, for example, runs through (10, 10), (30, 5), (35, 5) and (35, 35): further
    // numbers after a move are lines, and a minus sign parts numbers as a blank does. In the
    // second, S mirrors the control point before it, so the curve swings from 30 above to 30
    // below.
    for (const auto& [path, box] : kCases) expectNear(boundsOf(parsePath(path).at(0)), box, 0.05);
}

TEST_F(BakeTest, PointsKeepEveryFactAndLieOnTheDrawnLine) {
    const Picture picture(source(
        loop("p:longest='9' p:median='4.5' p:pins='1: 402 301; 29: 502.25 -; 45: 473 469; 72=70; 118=119'") +
        R"(<path p:stroke="2" p:points="22" p:extent="- 600 - -" p:pins="125=45" p:after-jump="90 80, 91 82"
                 d="M440 470 L598 470 L590 450"/>)"));
    ASSERT_EQ(picture.misses, Misses{});
    const Polyline& points = picture.outline.points;
    ASSERT_EQ(points.size(), 142u);
    // The running end of each stroke, 120 and 120 + 22, followed by the two fillers.
    EXPECT_EQ(picture.entries(), (std::vector{120, 142, 500, 501}));

    // Pins count through the whole outline: 125 is the sixth point of stroke 2, and copies point
    // 45 of stroke 1. The two points after the jump are among the 22, so the drawn line ends at
    // 139 and they take 140 and 141.
    const std::pair<int, Point> kPinned[] = {{0, {400, 300}},   {1, {402, 301}},   {45, {473, 469}},
                                             {118, {398, 300}}, {119, {398, 300}}, {125, {473, 469}},
                                             {139, {590, 450}}, {141, {91, 82}}};
    for (const auto& [index, at] : kPinned) EXPECT_EQ(points[index], at) << index;
    // A dash in a pin leaves that coordinate free, so x alone is fixed here.
    EXPECT_EQ(points[29].x, 502.25);
    EXPECT_EQ(points[72], points[70]);
    EXPECT_NE(points[71], points[70]);

    const Polyline& first = picture.outline.strokes[0].onLine;
    // The extent lists left, right, bottom and top, while a `Box` takes its low and high corners.
    expectNear(boundsOf(first), {{301.5, 297}, {502.25, 498.11}}, 0);
    EXPECT_EQ(boundsOf(picture.outline.strokes[1].onLine).high.x, 600);
    EXPECT_NEAR(medianOf(sortedSteps(first)), 4.5, 0.1);
    // The drawing has to be fitted to the extent along with the points: as written, the loop ends
    // at x = 500, more than 2 units from point 29 at 502.25.
    for (const Point point : first) EXPECT_LT(distanceToLine(point, picture.drawing.shapes[0].lines[0]), 0.6);
}

TEST_F(BakeTest, SaysWhatIsWrongAndWritesNoTable) {
    const std::pair<std::string, const char*> kCases[] = {
        {loop("p:longest='4'"), "stroke 1: the step after point"},
        {loop("p:pins='60: 400 520'"), "stroke 1: pin 60 at (400, 520) lies 20"},
        {loop("p:pins='120: 400 500'"), "stroke 1: pin 120 is not one of 0 to 119"},
        {loop() + "<path p:stroke='2' p:points='9' p:extent='0 60 - -' d='M0 0 H50'/>",
         "stroke 2: the line's right is at 50, 10 short of the extent's 60"},
        {loop() + "<path p:stroke='3' p:points='9' p:extent='- - - -' d='M0 0 H50'/>", "stroke 2 is missing"},
        {loop() + "<circle p:piece='2' r='5'/>", "piece 2 has no stroke, so it needs p:reveal"},
        {loop("p:longset='4'"), "line 2: unknown attribute p:longset"},
        {loop("p:shade='hatch'"), "line 2: p:shade=\"hatch\" is not drawn"},
        {loop() + "<p:colouring points='40' extent='0 30 0 30' first='1 1' last='2 2'/>",
         "too little shadow"},
    };
    for (const auto& [shapes, complaint] : kCases) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, complaintAbout(shapes));
        EXPECT_FALSE(std::filesystem::exists(folder / "table.cpp"));
    }
}

TEST_F(BakeTest, RefusesArtThatTheBoardHasNoRoomFor) {
    const auto numbers = [](int count) {
        std::string list;
        for (int number = 1; number <= count; ++number) list += text(" ", 500 + number);
        return list;
    };
    // Starts at 2 because the loop is piece 1, so `last` is also the total.
    const auto pieces = [](int last) {
        std::string circles;
        for (int piece = 2; piece <= last; ++piece)
            circles += text("<circle p:piece='", piece, "' r='5' cx='600' cy='600' p:reveal='600 600'/>");
        return circles;
    };
    // The loop is one stroke, and its piece the first.
    const std::tuple<int, int, const char*> kCases[] = {
        {kMostStrokeEnds - 1, kMostPieces, ""},
        {kMostStrokeEnds, 1, "30 stroke-end entries, but the game has room for 29"},
        {2, kMostPieces + 1, "40 pieces, but the game has room for 39"},
    };
    // The loop's own stroke end takes up room as well: `kMostStrokeEnds` - 1 fillers fill it
    // exactly, and one more makes 30 entries for 29 places.
    for (const auto& [fillerCount, pieceCount, complaint] : kCases) {
        // Has to be set before `source`, which writes the fillers into the file.
        fillers = numbers(fillerCount);
        const Picture picture(source(loop() + pieces(pieceCount)));
        EXPECT_EQ(picture.misses, *complaint ? Misses{complaint} : Misses{})
            << fillerCount << " " << pieceCount;
    }
}

TEST_F(BakeTest, StopsWhereTheArtAndTheChalkScenesTablesDisagree) {
    // Picture 15 has nine pieces, the last two untraced and shown at places of the scene's own.
    std::string eight = loop();
    // Together with the loop these are pieces 1 to 7; the cases below add the eighth and ninth.
    for (int stroke = 2; stroke <= 7; ++stroke)
        eight += text("<path p:stroke='", stroke, "' p:points='9' p:extent='- - - -' d='M0 ", stroke * 10,
                      " H50'/>");
    const std::string ninth = "<circle p:piece='9' p:reveal='250.49 271.08' r='5'/>";
    const std::pair<std::string, const char*> kCases[] = {
        {eight + "<circle p:piece='8' p:reveal='302.37 280.1' r='5'/>" + ninth,
         "piece 8's p:reveal is 302.37 280.1, and the chalk scene shows it at 302.37 280.08"},
        {eight + "<circle p:piece='8' r='5'/>" + ninth, "piece 8 has no stroke, so it needs p:reveal"},
        {eight + "<circle p:piece='8' p:reveal='302.37 280.08' r='5'/>",
         "the chalk scene shows 9 pieces, and the art has 8"},
    };
    for (const auto& [shapes, complaint] : kCases) {
        // The number 15 selects the scene's table to compare with. A difference of 0.02, as
        // between 280.1 and 280.08, is enough to stop the bake.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, complaintAbout(shapes, 15));
        EXPECT_FALSE(std::filesystem::exists(folder / "table.cpp"));
    }
    // The one that goes through comes last, since the loop above expects no table in the folder.
    EXPECT_EQ(complaintAbout(eight + "<circle p:piece='8' p:reveal='302.37 280.08' r='5'/>" + ninth, 15), "");
}

TEST_F(BakeTest, DrawsTheSheetOfAPictureThatMissesFacts) {
    std::ostringstream report;
    // The bake still fails, but not before the sheet and the report are written, so there is
    // something to look at when facts are missing.
    EXPECT_THROW(bakeSheet(source(loop("p:longest='4'")), folder / "sheet.png", report), std::runtime_error);
    EXPECT_TRUE(std::filesystem::exists(folder / "sheet.png"));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "stroke 1: points 0 to 119", report.str());
}

TEST_F(BakeTest, PieceAndPreviewLandOnTheStrokeFromFarAway) {
    const Picture picture(source(loop("p:reveal='650.5 210.25'"), 25));
    const Box chalked = boundsOf(picture.outline.points).grown(4.5);
    // The loop's centre is near (400, 400), far from the place where its piece is shown. The image
    // has to make up for that distance itself to land on the stroke.
    expectNear(shownBox(picture.pieces[0].image, {650.5, 210.25}), chalked, 2);

    const Point position{previewPosition(25).x, previewPosition(25).y};
    // The preview is shown at 0.8 and still has to match the outline's full size, so it has to be
    // drawn 1 / 0.8 = 1.25 times as large.
    expectNear(shownBox(wholeChalkPicture(picture.drawing, position, 0.8), position, {0.8, 0.8}), chalked, 2);
}

TEST_F(BakeTest, FillsAreDenseChalkWithNoGapForALaterPiece) {
    const Picture picture(
        source(loop() + R"(<path p:stroke="2" p:points="60" p:extent="- - - -" fill="#ea5545"
                                                   d="M420 250 H560 V550 H420 Z"/>)"));
    // The mean opacity of the first piece over 20 pixels in a column at mid height, so a single
    // thin spot in the chalk doesn't decide the test.
    const auto chalkAlong = [&](double x) {
        double sum = 0;
        for (int y = 390; y < 410; ++y) sum += picture.pieces[0].image.opacityAt({x, y + 0.5});
        return sum / 20;
    };
    // 360 lies beside the later piece, which covers x from 420 to 560; 460 lies under it, and 502
    // is at the loop's right edge.
    EXPECT_GT(chalkAlong(360), 0.85);
    EXPECT_GT(chalkAlong(460), 0.85);  // the later piece stacks on top, so the fill goes on under it
    EXPECT_GT(chalkAlong(502), 0.85);
}

TEST_F(BakeTest, GuidesLineUpAndLookRoundInTheWindow) {
    const Picture picture(source(loop(), 5));
    const GuideLayout& layout = guideLayout(5);
    const auto shown = [&](int stage) {
        const DesignPoint position = layout.positions[stage];
        return shownBox(picture.guides[stage], {position.x, position.y}, {layout.scaleX, layout.scaleY});
    };
    const Box first = shown(0);
    // Every stage has its own position, yet all have to cover the same box as the first, or the
    // drawing would jump from one stage to the next.
    for (int stage = 1; stage < kStageCount; ++stage) expectNear(shown(stage), first, 1.5);
    // The design space of 1024 by 768 is stretched to a window of 1280 by 800. A guide 200 wide
    // and 240 high comes out as 250 by 250 there, so it has to be narrower than high in the design
    // space to look round.
    EXPECT_NEAR(first.size().x * 1280 / 1024, first.size().y * 800 / 768, 3);
}

TEST_F(BakeTest, SamplePointsKeepTheirFactsOverTheShadow) {
    const Picture picture(source(loop() + R"(<p:colouring points="50" extent="250.5 400.25 200 380.75"
        first="300 300" last="340 250" pins="20: 310 280; 22: 310 280"/>)"));
    ASSERT_EQ(picture.misses, Misses{});
    const Polyline& points = picture.samplePoints;
    ASSERT_EQ(points.size(), 50u);
    // The first and last places are points 0 and 49, and two pins may share one place.
    EXPECT_EQ((Polyline{points[0], points[20], points[22], points[49]}),
              (Polyline{{300, 300}, {310, 280}, {310, 280}, {340, 250}}));
    expectNear(boundsOf(points), {{250.5, 200}, {400.25, 380.75}}, 0);

    std::set<std::string> distinct;
    for (const Point point : points) {
        distinct.insert(text(point));
        EXPECT_TRUE(isOnShadow(picture.guides.back(), point)) << text(point);
    }
    // One fewer than the 50 points, because pins 20 and 22 coincide; no other two may.
    EXPECT_EQ(distinct.size(), 49u);
}

}  // namespace
}  // namespace bake
