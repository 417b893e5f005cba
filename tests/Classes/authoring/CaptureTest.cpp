// The part-image capture scene.
#include "Classes/authoring/findthepixcel.h"
#include "engine/services/Services.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

using Path = SimulatedChild::Path;

constexpr int kLetterA = 1;
constexpr int kLetterB = 2;
constexpr Point kNextButton{108, 671};

Path strokeOf(int letter, int part) {
    Path path;
    // Parts are counted from 1, the letter's list from 0.
    for (const DesignPoint at : letterStrokes(letter)[part - 1]) path.push_back(design(at));
    return path;
}

class PartCapture : public GameTest {
protected:
    findthepixcel& scene = open<findthepixcel>(7);
    // Taken right after the scene opens, while the parts are still covered; showsAt calls a place
    // uncovered once its pixel differs from this picture. It must stay declared after the scene,
    // which has to be open first.
    const Image covered = game->shot();

    bool showsAt(Point at) const { return pixel(game->shot(), at) != pixel(covered, at); }
};

TEST_F(PartCapture, AFingerPassesAllThreePartsOfTheB) {
    EXPECT_EQ(object_check, kLetterB);
    for (int part = 1; part <= 3; ++part) {
        SCOPED_TRACE(part);
        const Path path = strokeOf(kLetterB, part);
        const Point middle = path[path.size() / 2];
        EXPECT_EQ(sprite("drawing_main_Point_Dot.png").position(), path.front());
        EXPECT_FALSE(showsAt(middle));
        child->drag(path);
        wait(0.3);
        tap(kNextButton);
        EXPECT_TRUE(showsAt(middle));
    }

    // With all three parts passed, tracing the first again must neither count points nor change a
    // pixel.
    tap(kNextButton);
    const Image whole = game->shot();
    down({374, 622});
    for (const Point at : strokeOf(kLetterB, 1)) move(at);
    EXPECT_EQ(point, 0);
    EXPECT_EQ(game->shot().pixels, whole.pixels);
    EXPECT_THAT(record.errors, IsEmpty());
}

TEST_F(PartCapture, LiftingEarlyBringsTheCoverBackAndLogsThePlace) {
    const Path path = strokeOf(kLetterB, 1);
    down(path.front());
    // 40 of the part's 67 points uncover the place at index 25 but not the end of the stroke.
    for (const Point at : std::span(path).first(40)) move(at);
    wait(0.1);
    EXPECT_TRUE(showsAt(path[25]));
    EXPECT_FALSE(showsAt(path.back()));

    // Emptied so that the lines below come from the lift alone. The counts are the lengths of the
    // letter's three lists, and the place 374.4 is logged as 374.
    record.log.clear();
    up({374.4f, 300});
    EXPECT_EQ(game->shot().pixels, covered.pixels);
    EXPECT_EQ(point, 0);
    const std::string separator(44, '=');
    EXPECT_THAT(record.log,
                ElementsAre("mypointarray->count()==67", "mypointarray2->count()==133",
                            "mypointarray3->count()==121", separator, "ccp(POSX*374,POSY*300)", separator));
}

TEST_F(PartCapture, PointsCountOnlyInTheirOrder) {
    Path backwards = strokeOf(kLetterB, 1);
    // The same places are touched, but from the far end, so the stroke passes nothing and the
    // cover is whole again after the lift.
    std::ranges::reverse(backwards);
    child->drag(backwards);
    wait(0.3);
    EXPECT_EQ(game->shot().pixels, covered.pixels);
}

TEST_F(PartCapture, PointsLeftOverFromAGamePassNothing) {
    // The counter outlives a scene. 450 is more than the 321 points of all three parts together,
    // so a scene that trusted the old value would take them as passed.
    point = 450;
    open<findthepixcel>();
    wait(0.1);
    EXPECT_EQ(game->shot().pixels, covered.pixels);
}

TEST(PartLists, HaveTheirLengthsAndEndsAndNoGaps) {
    struct List {
        int letter;
        int part;
        std::size_t count;
        DesignPoint first;
        DesignPoint last;
        double longestStep;
    };
    constexpr List kLists[] = {
        {kLetterA, 1, 80, {495.95, 566.64}, {355.22, 184.26}, 11.18},
        {kLetterA, 2, 84, {499.03, 558.61}, {648.84, 188.23}, 13.87},
        {kLetterA, 3, 28, {441.15, 329.04}, {564.85, 330.01}, 21.08},
        {kLetterB, 1, 67, {374.19, 622.49}, {371.27, 145.35}, 21.00},
        {kLetterB, 2, 133, {428.02, 608.55}, {425.10, 390.89}, 13.31},
        {kLetterB, 3, 121, {423.15, 389.92}, {427.21, 149.32}, 13.94},
    };
    const auto apart = [](DesignPoint a, DesignPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (const auto& [letter, part, count, first, last, longestStep] : kLists) {
        SCOPED_TRACE(formatted("letter %d, part %d", letter, part));
        const DesignPoints points = letterStrokes(letter)[part - 1];
        ASSERT_EQ(points.size(), count);
        // A distance of exactly 0 demands the same coordinates, with no tolerance.
        EXPECT_EQ(apart(points.front(), first), 0);
        EXPECT_EQ(apart(points.back(), last), 0);
        // A step of 0 would be a doubled point, and one above the part's limit a gap. Starting at
        // 1 gives each point a predecessor.
        for (std::size_t index = 1; index < count; ++index)
            EXPECT_THAT(apart(points[index - 1], points[index]), AllOf(Gt(0), Le(longestStep)));
    }
}

TEST_F(PartCapture, ThePixelTestTellsOverlappingBoxesFromOverlappingPixels) {
    struct Case {
        const char* what;
        Point first;
        Point second;
        bool boxes;
        bool pixels;
    };
    // Two round dots, 44 across.
    const Case kCases[] = {
        {"apart", {300, 200}, {400, 200}, false, false},
        {"edge to edge", {300, 200}, {344, 200}, false, false},
        {"corner over corner", {300, 200}, {338, 238}, true, false},
        {"side over side", {300, 200}, {330, 200}, true, true},
        {"across the lower left corner", {0, 0}, {5, 5}, true, true},
        {"across the upper right corner", {1024, 768}, {1020, 765}, true, true},
        {"outside the window", {-100, -100}, {-95, -100}, true, false},
        {"both parked", kParked, kParked, true, false},
    };
    // Neither sprite is put on the stage; the test works from their positions alone.
    Sprite first("White_Dot.png");
    Sprite second("White_Dot.png");
    for (const Case& each : kCases) {
        first.setPosition(each.first);
        second.setPosition(each.second);
        EXPECT_EQ(scene.isCollisionBetweenSpriteA(first, second, false), each.boxes) << each.what;
        EXPECT_EQ(scene.isCollisionBetweenSpriteA(first, second, true), each.pixels) << each.what;
    }
}

}  // namespace
