// The mode boards, the grid's pages and the pick.
#include "Classes/colouring/drawing_main.h"
#include "tests/Classes/menus/MenusTest.h"
#include "tests/support/AssetReads.h"

using namespace engine;
using namespace testing;

namespace {

// Covers the level screen: two boards that choose the mode, and a grid of six pages with six
// thumbnails each. Tests set the remembered levels and Chalk_Levles_open before the screen opens,
// because these globals decide which view and page it starts with. After that they tap or swipe,
// wait for the animation to end, and check which thumbnails and arrows are in sight. Many taps are
// made on purpose while the screen is still deaf.
class LevelScreen : public MenusTest {
protected:
    // Both arrows share one image, so they are told apart by where they stand; one that is out of
    // the window is left out.
    static std::vector<Point> arrows() {
        std::vector<Point> shown;
        for (const Sprite* arrow : sprites("setting_next-privios.png")) {
            if (inSight(*arrow)) shown.push_back(centreInWindow(*arrow));
        }
        return shown;
    }
    static auto is(Point place) { return IsNear(place, 0.1); }
    static Sprite& colouringBoard() { return sprite("Lvl_Board_1.png"); }
    static Sprite& chalkBoard() { return sprite("Lvl_Board_2.png"); }
};

TEST_F(LevelScreen, AnnouncesItselfAndBringsInTheBoardsBeforeItListens) {
    Select_level_page = true;
    No_Chalk_level = 8;
    settings().setInt("Finish_Color_Level", 5);
    // Waits for nothing, but clears the records so that just the calls made by opening the screen
    // are compared.
    settle(0);
    open<level_screen>();
    EXPECT_THAT(record.platformCalls, ElementsAre("showMore", "sendScreen Pibblo_level_screen",
                                                  "mainScreenFalse", "showInterstitialAd"));
    EXPECT_THAT(record.log,
                IsSupersetOf({" with out change No_Color_level= 0", " with out change No_Chalk_level= 8"}));
    // The setting that was missing starts at 1, while the 5 stored above is kept.
    EXPECT_EQ(settings().getInt("Finish_Chalk_Level"), 1);
    EXPECT_EQ(settings().getInt("Finish_Color_Level"), 5);

    // The boards are in place before the screen listens: a tap at 2.9 seconds does nothing, one at
    // 3.0 works.
    wait(2.9);
    EXPECT_THAT(colouringBoard().position(), is(kColouringBoard));
    EXPECT_THAT(chalkBoard().position(), is(kChalkBoard));
    EXPECT_THAT(arrows(), IsEmpty());
    tap(kChalkBoard);
    EXPECT_FALSE(Chalk_Levles_open);
    wait(0.1);
    tap(kChalkBoard);
    EXPECT_TRUE(Chalk_Levles_open);
}

TEST_F(LevelScreen, AModesFirstVisitParadesEveryPageFromTheLastToTheFirst) {
    openBoards();
    tap(kChalkBoard);
    std::vector<int> firstSeen;
    for (int glance = 0; glance < 159; ++glance) {
        wait(0.1);
        // Looks at the first thumbnail of each page: 1, 7, 13, 19, 25 and 31.
        for (int level = 1; level <= kPictureCount; level += 6) {
            if (inSight(thumbnail(level)) && !std::ranges::count(firstSeen, level))
                firstSeen.push_back(level);
        }
    }
    EXPECT_THAT(firstSeen, ElementsAre(31, 25, 19, 13, 7, 1));
    EXPECT_THAT(burstsOver(game->screen()), ElementsAre(is(kChalkBoard)));
    EXPECT_FALSE(inSight(colouringBoard()) || inSight(chalkBoard()));
    expectPageFrom(1);

    // At 15.9 seconds the parade still holds the screen, so both taps are ignored. The one click
    // counted below is the board's own.
    tap(kSlots[0]);
    tap(kBackButton);
    EXPECT_EQ(played("other button.mp3"), 1);
    EXPECT_THAT(arrows(), IsEmpty());
    wait(0.1);
    // Page 1 has nothing before it, hence a single arrow.
    EXPECT_THAT(arrows(), ElementsAre(is(kNextArrow)));
    tap(kSlots[0]);
    EXPECT_EQ(object_check, 1);
}

TEST_F(LevelScreen, ALaterVisitOpensOnTheModesOwnPage) {
    No_Chalk_level = 31;
    // The remembered level need not be the first of its page: 12 belongs to 7 through 12, so the
    // grid opens at 7.
    No_Color_level = 12;
    for (const auto& [board, first] : {std::pair{kChalkBoard, 31}, {kColouringBoard, 7}}) {
        openBoards();
        tap(board);
        wait(2);
        expectPageFrom(first);
    }
}

TEST_F(LevelScreen, EachThumbnailIsReadOnceHoweverOftenTheModeChanges) {
    AssetReads reads(platform::defaultAssetsDirectory());
    launch({1024, 768}, reads.folder());
    // A remembered level skips the first visit's parade, which the three-second waits would not
    // cover.
    No_Chalk_level = No_Color_level = 1;
    reads.forget();
    openBoards();
    for (int round = 0; round < 3; ++round) {
        for (const Point board : {kChalkBoard, kColouringBoard}) {
            tap(board);
            wait(3);
            tap(kBackButton);
            wait(3);
        }
    }
    // The last board tapped was the colouring one.
    EXPECT_FALSE(Chalk_Levles_open);
    for (int level = 1; level <= kPictureCount; ++level) {
        EXPECT_EQ(reads.of(formatted("Lvl_Chalk_%d.png", level)), 1) << level;
        EXPECT_EQ(reads.of(formatted("Lvl_Colored_%d.png", level)), 1) << level;
    }
}

TEST_F(LevelScreen, TheArrowsLeadThroughAllSixPagesAndBack) {
    openColouringGrid(1);
    // Up from page 1 to 31 and down again. The variable shown holds the page in view, and
    // comparing it with the next one picks the arrow.
    for (int shown = 1; const int first : {7, 13, 19, 25, 31, 25, 19, 13, 7, 1}) {
        SCOPED_TRACE(first);
        tap(first > shown ? kNextArrow : kPreviousArrow);
        EXPECT_THAT(arrows(), IsEmpty());
        wait(2.5);
        expectPageFrom(shown = first);
        EXPECT_EQ(No_Color_level, first);
        // The comparison serves as a count: one arrow, or none on the last page.
        EXPECT_THAT(arrows(), Contains(is(kNextArrow)).Times(first < 31));
        EXPECT_THAT(arrows(), Contains(is(kPreviousArrow)).Times(first > 1));
    }
    EXPECT_EQ(logged("36"), 1);
}

TEST_F(LevelScreen, ASwipeOfMoreThanAHundredUnitsTurnsOnePageIfThereIsOne) {
    const struct {
        int from;
        float across;
        int to;
        // Whether the screen still ignores taps 2.4 seconds after the swipe. Exactly 100 units is
        // no swipe, so it listens; a swipe past the first or last page turns nothing but is
        // followed by the same deaf spell.
        bool deaf;
    } swipes[] = {
        {7, -100, 7, false}, {7, -101, 13, true}, {7, 101, 1, true}, {1, 300, 1, true}, {31, -300, 31, true}};
    for (const auto& [from, across, to, deaf] : swipes) {
        SCOPED_TRACE(across);
        openColouringGrid(from);
        swipe(across);
        wait(2.4);
        tap(kLanguageIcon);
        // The language icon opens a popup when the screen listens, so no popup means it was deaf.
        EXPECT_EQ(game->popup() == nullptr, deaf);
        wait(0.1);
        expectPageFrom(to);
    }
}

TEST_F(LevelScreen, APickIsWhereTheFingerLiftsAndIsFinal) {
    openColouringGrid(7);
    // Lands on level 9 and lifts on 7 + 5 = 12, which is the one picked.
    child->drag({kSlots[2], kSlots[5]});
    wait(0.1);
    for (const Point late : {kSlots[0], kBackButton, kNextArrow, kPreviousArrow}) tap(late);
    // 1.95 seconds after the pick the grid is still there; 0.05 later the colouring scene has
    // replaced it.
    wait(1.85);
    EXPECT_THAT(record.log, ElementsAre("sound other button.mp3", "sound particle3.mp3"));
    EXPECT_THAT(burstsOver(game->screen()), ElementsAre(is(kSlots[5])));
    EXPECT_FLOAT_EQ(thumbnail(12).rotation(), -10);
    wait(0.05);
    EXPECT_TRUE(showing<drawing_main>());
    EXPECT_EQ(object_check, 12);
    EXPECT_EQ(record.platformCalls.at(0), "hideMore");

    director().backKey();
    expectPageFrom(7);
}

TEST_F(LevelScreen, ATapOnNothingRemembersTheLastPicksPage) {
    object_check = 20;
    openColouringGrid(7);
    // Between the slots of both rows, so no thumbnail is hit.
    tap({360, 384});
    EXPECT_EQ(No_Color_level, 20);
    EXPECT_EQ(No_Chalk_level, 0);
}

TEST_F(LevelScreen, TheBackButtonLeadsToTheBoardsAndThenToTheTitle) {
    openColouringGrid(7);
    tap(kBackButton);
    for (int level = 1; level <= kPictureCount; ++level) EXPECT_FALSE(inSight(thumbnail(level)));
    EXPECT_THAT(arrows(), IsEmpty());
    // The grid has gone, so a swipe over the boards must not turn its page.
    swipe(-200);
    wait(2.5);
    EXPECT_EQ(level_no_1, 7);
    // Coming back from the grid, the boards stop 10 units away from where they stand when the
    // screen opens with them.
    EXPECT_THAT(colouringBoard().position(), is({350, 384}));
    EXPECT_THAT(chalkBoard().position(), is({700, 384}));
    tap(kBackButton);
    EXPECT_TRUE(showing<new_main_screen>());
}

TEST_F(LevelScreen, ABoardCaughtOnItsWayInStillLeavesAltogether) {
    openColouringGrid(7);
    tap(kBackButton);
    wait(2.05);
    // Taps the board wherever it is at that moment. Its entrance must not go on and bring it back
    // over the grid.
    tap(colouringBoard().position());
    wait(3);
    EXPECT_FALSE(inSight(colouringBoard()) || inSight(chalkBoard()));
    expectPageFrom(7);
}

TEST_F(LevelScreen, AnArrowThatIsHeldWhileItGoesAwayDoesNothing) {
    openColouringGrid(7);
    down(kPreviousArrow, 1);
    tap(kNextArrow);
    // Finger 1 lifts where the arrow was, after the other finger has already turned the page. Had
    // it counted, the page would not be 13.
    up(kPreviousArrow, 1);
    wait(3);
    expectPageFrom(13);

    down(kNextArrow, 1);
    tap(kBackButton);
    up(kNextArrow, 1);
    wait(3);
    EXPECT_THAT(arrows(), IsEmpty());
    // Page 19 is where the held arrow would have led from 13.
    EXPECT_FALSE(inSight(thumbnail(19)));
}

}  // namespace
