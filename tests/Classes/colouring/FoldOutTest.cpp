// The colouring scene's settings corner and its next-stage button.
#include "Classes/menus/level_screen.h"
#include "tests/Classes/colouring/ColouringTest.h"

using namespace engine;
using namespace testing;

namespace {

// Checks how the settings items of the colouring scene slide out and in, and how the next-stage
// button below them makes room and takes its taps. Each test starts after the greeting and touches
// fixed places of the window, then reads sprites, stage number, paint and sounds. The order of
// touches matters: once used, the next-stage button stays hidden until the paper is touched. While
// the items slide, other touches are ignored.
class FoldOut : public ColouringTest {
protected:
    static constexpr Point kMenu{100, 600}, kSound{100, 500}, kNextStageWhenOpen{100, 400};

    FoldOut() { start(); }

    void toggle() {
        tap(kSettings);
        wait(1.5);
    }
};

TEST_F(FoldOut, OpensAndClosesAndIsDeafOnTheWay) {
    tap(kSettings);
    wait(0.6);
    tap(kSettings);
    // Neither the second tap nor this stroke counts, which leaves one sound and no paint. With the
    // half second waited inside the stroke, the slide has had 1.5 s by the checks below.
    strokeThrough(kPaper);
    EXPECT_THAT(takeSounds(), ElementsAre("other button.mp3"));
    EXPECT_EQ(paintAt(markOf(kPaper)), kTransparent);
    wait(0.4);
    EXPECT_THAT(sprite("setting_menu.png").position(), IsNear(kMenu, 0.1));
    EXPECT_THAT(sprite("setting_sound-on.png").position(), IsNear(kSound, 0.1));
    EXPECT_THAT(nextStageButton().position(), IsNear(kNextStageWhenOpen, 0.1));

    strokeThrough(kPaper);
    EXPECT_TRUE(sprite("setting_menu.png").visible());
    tap(kNextStageWhenOpen);
    // The picture starts at stage 2, so this is one step.
    EXPECT_EQ(stage(), 3);

    toggle();
    EXPECT_FALSE(sprite("setting_menu.png").visible());
    EXPECT_THAT(nextStageButton().position(), IsNear(kNextStage, 0.1));
    toggle();
    EXPECT_TRUE(sprite("setting_menu.png").visible());
    EXPECT_FALSE(nextStageButton().visible()) << "only a touch on the paper brings it back";
}

TEST_F(FoldOut, ATapAsTheItemsArriveLetsEachSlideRunItsCourse) {
    const Sprite& sound = sprite("setting_sound-on.png");
    toggle();
    tap(kSettings);
    wait(1.25);
    // This tap comes 1.25 s into the closing and is accepted, yet the item first reaches the
    // settings button and only then sets out again.
    tap(kSettings);
    wait(0.2);
    EXPECT_THAT(sound.position(), IsNear(kSettings, 0.1)) << "the closing ends before the opening sets off";
    wait(1.2);
    EXPECT_THAT(sound.position(), IsNear(kSound, 0.1));
}

TEST_F(FoldOut, TheNextStageButtonTakesNoTapsFromUnderTheSettingsButton) {
    // Touching the paper readies the next-stage button, so an unchanged stage shows that the
    // settings button alone took the tap.
    tap(kPaper);
    toggle();
    EXPECT_EQ(stage(), 2);
    EXPECT_THAT(sprite("setting_menu.png").position(), IsNear(kMenu, 0.1));
}

TEST_F(FoldOut, TheNextStageButtonWantsATouchOnThePaperBetweenTwoTaps) {
    advanceStages(1);
    slideKnobTo(950);
    down(kNextStage);
    EXPECT_EQ(stage(), 3);
    up(kNextStage);
    EXPECT_EQ(stage(), 3) << "this tap fell through to the paper";
    // The tap that fell through counted as the touch on the paper, so this one works.
    tap(kNextStage);
    EXPECT_EQ(stage(), 4);
}

TEST_F(FoldOut, AButtonThatAnotherFingersStrokeHasHiddenDoesNothing) {
    advanceStages(4);
    strokeThrough(kPaper);
    down(kNextStage, 1);
    // The second finger already holds the button when this stroke hides it; lifting that finger
    // must then not end the picture.
    down(kPaper);
    move({520, 400});
    up(kNextStage, 1);
    up({520, 400});
    takeSounds();
    wait(5);
    EXPECT_EQ(game->popup(), nullptr);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "the praise goes on";
}

TEST_F(FoldOut, TheSoundSwitchGovernsOnlyTheMusicAndOutlastsTheScene) {
    toggle();
    tap(kSound);
    EXPECT_EQ(record.musicVolume, 0);
    EXPECT_EQ(record.effectsVolume, 1);

    start();
    EXPECT_THAT(sprites("setting_sound-off.png"), SizeIs(1));
    toggle();
    takeSounds();
    tap(kSound);
    EXPECT_FLOAT_EQ(record.musicVolume, 0.2f);
    EXPECT_THAT(sprites("setting_sound-on.png"), SizeIs(1));
    EXPECT_THAT(takeSounds(), ElementsAre("other button.mp3", "OTHER BUTTON.mp3"));
}

TEST_F(FoldOut, TheMenuButtonLeavesWithoutSilencingAnything) {
    toggle();
    // The tap on the menu adds its own clip, so one more than before means that none was stopped.
    const auto playing = record.effectsNotStopped.size();
    tap(kMenu);
    EXPECT_TRUE(showing<level_screen>());
    EXPECT_THAT(record.effectsNotStopped, SizeIs(playing + 1));
}

TEST_F(FoldOut, ASliderLetGoWhileItOpensDoesNotTakeTheNextStroke) {
    // Finger 1 holds the slider when the items start to move and lifts while touches are ignored.
    // The slider must still let go, or the next stroke would move the knob instead of painting.
    down(kSlider, 1);
    tap(kSettings);
    up(kSlider, 1);
    wait(1.5);
    strokeThrough(kPaper);
    EXPECT_EQ(paintAt(markOf(kPaper)), kBlue);
}

}  // namespace
