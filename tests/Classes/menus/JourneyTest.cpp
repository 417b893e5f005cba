// The whole way through the game, by finger alone.
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "tests/Classes/menus/MenusTest.h"

namespace {

// Plays one long session by touch: language, a chalk picture, then a coloured one painted twice,
// and back to the title. Each tap is followed by a wait long enough for the next screen to listen,
// so the waits must grow with any animation they cover.
class Journey : public MenusTest {
protected:
    static constexpr Point kGerman{710, 640};
    static constexpr Point kReplayButton{412, 270}, kMenuButton{612, 270};

    void tapAndWait(Point at, double seconds) {
        tap(at);
        wait(seconds);
    }
    void paintPicture() {
        for (int stage = 1; stage <= kStageCount; ++stage) child->paintStage();
        wait(3);
    }
};

TEST_F(Journey, FromLaunchThroughBothModesAndBackToTheTitle) {
    wait(9);
    tapAndWait(kLanguageIcon, 1);
    tapAndWait(kGerman, 7);
    tapAndWait(kPlay, 4);

    tapAndWait(kChalkBoard, 16);
    tapAndWait(kNextArrow, 2.5);
    tapAndWait(kSlots[2], 12);
    ASSERT_TRUE(showing<Chalk_Effect>());
    // The next arrow led to the page from 7, and slot 2 makes 7 + 2 = 9.
    EXPECT_EQ(object_check, 9);
    child->tracePicture(5);
    wait(4);
    EXPECT_EQ(sprites("Super, geschafft!").size(), 1u);
    tapAndWait(kMenuButton, 3);
    expectPageFrom(7);

    tapAndWait(kBackButton, 2.5);
    tapAndWait(kColouringBoard, 16);
    for (const float across : {-200, -200, 200}) {
        swipe(across);
        wait(2.5);
    }
    tapAndWait(kSlots[4], 5);
    ASSERT_TRUE(showing<drawing_main>());
    // The swipes lead from page 1 to 7, 13 and back to 7, and slot 4 gives 11.
    EXPECT_EQ(object_check, 11);
    paintPicture();
    tapAndWait(kReplayButton, 3);
    ASSERT_EQ(game->popup(), nullptr);
    paintPicture();
    // One chalk picture and two coloured ones.
    EXPECT_EQ(logged("Image Captured Successfully"), 3);

    tapAndWait(kMenuButton, 1);
    tapAndWait(kBackButton, 1);
    tap(kBackButton);
    EXPECT_EQ(sprites("German_Pibblovane.png").size(), 1u);
    EXPECT_THAT(record.errors, testing::IsEmpty());
}

}  // namespace
