// The level screen's grid: its pages, the buttons and the swipe that turn them, and the pick of a thumbnail.
#include "Classes/Bridge.h"
#include "Classes/Sounds.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"

using namespace engine;

namespace {

constexpr double kPageTurnTime = 2.5;
constexpr double kTurnedAway = 1000;
constexpr double kShortestSwipe = 100;

void showPageOf(int level) {
    // A number that is no picture leaves the current page as it was.
    if (!isPicture(level)) return;
    level_no_1 = firstOfPage(level);
    level_no_2 = level_no_1 + kLevelsPerPage - 1;
}

// Testing the first level of the neighbouring page is enough, because only the last page can be
// partly filled.
bool hasPage(int direction) { return isPicture(level_no_1 + direction * kLevelsPerPage); }

// Scaling and rocking both last 0.8 s, so the two wobbles in pick take 1.6 s and are over before
// open_level runs at 2.0 s.
ActionPtr wobbleTo(Scale scale) {
    return spawn(scaleTo(0.8, scale), sequence(rotateTo(0.4, 10), rotateTo(0.4, -10)));
}

}  // namespace

Point level_screen::slotPlace(int level, double shift) const {
    return level_pos[slotOf(level)] + design({shift, 0});
}

void level_screen::chalk_page() { showPageOf(No_Chalk_level); }
void level_screen::color_page() { showPageOf(No_Color_level); }

void level_screen::setpos() {
    for (int level = 1; level <= kPictureCount; ++level) {
        // Gives -1 before the page, 0 on it and 1 after it. If the page ran from 7 to 12, level 3
        // would give -1, level 9 would give 0 and level 14 would give 1.
        const int side = (level > level_no_2) - (level < level_no_1);
        level_sprite[level]->setPosition(slotPlace(level, side * kPageAway));
    }
}

void level_screen::Next_Prev_Show() {
    for (MenuItem* arrow : {next_item, prev_item}) arrow->setEnabled(true);
    // An arrow with no page to lead to is not moved back, so it stays where Next_Prev_Hide put it.
    if (hasPage(kForward)) next_menu->setPosition(design({970, 520}));
    if (hasPage(kBack)) prev_menu->setPosition(design({60, 520}));
}

void level_screen::Next_Prev_Hide() {
    // A finger that is resting on one would still fire it as it lifts, in the middle of another move.
    for (MenuItem* arrow : {next_item, prev_item}) arrow->setEnabled(false);
    next_menu->setPosition(design({9700, 5200}));
    prev_menu->setPosition(design({6000, 5200}));
}

void level_screen::Menu_Action(const MenuItem& item) {
    playButtonSound();
    if (item.tag() == kBackTag) {
        Chalk_Levles_open = false;
        return Select_level_page ? goTo<new_main_screen>() : returnToBoards();
    }
    // Keeps touchesMoved from turning a page as well while this arrow does.
    stop_swipe = true;
    const Direction direction = item.tag() == kNextTag ? kForward : kBack;
    if (turnPage(direction) && direction == kForward) logLine("%d", level_no_2);
}

void level_screen::touchesMoved(Touches touches) {
    touch_point = locationOfAny(touches);
    if (!stop_swipe) Swipe_Page();
}

void level_screen::Swipe_Page() {
    const float swiped = touch_point.x - touch_start.x;
    // The page turns as soon as the finger has gone far enough, without waiting for it to lift.
    // Moving right brings the previous page.
    if (std::abs(swiped) > designX(kShortestSwipe) && !Select_level_page)
        turnPage(swiped > 0 ? kBack : kForward);
}

bool level_screen::turnPage(Direction direction) {
    // Comes before the page check, so a swipe past either end also pauses the touches, though
    // nothing moves.
    pauseTouches(kPageTurnTime);
    if (!hasPage(direction)) return false;
    Next_Prev_Hide();
    scheduleOnce(&level_screen::Next_Prev_Show, kPageTurnTime);
    back_item->setEnabled(false);
    // From here on level_no_1 and level_no_2 mean the incoming page, and the outgoing levels are
    // worked out back from it. With six levels a page, going forward from 1 makes level 7 come in
    // as level 1 leaves.
    showPageOf(level_no_1 + direction * kLevelsPerPage);
    pageMemory() = level_no_1;

    for (int incoming = level_no_1; incoming <= level_no_2; ++incoming) {
        // The column with the longest way to go sets out first.
        const int turn = direction == kForward ? columnOf(incoming) : kLevelsPerRow + 1 - columnOf(incoming);
        const int outgoing = incoming - direction * kLevelsPerPage;
        // On a partly filled last page some slots have no picture, and level_sprite must not be
        // indexed for them.
        if (isPicture(incoming)) {
            // A thumbnail arrives after 0.5 * turn + 1.0 s. A turn of 3 uses all 2.5 s of
            // kPageTurnTime, so a fourth column would still be moving when the arrows return.
            level_sprite[incoming]->runAction(
                sequence(delay(0.5 * turn), easeBackInOut(moveTo(1.0, slotPlace(incoming)))));
        }
        if (isPicture(outgoing)) {
            // The old page leaves against the direction of the turn: going forward shifts it by
            // -1000.
            level_sprite[outgoing]->runAction(
                easeBackInOut(moveTo(1.0, slotPlace(outgoing, -direction * kTurnedAway))));
        }
    }
    return true;
}

void level_screen::touchesEnded(Touches touches) {
    touch_point = locationOfAny(touches);
    for (int level = 1; level <= kPictureCount; ++level) {
        if (touched(level_sprite[level])) pick(level);
    }
    pageMemory() = object_check;
}

void level_screen::pick(int level) {
    burst_layer->ResetParticle(false, level_sprite[level]->position(), 0);
    pauseTouches(2.5);
    // A pick is final: an arrow would carry the picked thumbnail off, and change the page to come back to.
    for (MenuItem* item : {back_item, next_item, prev_item}) item->setEnabled(false);
    playButtonSound();
    level_sprite[level]->runAction(sequence(wobbleTo(designScale(0.9, 1.1)), wobbleTo(designScale(0.8, 1))));
    // Set before the scene changes, because drawing_main picks its guides and sample points by
    // this number.
    object_check = level;
    scheduleOnce(&level_screen::open_level, 2.0);
}

void level_screen::open_level() {
    demoClass::QUVPromotion_HideMoreButton();
    Chalk_Levles_open ? goTo<Chalk_Effect>() : goTo<drawing_main>();
}
