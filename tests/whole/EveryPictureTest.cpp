// Every picture can be finished by an unsteady finger, in both modes, with all its assets.
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/Level_Completed.h"
#include "tests/support/GameTest.h"

namespace {

class EveryPicture : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The wait gives the popup time to appear. The capture must be logged exactly once, so a
    // second capture fails as surely as none.
    void expectFinished() {
        wait(2.5);
        EXPECT_NE(dynamic_cast<Level_Completed*>(game->popup()), nullptr);
        EXPECT_EQ(logged("Image Captured Successfully"), 1);
        EXPECT_THAT(record.errors, testing::IsEmpty());
    }

    // The finished board has chalk within a few units of `at`, where the empty one has none.
    static bool chalkAt(const engine::Image& finished, const engine::Image& empty, Point at) {
        // Grain can leave a single pixel bare, so one changed pixel among the five is enough.
        for (const Point beside : {Point{0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}}) {
            if (pixel(finished, at + beside) != pixel(empty, at + beside)) return true;
        }
        return false;
    }
};

TEST_P(EveryPicture, IsTracedAlongTheLineThatItShows) {
    const Chalk_Effect& chalk = open<Chalk_Effect>(GetParam());
    wait(5.5);
    const engine::Image empty = game->shot();

    int strokes = 0;
    int tries = 0;
    for (; child->strokesLeft(); ++strokes) {
        // Stroke and line are noted before the tracing, because a success may already bring up the
        // next stroke.
        const int stroke = chalk.currentStroke();
        const SimulatedChild::Path line = child->strokeInWindow();
        // The comma counts every try, the successful one too. Three failures pass the assertion; a
        // fourth ends the test.
        for (int tried = 1; ++tries, !child->traceStroke(); ++tried)
            ASSERT_LT(tried, 4) << "stroke " << stroke;

        const engine::Image board = game->shot();
        const auto onChalk = std::ranges::count_if(line, [&](Point at) { return chalkAt(board, empty, at); });
        // Whole-number arithmetic rounds down: of 25 points, 22 must lie on chalk.
        EXPECT_GE(onChalk, std::ssize(line) * 9 / 10) << "stroke " << stroke;
    }
    // Ten strokes allow 11 tries, but nine allow only 9.9, so below ten strokes no retry is
    // forgiven.
    EXPECT_LE(tries, strokes * 1.1);
    expectFinished();
}

TEST_P(EveryPicture, IsPaintedInFiveStages) {
    open<drawing_main>(GetParam());
    wait(3);
    for (int stage = 1; stage <= kStageCount; ++stage) child->paintStage();
    expectFinished();
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Picture, EveryPicture, testing::Range(1, kPictureCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
