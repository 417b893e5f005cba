// The language popup and the popup over a finished picture.
#include <set>

#include "Classes/Localisation.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/Level_Completed.h"
#include "tests/Classes/menus/MenusTest.h"

using namespace engine;
using namespace testing;

namespace {

class LanguagePopupTest : public MenusTest {
protected:
    static constexpr Point kClose{815, 715};

    // Opens the popup over the title or the boards and checks that this makes exactly two platform
    // calls, in this order. It has to return void, since ASSERT_NE returns from the function it
    // stands in.
    void openOver(bool title) {
        title ? openTitle() : openBoards();
        tap(kLanguageIcon);
        ASSERT_NE(game->popup(), nullptr);
        EXPECT_THAT(record.platformCalls, ElementsAre("hideMore", "mainScreenFalse"));
        settle(0);
    }
};

TEST_F(LanguagePopupTest, EachButtonRestartsTheTitleInItsLanguageForGood) {
    // In the order of kLanguageNames, from which the test takes the word it expects: the fifth
    // button, {510, 490}, has to bring the fifth name.
    constexpr Point kButtons[] = {{310, 640}, {510, 640}, {710, 640}, {310, 490}, {510, 490}, {710, 490},
                                  {310, 320}, {510, 320}, {710, 320}, {310, 170}, {510, 170}};
    // index moves on inside the check of the platform calls, so what needs this round's value,
    // such as firstWord, is worked out before that.
    for (int index = 0; const Point button : kButtons) {
        SCOPED_TRACE(index);
        const std::string firstWord = formatted("%s_Come.png", kLanguageNames[index]);
        openOver(index % 2 == 0);
        tap(button);
        EXPECT_THAT(sprites(firstWord), SizeIs(1));
        EXPECT_EQ(game->popup(), nullptr);
        // One of the two calls comes from the title, which reports its language as it opens; the
        // other belongs to the choice itself.
        EXPECT_THAT(record.platformCalls, Contains(formatted("call_multilang %d", index++)).Times(2));
        launch();
        wait(2);
        EXPECT_THAT(sprites(firstWord), SizeIs(1));
    }
}

TEST_F(LanguagePopupTest, ShieldsItsScreenUntilItIsClosedEitherWay) {
    for (const bool title : {true, false}) {
        for (const bool byBackKey : {true, false}) {
            SCOPED_TRACE(Message() << "title " << title << ", back key " << byBackKey);
            openOver(title);
            const Node* screen = &game->screen();
            // Points where the screens below have something to tap; {20, 420}, for one, is a
            // pencil on the title.
            for (const Point under : {kBackButton, kLanguageIcon, Point{20, 420}, {690, 405}, {510, 245}})
                tap(under);
            EXPECT_THAT(record.log, IsEmpty());

            byBackKey ? director().backKey() : tap(kClose);
            EXPECT_EQ(&game->screen(), screen);
            EXPECT_EQ(game->popup(), nullptr);
            EXPECT_EQ(record.platformCalls.size(), byBackKey ? 2u : 3u);
            EXPECT_THAT(record.platformCalls,
                        IsSupersetOf({title ? "mainScreenTrue" : "mainScreenFalse", "showMore"}));
            // From the boards this key leads to the title, and on the title it changes nothing, so
            // one check serves both.
            director().backKey();
            EXPECT_TRUE(showing<new_main_screen>());
        }
    }
}

TEST_F(LanguagePopupTest, IsForgottenWhenItGoesWithItsScene) {
    openColouringGrid(1);
    // This finger is on a slot before the popup opens, so the shield doesn't stop its lift, which
    // opens the picture with the popup still up.
    down(kSlots[1], 1);
    tap(kLanguageIcon);
    up(kSlots[1], 1);
    ASSERT_NE(game->popup(), nullptr);
    wait(2);
    ASSERT_TRUE(showing<drawing_main>());
    // The popup went without being closed, so its going has to reset these two; otherwise the flag
    // and the pointer would outlive the scene.
    ASSERT_EQ(isopen_multi_lang, kLanguagePopupClosed);
    ASSERT_EQ(language, nullptr);
    director().backKey();
    director().backKey();
    EXPECT_TRUE(showing<new_main_screen>());
}

TEST_F(LanguagePopupTest, ItsShieldStopsASecondFingerToo) {
    openTitle();
    tap(kLanguageIcon);
    // Finger 1 rests on the shield while the other finger taps, so the shield has to take each
    // finger and not just the first.
    down({20, 20}, 1);
    tap(kLanguageIcon);
    tap(kPlay + Point{0, 50});  // between two rows of buttons
    up({20, 20}, 1);
    wait(2);
    // One box rules out both failures: a second popup would make it two, and play would have left
    // the title and made it none.
    EXPECT_THAT(sprites("PopUp_Box.png"), SizeIs(1));
}

// The parameter is true over the chalk scene, false over the colouring scene.
class CompletedPopup : public MenusTest, public WithParamInterface<bool> {
protected:
    static constexpr int kPicture = 9;

    void SetUp() override {
        if (GetParam()) {
            open<Chalk_Effect>(kPicture);
            wait(10);
            child->tracePicture(5);
        } else {
            open<drawing_main>(kPicture);
            wait(3);
            for (int stage = 1; stage <= kStageCount; ++stage) child->paintStage();
        }
        // Steps one frame at a time, 300 at most, so that a test starts as soon as the popup is
        // there, while its scale is still near zero.
        for (int frame = 0; frame < 300 && !game->popup(); ++frame) wait(HeadlessGame::kFrameTime);
        ASSERT_NE(game->popup(), nullptr);
    }

    // The chalk scene squeezes the popup, so the buttons are looked for.
    void tapButton(const std::string& picture) { tap(centreInWindow(*sprites(picture).back())); }
};

TEST_P(CompletedPopup, GrowsWithABurstAndShieldsTheScene) {
    EXPECT_EQ(record.platformCalls.back(), "sendScreen Pibblo_Level_Completed");
    EXPECT_LT(game->popup()->scale().x, 0.1);
    settle(0);
    wait(0.5);
    EXPECT_FLOAT_EQ(game->popup()->scale().x, 1);
    EXPECT_THAT(burstsOver(*game->popup()), ElementsAre(Point{512, 768}));
    EXPECT_THAT(record.log, ElementsAre(MatchesRegex("sound particle[123].mp3")));

    // The corners are turned into the shield's own space, so the check holds even where the popup
    // is squeezed.
    const Sprite& shield = sprite("levelcomplated_Transperent_Layer.png");
    for (const Point corner : {Point{1, 1}, {1023, 767}})
        EXPECT_TRUE((Rect{{}, shield.contentSize()}.contains(shield.fromWindow(corner))));
}

TEST_P(CompletedPopup, ReplayStartsTheSamePictureInTheSameMode) {
    wait(0.2);
    tapButton("setting_rply.png");
    EXPECT_EQ(game->popup(), nullptr);
    EXPECT_TRUE(GetParam() ? showing<Chalk_Effect>() : showing<drawing_main>());
    EXPECT_EQ(object_check, kPicture);
    EXPECT_EQ(which_level, GetParam() ? kChalkLevel : kColouringLevel);
}

TEST_P(CompletedPopup, TheMenuButtonLeadsToTheModesGrid) {
    wait(0.5);
    tapButton("setting_menu.png");
    ASSERT_TRUE(showing<level_screen>());
    EXPECT_EQ(Chalk_Levles_open, GetParam());
    expectPageFrom(1);
}

TEST_P(CompletedPopup, OneBackKeyBuildsOneLevelScreenInSilence) {
    settle(0.5);
    director().backKey();
    EXPECT_TRUE(showing<level_screen>());
    // The popup and the scene under it could both answer the key; a single report shows that just
    // one screen was built.
    EXPECT_THAT(record.platformCalls, Contains("sendScreen Pibblo_level_screen").Times(1));
    EXPECT_EQ(played("other button.mp3"), 1) << "the popup's click, which the scene under it doesn't have";
    EXPECT_THAT(record.effectsNotStopped, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Over, CompletedPopup, Bool(),
                         [](const auto& mode) { return mode.param ? "Chalk" : "Colouring"; });

TEST_F(MenusTest, TheCompletedPopupsWordsFitItsPanelInEveryLanguage) {
    std::set<std::string> texts;
    for (int index = 0; index <= kEnglish; ++index) {
        LanguageID = index;
        open<Level_Completed>();
        const std::string text = QuvMultiLanguageString("level complete");
        const Rect words = sprite(text).boundingBox();
        const Rect panel = sprite("Level_Completed_popup.png").boundingBox();
        constexpr float kFrame = 24;
        EXPECT_GT(words.left(), panel.left() + kFrame) << text;
        EXPECT_LT(words.right(), panel.right() - kFrame) << text;
        texts.insert(text);
    }
    // A set drops duplicates, so 11 means that no two languages share the text, as they would if
    // one fell back on another.
    EXPECT_THAT(texts, SizeIs(11));
}

}  // namespace
