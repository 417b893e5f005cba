// The title's timeline and its buttons.
#include "Classes/Bridge.h"
#include "tests/Classes/menus/MenusTest.h"

using namespace engine;
using namespace testing;

namespace {

class Title : public MenusTest {
protected:
    static constexpr Point kSoundSwitch{750, 260}, kSecondWord{585, 660}, kFourthWord{525, 446};

    // The words are bars that fill up; if the picture belongs to another kind of sprite, the cast
    // to a reference throws.
    static ProgressTimer& word(int index, const char* languageName = "English") {
        return dynamic_cast<ProgressTimer&>(sprite(formatted("%s_%s.png", languageName, kTitleWords[index])));
    }
};

TEST_F(Title, TheBrushPaintsOneWordEachSecondAndGoesHome) {
    record.platformCalls.clear();
    open<new_main_screen>();
    EXPECT_EQ(logged("music Tandrel_Screen 1.mp3"), 1);
    EXPECT_THAT(record.platformCalls, ElementsAre("sendScreen Pibblo_new_main_screen", "showMore",
                                                  "mainScreenTrue", "call_multilang 10"));
    const Sprite& brush = sprite("Main_brush-2.png");
    // With the loop's first second this makes 1.8 seconds, the middle of the first word: word n is
    // painted from about 1.3 + n to 2.3 + n seconds, so each check falls near 50 percent.
    wait(0.8);
    for (int painted = 0; painted < 5; ++painted) {
        SCOPED_TRACE(painted);
        wait(1);
        // A count set against a bool: 0 on the first round and exactly 1 on the later ones, so the
        // title is spoken once.
        EXPECT_EQ(played("Pibblovane.mp3"), painted > 0);
        EXPECT_TRUE(word(painted).boundingBox().contains(brush.position()));
        EXPECT_NEAR(word(painted).percentage(), 50, 10);
        for (int other = 0; other < 5; ++other) {
            if (other == painted) continue;
            EXPECT_EQ(word(other).percentage(), other < painted ? 100 : 0);
        }
    }
    wait(1);
    EXPECT_EQ(word(4).percentage(), 100);
    EXPECT_THAT(brush.position(), IsNear(Point{1090, 200}, 0.1));
    EXPECT_EQ(brush.anchor(), (Point{0.5f, 0}));
}

TEST_F(Title, EveryLanguageHasFiveWordsThatDoNotOverlapAndAnUnknownOneIsEnglish) {
    // -1 and 11 lie just outside the table of names and must show the English words.
    for (int index = -1; index <= 11; ++index) {
        const char* name = index >= 0 && index <= 10 ? kLanguageNames[index] : "English";
        LanguageID = index;
        open<new_main_screen>();
        for (int upper = 0; upper < 4; ++upper) {
            EXPECT_GE(word(upper, name).boundingBox().bottom(), word(upper + 1, name).boundingBox().top())
                << name << ' ' << upper;
        }
    }
    EXPECT_THAT(record.errors, IsEmpty());
}

TEST_F(Title, PlayIsDeafForSevenSecondsThenBurstsAndLeadsToTheBoards) {
    open<new_main_screen>();
    // The first tap falls at 6.9 seconds and must leave no trace; the next two come at 7.0, and
    // only one of them may count, hence the single click and burst below.
    settle(6.9);
    tap(kPlay);
    wait(0.1);
    tap(kPlay);
    tap(kPlay);
    EXPECT_THAT(burstsOver(game->screen()), IsEmpty());
    wait(0.95);
    EXPECT_THAT(record.log, ElementsAre("sound other button.mp3", "sound particle3.mp3"));
    EXPECT_THAT(burstsOver(game->screen()), ElementsAre(IsNear(kPlay, 0.1)));
    wait(0.05);
    EXPECT_TRUE(showing<level_screen>());
    EXPECT_TRUE(Select_level_page);
}

TEST_F(Title, ATapSpeaksTheTitleButNotOverItselfUnlessTheMusicIsOff) {
    openTitle();
    // Gives the count since the title opened, 0.3 seconds after the tap, so a tap that follows at
    // once falls within the speech of the one before.
    const auto timesSpokenAfterTapOn = [this](Point at) {
        tap(at);
        wait(0.3);
        return played("Pibblovane.mp3");
    };
    EXPECT_EQ(timesSpokenAfterTapOn(kFourthWord), 1);
    EXPECT_EQ(timesSpokenAfterTapOn(kSecondWord), 1);
    wait(3);
    EXPECT_EQ(timesSpokenAfterTapOn(kFourthWord), 2);
    sound_on = false;
    // With sound_on false the two words part ways: the fourth still keeps quiet so soon after the
    // last speech, while the second starts it anew.
    EXPECT_EQ(timesSpokenAfterTapOn(kFourthWord), 2);
    EXPECT_EQ(timesSpokenAfterTapOn(kSecondWord), 3);
}

TEST_F(Title, ATappedPencilStretchesWithItsNeighboursButTheHangingOneAlone) {
    openTitle();
    const auto longest = [](const char* picture) { return sprite(picture).scale().y; };
    tap({800, 750});
    wait(0.5);
    EXPECT_EQ(played("tap button.mp3"), 1);
    // Of the sprites with this picture the last is the one tapped at the top edge; pencil 2 must
    // stay as it was.
    EXPECT_FLOAT_EQ(sprites("Main_pencil-3.png").back()->scale().y, 1.2f);
    EXPECT_EQ(longest("Main_pencil-2.png"), 1);
    tap({20, 420});
    wait(0.7);
    EXPECT_GT(longest("Main_pencil-1.png"), 1.1);
    EXPECT_GT(longest("Main_pencil-3.png"), 1.1);
    wait(0.5);
    EXPECT_FLOAT_EQ(longest("Main_pencil-3.png"), 1);
}

TEST_F(Title, TheSoundSwitchGovernsOnlyTheMusicAndOutlastsTheScreen) {
    openTitle();
    tap(kSoundSwitch);
    EXPECT_THAT(record.effectsNotStopped, ElementsAre(Pair(_, "other button.mp3")));
    wait(1.4);
    tap(kSoundSwitch);
    EXPECT_EQ(record.musicVolume, 0);
    EXPECT_EQ(record.effectsVolume, 1);

    // A new title hears nothing from the old one, so the volume and the picture must come from
    // state kept outside the screen.
    openTitle();
    EXPECT_EQ(record.musicVolume, 0);
    EXPECT_THAT(sprites("Main_sound-off.png"), SizeIs(1));
    tap(kSoundSwitch);
    EXPECT_FLOAT_EQ(record.musicVolume, 0.2f);
    EXPECT_THAT(sprites("Main_sound-on.png"), SizeIs(1));
}

TEST_F(Title, TheBackKeyStaysOnTheTitle) {
    openTitle();
    director().backKey();
    EXPECT_TRUE(showing<new_main_screen>());
    EXPECT_THAT(record.platformCalls, ElementsAre("getInstance"));
    EXPECT_THAT(record.log, ElementsAre("Back Key Click"));
}

TEST_F(Title, MakesRoomForABannerAtEitherEdgeAndItsButtonsMoveAlong) {
    // Either way the screen shrinks to half its height, 384 of 768, and the sign picks the half: a
    // button at y 200 goes to 484 or to 100, with its x unchanged.
    for (const auto& [report, bottom] : {std::pair{"50", 384.0f}, {"-50", 0.0f}}) {
        openTitle();
        noteBannerRoom(report);
        wait(0.6);
        EXPECT_EQ(logged("My Scaleing Done 0.500000"), 1);
        EXPECT_FLOAT_EQ(game->screen().boundingBox().bottom(), bottom);
        EXPECT_FLOAT_EQ(game->screen().boundingBox().top(), bottom + 384);
        tap({kPlay.x, bottom + kPlay.y / 2});
        wait(1);
        EXPECT_TRUE(showing<level_screen>()) << report;
    }
}

}  // namespace
