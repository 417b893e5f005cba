// The stroke recorder.
#include "Classes/authoring/DrawingRND.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kSeparator(44, '=');

class StrokeRecorder : public GameTest {
protected:
    StrokeRecorder() { open<DrawingRND>(); }

    // Red paint has little green in it, so a low green value tells a stroke from the bright bare
    // board.
    bool redAt(Point at) const { return pixel(game->shot(), at).green < 30; }
};

TEST_F(StrokeRecorder, KeepsTheFirstStrokeAndWipesLaterOnes) {
    EXPECT_THAT(record.platformCalls, Contains("sendScreen Pibblo_DrawingRND"));
    record.log.clear();
    child->drag({{200, 600}, {402.2f, 600}});
    EXPECT_THAT(record.log, ElementsAre(kSeparator, "ccp(POSX*402,POSY*600)", kSeparator));

    // Twice, because a wipe must leave the brush ready to paint again.
    for (int stroke = 0; stroke < 2; ++stroke) {
        record.log.clear();
        // The move of 100.5 units is logged as 101 points. Lifting wipes this stroke, while the
        // first one, at height 600, stays.
        down({200, 200});
        move({300.5f, 200});
        EXPECT_TRUE(redAt({250, 200}));
        up({5, 200});
        EXPECT_FALSE(redAt({250, 200}));
        EXPECT_TRUE(redAt({300, 600}));
        EXPECT_THAT(record.log, ElementsAre("Points Size is=101", "Points Size is=0", kSeparator,
                                            "ccp(POSX* 5,POSY*200)", kSeparator));
    }
}

TEST_F(StrokeRecorder, AMoveOfLengthZeroLaysOneStampUnderTheFinger) {
    const Point at{500, 300};
    tap(at);
    // Read after the tap, so that anything the tap itself left is part of the comparison.
    const Color bare = pixel(game->shot(), at);
    down(at);
    move(at);
    // A single stamp need not reach full red, so a drop in green of more than 50 is enough.
    EXPECT_LT(pixel(game->shot(), at).green, bare.green - 50);
    up(at);
    EXPECT_EQ(logged("Points Size is=1"), 1);
}

}  // namespace
