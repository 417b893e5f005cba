// The chalk scene's settings corner, the saved picture and the popup.
#include "Classes/menus/level_screen.h"
#include "tests/Classes/chalk/ChalkTest.h"
#include "tests/engine/Damage.h"

using namespace engine;
using namespace testing;

namespace {

// Checks the settings items of the chalk scene, the picture saved after the last stroke and the
// popup that follows it. Each test begins with picture 1 open and past its opening, then taps the
// items where they are drawn, so hidden, moving or disabled items are tried as a finger would meet
// them. Finishing the seventh stroke saves the picture, and the popup follows about a second and a
// half later. The sound test opens the scene again to see what outlives it.
constexpr const char* kCaptured = "Image Captured Successfully";

class ChalkSettings : public ChalkTest {
protected:
    ChalkSettings() { openAndWait(1); }

    // The lookup goes by the current picture name, so the sound item has to be asked for as on or
    // off according to its state. The cast throws if the sprite is not a menu item.
    static MenuItem& item(const std::string& picture) { return dynamic_cast<MenuItem&>(sprite(picture)); }
    void tapOn(const Node& node) { tap(centreInWindow(node)); }

    // The gear toggles, so this opens the items only when they are folded in.
    void foldOut() {
        tapOn(gear());
        wait(1.4);
    }
};

TEST_F(ChalkSettings, TheFoldOutTakesTapsOnlyOnceItIsOpenAndLeadsToTheLevels) {
    const MenuItem& levels = item("setting_menu.png");
    newSounds();
    tapOn(gear());
    EXPECT_THAT(newSounds(), ElementsAre("other button.mp3"));
    // At 1.1 s the items are still under way and the tap on the levels item is ignored; at 1.4 s
    // they rest in their places.
    wait(1.1);
    tapOn(levels);
    wait(0.3);
    ASSERT_TRUE(showing<Chalk_Effect>());
    EXPECT_THAT(levels.position(), IsNear(Point{56, 600}, 0.01));
    EXPECT_THAT(item("setting_sound-on.png").position(), IsNear(Point{56, 500}, 0.01));

    tapOn(gear());
    // Closing disables the items at once, but they are hidden only after sliding back to the gear.
    EXPECT_FALSE(levels.enabled());
    wait(1.4);
    EXPECT_FALSE(levels.visible());
    EXPECT_THAT(levels.position(), IsNear(gear().position(), 0.01));

    foldOut();
    tapOn(levels);
    wait(0.1);
    EXPECT_TRUE(showing<level_screen>());
}

TEST_F(ChalkSettings, QuickTapsLeaveTheItemsInTheirPlaces) {
    // All five taps fall within 0.6 s, while the first slide is still running. The items must
    // nevertheless end at exactly 600 and 500.
    for (int taps = 0; taps < 5; ++taps) {
        tapOn(gear());
        wait(0.15);
    }
    wait(1.4);
    EXPECT_THAT(item("setting_menu.png").position(), IsNear(Point{56, 600}, 0.01));
    EXPECT_THAT(item("setting_sound-on.png").position(), IsNear(Point{56, 500}, 0.01));
    EXPECT_TRUE(item("setting_menu.png").visible() && item("setting_menu.png").enabled());
}

TEST_F(ChalkSettings, TheItemsHideDuringATraceAndComeBackAsTheyWere) {
    // The folded case comes first because the second pass unfolds the items in the same scene.
    for (const bool unfolded : {false, true}) {
        if (unfolded) foldOut();
        follow(firstHalf());
        EXPECT_FALSE(gear().visible() || item("setting_menu.png").visible());
        // Only half the stroke was traced, so the lift abandons it and the items return without a
        // new stroke beginning.
        up({});
        EXPECT_TRUE(gear().visible());
        EXPECT_EQ(item("setting_menu.png").visible(), unfolded);
    }
}

TEST_F(ChalkSettings, TheSoundSwitchGovernsOnlyTheMusicAndOutlastsTheScene) {
    foldOut();
    newSounds();
    tapOn(item("setting_sound-on.png"));
    EXPECT_THAT(newSounds(), ElementsAre("other button.mp3"));
    EXPECT_EQ(record.musicVolume, 0);
    EXPECT_EQ(record.effectsVolume, 1);
    EXPECT_THAT(sprites("setting_sound-off.png"), SizeIs(1));

    openAndWait(1);
    foldOut();
    EXPECT_EQ(record.musicVolume, 0);
    newSounds();
    tapOn(item("setting_sound-off.png"));
    // Switching the music on plays two clips, where switching it off played one.
    EXPECT_THAT(newSounds(), ElementsAre("other button.mp3", "OTHER BUTTON.mp3"));
    EXPECT_FLOAT_EQ(record.musicVolume, 0.2f);
}

// It has no size, so no finger can reach it.
TEST_F(ChalkSettings, TheShareItemSavesThePictureWithoutTheItemsAndRestsThemBriefly) {
    foldOut();
    item("setting_share.png").activate();
    // The gear is on the screen but not in the saved picture, so the two must differ around it.
    EXPECT_GT(changedAround(centreInWindow(gear()), savedPicture().value(), game->shot()), 500);
    EXPECT_FALSE(item("setting_setting.png").enabled());
    wait(0.25);
    EXPECT_TRUE(item("setting_setting.png").enabled());
}

TEST_F(ChalkSettings, TheLastStrokeSavesThePictureUprightAndWithoutTheItems) {
    const Point corner = centreInWindow(gear());
    foldOut();
    finishStrokes(6);
    EXPECT_FALSE(savedPicture());
    finishStrokes(1);
    EXPECT_EQ(logged(kCaptured), 1);

    const auto saved = savedPicture();
    ASSERT_TRUE(saved);
    EXPECT_GT(changedAround(corner, *saved, game->shot()), 500);
    // With the items hidden on the screen too, both images should match pixel for pixel. A picture
    // saved upside down would fail here.
    gear().parent()->setVisible(false);
    const Image shown = game->shot();
    ASSERT_EQ(saved->pixels.size(), shown.pixels.size());
    int unlike = 0;
    for (std::size_t index = 0; index < shown.pixels.size(); ++index) {
        const Color colour = saved->pixels[index];
        // Each pixel must be opaque and its green within 2 of the screen's; mismatches are counted
        // so that a failure gives one number.
        unlike += colour.alpha != 255 || std::abs(colour.green - shown.pixels[index].green) > 2;
    }
    EXPECT_EQ(unlike, 0);
}

TEST_F(ChalkSettings, ThePopupComesAfterAPauseAndTheItemsGoForGood) {
    finishStrokes(7);
    EXPECT_FALSE(child->strokesLeft());
    wait(1.4);
    EXPECT_FALSE(game->popup());
    // The finger stays down from 1.4 to 1.6 s, which shows that a touch does not hold the popup
    // back.
    down({500, 100});
    wait(0.2);
    EXPECT_TRUE(game->popup());
    up({500, 100});
    EXPECT_FALSE(onBoard(centreInWindow(gear())));
    EXPECT_THAT(record.errors, IsEmpty());
}

TEST_F(ChalkSettings, AFailedCaptureSaysWhyKeepsTheEarlierFileAndStillShowsThePopup) {
    // Gives the failed capture something to destroy: the old contents must still be there
    // afterwards.
    ASSERT_TRUE(files().save("Image_Save.png", "earlier"));
    {
        // A full disk stops even a user who may write anywhere.
        const FullDisk full(SIG_IGN);
        finishStrokes(7);
        wait(1.6);
    }
    EXPECT_EQ(logged(kCaptured), 0);
    EXPECT_THAT(record.errors, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(readFile(data.path() / "Image_Save.png"), "earlier");
    EXPECT_TRUE(game->popup());
}

}  // namespace
