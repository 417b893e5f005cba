// The first five and a half seconds of the chalk scene.
#include <set>

#include "Classes/chalk/Choreography.h"
#include "Classes/menus/level_screen.h"
#include "tests/Classes/chalk/ChalkTest.h"

using namespace engine;
using namespace testing;

namespace {

// Follows a picture from its opening to the moment its first stroke can be traced: the voices, the
// preview, the pinch hint, the numbered markers and the hint dot that takes their place. Each test
// opens a picture, lets time pass with wait, and reads the sprites and the recorded calls at
// chosen moments. The waits within a test add up, so changing one shifts the later checks. Several
// tests open picture after picture and compare each with tables of exceptions. The last test needs
// no scene and checks how table entries are copied into a fixed room.
class ChalkOpening : public ChalkTest {
protected:
    // strokeEnds has one index into the outline per stroke, counted from 0, while strokes count
    // from 1. A stroke starts where the one before it ended, so stroke 3 reads strokeEnds()[1];
    // stroke 1 has no predecessor and starts at point 0.
    Point startOf(int stroke) const {
        return chalk().outline().at(stroke == 1 ? 0 : chalk().strokeEnds()[stroke - 2]);
    }
};

TEST_F(ChalkOpening, SpeaksThenShowsTheHintThenTakesTraces) {
    record.platformCalls.clear();
    newSounds();
    // Set beforehand so that the check below proves that opening the scene clears it.
    Select_level_page = true;
    open<Chalk_Effect>(1);
    EXPECT_THAT(record.platformCalls, ElementsAre("mainScreenFalse", "sendScreen Pibblo_Chalk_Effect",
                                                  "mainScreenFalse", "multitouchon"));
    EXPECT_EQ(which_level, kChalkLevel);
    EXPECT_TRUE(Chalk_Levles_open && !Select_level_page);

    wait(2.9);
    EXPECT_THAT(newSounds(), ElementsAre("pibblovane.mp3"));
    wait(0.5);
    EXPECT_THAT(newSounds(), ElementsAre("let's draw on the lines .mp3"));
    // At 3.4 s the preview is still there and the hint is not; 0.2 s later they have changed
    // places.
    EXPECT_TRUE(onBoard(preview().position()));
    EXPECT_FALSE(onBoard(chalk().hintInWindow()));
    wait(0.2);
    EXPECT_FALSE(onBoard(preview().position()));
    EXPECT_TRUE(onBoard(chalk().hintInWindow()));

    wait(1.8);
    // This is 5.4 s after the opening. A complete trace still counts for nothing and the current
    // stroke stays 1.
    follow(stroke());
    up({});
    EXPECT_EQ(chalk().currentStroke(), 1);
    finishStrokes(1);
}

TEST_F(ChalkOpening, TheBackKeySilencesTheVoiceAndLeaves) {
    open<Chalk_Effect>(1);
    wait(1);
    // Without this the check after the back key would also pass if the voice had not been playing
    // at all.
    ASSERT_THAT(record.effectsNotStopped, Contains(Pair(_, "pibblovane.mp3")));
    director().input().dispatchBackKey();
    wait(0.1);
    EXPECT_THAT(record.effectsNotStopped, Not(Contains(Pair(_, "pibblovane.mp3"))));
    EXPECT_TRUE(showing<level_screen>());
}

TEST_F(ChalkOpening, ThePinchHintShowsOnceForEachPicture) {
    open<Chalk_Effect>(4);
    // The reference is taken once because the same sprite changes its texture as the hint runs.
    const Sprite& hand = sprite("Pinchin.png");
    wait(1);
    EXPECT_EQ(hand.scale(), Scale(1));
    // The four pictures are checked at 1.0, 2.4, 3.8 and 5.2 s, and at 6.6 s the hand has left the
    // board.
    for (const char* picture : {"Pinchin.png", "PinchOut.png", "Pinchin.png", "PinchOut.png"}) {
        EXPECT_EQ(hand.texture()->name(), picture);
        EXPECT_TRUE(onBoard(hand.position())) << picture;
        wait(1.4);
    }
    EXPECT_FALSE(onBoard(hand.position()));

    // Picture 4 has had its hint above, so on reopening the hand stays at scale 0. Picture 5 is
    // opened for the first time here and still gets its own.
    for (const auto& [picture, scale] : {std::pair{4, 0.0f}, {5, 1.0f}}) {
        open<Chalk_Effect>(picture);
        wait(1);
        EXPECT_EQ(sprite("Pinchin.png").scale(), Scale(scale)) << "picture " << picture;
    }
}

TEST_F(ChalkOpening, ThePreviewGrowsInItsPlace) {
    const std::tuple<int, Point, float> kPreviews[] = {
        {1, {517, 384}, 1},         {3, {426.07f, 438.8f}, 1},   {4, {482.98f, 406.86f}, 1},
        {5, {526.92f, 421.86f}, 1}, {11, {526.92f, 421.86f}, 1}, {12, {517, 384}, 1},
        {25, {450, 384}, 0.8f},     {26, {526.92f, 421.86f}, 1},
    };
    for (const auto& [picture, place, scale] : kPreviews) {
        SCOPED_TRACE(picture);
        open<Chalk_Effect>(picture);
        // The preview starts at scale 0 and has its full size by 1.1 s; for picture 25 that is
        // 0.8, not 1.
        EXPECT_EQ(preview().scale(), Scale(0));
        wait(1.1);
        EXPECT_EQ(preview().scale(), Scale(scale));
        EXPECT_EQ(preview().position(), place);
    }
}

TEST_F(ChalkOpening, EveryPictureLandsItsMarkersAndClearsThemForTheHint) {
    // Maps a picture to its last flying marker. In picture 20 markers 1 to 5 set out and the rest
    // stay at kParkedLow.
    const std::map<int, int> kFewerFly = {{2, 11}, {9, 18}, {15, 7}, {19, 13}, {20, 5}, {23, 14}};
    const std::set kHideMarker6 = {1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 26, 28};
    const std::set kHideMarker16 = {3, 5, 8, 10};
    const std::set kEnterFromRight = {2, 21, 22, 23, 24, 25, 27, 29, 30, 31};
    const std::map<int, Point> kOwnHints = {{2, {512.97f, 574.58f}},
                                            {15, {297.34f, 417.88f}},
                                            {16, {398.19f, 456.8f}},
                                            {17, {488.01f, 181.26f}},
                                            {22, {301.23f, 471.79f}}};

    for (int picture = 1; picture <= kPictureCount; ++picture) {
        SCOPED_TRACE(picture);
        open<Chalk_Effect>(picture);
        const auto markers = dots();
        const int count = static_cast<int>(pictureData(picture).revealPositions.size());
        // The extra sprite at the end is the hint dot, which is why markers.back() is checked
        // separately below.
        ASSERT_EQ(std::ssize(markers), count + 1);
        const int flying = kFewerFly.contains(picture) ? kFewerFly.at(picture) : count;

        wait(1.05);
        // Marker 5 is still waiting at the right edge, x 1300, in these pictures only. It flies in
        // every picture of kFewerFly too, whose smallest limit is 5.
        EXPECT_EQ(markers[4]->position().x == 1300, kEnterFromRight.contains(picture));
        wait(2.4);
        for (int number = 1; number <= count; ++number) {
            const Sprite& marker = *markers[number - 1];
            // Hiding and flying are separate: marker 6 of picture 1 leaves its parking place like
            // its neighbours but is not visible.
            const bool hides = (number == 6 && kHideMarker6.contains(picture)) ||
                               (number == 16 && kHideMarker16.contains(picture));
            EXPECT_EQ(marker.visible(), !hides) << "marker " << number;
            EXPECT_EQ(marker.position() != kParkedLow, number <= flying) << "marker " << number;
        }

        // The markers are checked in place at 3.45 s and must be off the board at 3.65 s, when the
        // hint dot has its position.
        wait(0.2);
        for (int number = 1; number <= count; ++number)
            EXPECT_FALSE(onBoard(markers[number - 1]->position()));
        EXPECT_EQ(markers.back()->position(),
                  kOwnHints.contains(picture) ? kOwnHints.at(picture) : startOf(picture == 31 ? 2 : 1));
    }
    EXPECT_THAT(record.errors, IsEmpty());
}

TEST_F(ChalkOpening, MarkersLandOnTheirStrokeOrTheNextOrAPlaceOfTheirOwn) {
    const std::set kOneStrokeAhead = {1, 3, 4, 5, 6, 7, 8, 10, 26};
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        for (int marker = 1; marker <= flyingMarkers(picture); ++marker) {
            // The flag is added as 0 or 1. Marker 1 of picture 1 flies to stroke 2, while in
            // picture 23 markers 1 to 4 keep their own number and those from 5 on aim one further.
            const bool ahead = kOneStrokeAhead.contains(picture) || (picture == 23 && marker >= 5);
            EXPECT_EQ(markerFlight(picture, marker).stroke, marker + ahead) << picture << '/' << marker;
        }
    }

    const auto landed = [this](int picture, int marker) {
        open<Chalk_Effect>(picture);
        // Late enough for the markers to have landed and early enough that they have not been
        // cleared away.
        wait(3.4);
        return dots()[marker - 1]->position();
    };
    // Marker 1 aims at stroke 2, so its place is the outline point at the end entry of stroke 1.
    EXPECT_THAT(landed(1, 1), IsNear(design(pictureData(1).outline[pictureData(1).strokeEnds[0]]), 0.05));
    EXPECT_FALSE(onBoard(landed(1, 7)));
    // Picture 2's entries are its strokes' last points, not their successors' first.
    EXPECT_THAT(landed(2, 2), IsNear(design(pictureData(2).outline[pictureData(2).strokeEnds[0] + 1]), 0.05));
    EXPECT_THAT(landed(2, 3), IsNear(Point{533.89f, 578.55f}, 0.05));
    EXPECT_THAT(landed(16, 6), IsNear(Point{-364.3f, -237.19f}, 0.05));
}

TEST_F(ChalkOpening, MarkersSetOutOnTheirBeat) {
    // Picture, marker and delay in seconds. The beat is often a tenth per marker, as with 0.6 for
    // marker 7 of picture 1, but not throughout: marker 23 of picture 3 starts at 2.0, and in
    // picture 28 marker 15 leaves before marker 11.
    const std::tuple<int, int, double> kStarts[] = {
        {1, 1, 0},     {1, 7, 0.6},   {3, 20, 1.9},  {3, 23, 2.0},  {9, 1, 0.1},   {9, 18, 1.8},
        {12, 10, 0.7}, {13, 9, 0.7},  {16, 14, 1.0}, {17, 15, 0.9}, {17, 19, 1.0}, {18, 15, 0.9},
        {18, 22, 1.0}, {19, 13, 1.0}, {22, 14, 1.0}, {23, 14, 1.0}, {24, 13, 1.0}, {26, 13, 1.2},
        {28, 11, 0.7}, {28, 15, 0.3}, {28, 16, 0.4}, {30, 23, 1.0},
    };
    for (const auto& [picture, marker, start] : kStarts)
        EXPECT_NEAR(markerFlight(picture, marker).delay, start, 1e-9) << picture << '/' << marker;

    open<Chalk_Effect>(22);
    wait(1.95);
    const Sprite& waiting = *dots()[11];
    // Marker 12 already waits at the right edge, level with the start of its stroke, while marker
    // 11 is still parked. By 2.55 s marker 12 has flown in.
    EXPECT_EQ(waiting.position(), (Point{1300, startOf(12).y}));
    EXPECT_EQ(dots()[10]->position(), kParkedLow);
    wait(0.6);
    EXPECT_THAT(waiting.position(), IsNear(startOf(12), 0.05));
}

TEST_F(ChalkOpening, ANumberThatIsNoPictureLeavesAnEmptyBoard) {
    for (const int number : {0, 32}) {
        openAndWait(number);
        // The drag makes sure that touches are also handled when the outline has no points.
        child->drag({{300, 300}, {400, 400}});
        EXPECT_EQ(chalk().outline().count(), 0);
        EXPECT_FALSE(onBoard(chalk().hintInWindow()));
    }
}

TEST(PictureTables, ATableLongerThanItsRoomIsCutAtTheRoom) {
    std::array<int, 3> room{};
    EXPECT_TRUE(copyWhatFits(std::array{1, 2, 3}, room));
    EXPECT_EQ(room, (std::array{1, 2, 3}));
    // Four entries meet a room of three: the first three are stored, each passed through the
    // function, 7 is dropped and the result is false. A table that fills the room exactly, as
    // above, still counts as fitting.
    EXPECT_FALSE(copyWhatFits(std::array{4, 5, 6, 7}, room, [](int entry) { return -entry; }));
    EXPECT_EQ(room, (std::array{-4, -5, -6}));
}

}  // namespace
