// The level screen's set-up, its two mode boards and its back key.
#include "Classes/menus/level_screen.h"

#include <algorithm>

#include "Classes/Bridge.h"
#include "Classes/Sounds.h"
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/new_main_screen.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

enum Z { kDecorZ = 0, kThumbnailZ = 1, kBoardZ = 2, kMenuZ = 10, kBurstZ = 10000000 };

constexpr DesignPoint kSlots[kLevelsPerPage] = {{210, 530}, {512, 530}, {810, 530},
                                                {210, 235}, {512, 235}, {810, 235}};
// 31 pictures make five full pages and a sixth with level 31 alone.
constexpr int kPageCount = 6;
// Must outlast paradePages: page 1 settles at 12 + 2.5 = 14.5, and page 2 is gone at 10 + 5 = 15.
constexpr double kParadeTime = 16.0;

std::string thumbnailOf(int level) {
    return formatted(Chalk_Levles_open ? "Lvl_Chalk_%d.png" : "Lvl_Colored_%d.png", level);
}

// A board that is still on its way must forget that way, or the two moves would add up and strand it.
void slide(Node& board, double after, double x) {
    board.stopAllActions();
    board.runAction(sequence(delay(after), easeBackInOut(moveTo(1.0, design({x, 384})))));
}

// Only a value of 0 is raised to 1; progress already saved stays.
void markFirstLevelsReached() {
    for (const char* key : {"Finish_Chalk_Level", "Finish_Color_Level"}) {
        if (settings().getInt(key) == 0) settings().setInt(key, 1);
    }
}

}  // namespace

void level_screen::init() {
    logLine(" with out change No_Color_level= %d", No_Color_level);
    logLine(" with out change No_Chalk_level= %d", No_Chalk_level);
    demoClass::QUVPromotion_ShowMoreButton();
    GoogleAnalytics::sendScreen("Pibblo_level_screen");
    demoClass::QUVPromotion_ShowHomeScreenPopup(false);
    setBackKeyEnabled(true);
    // paradePages counts down from this, so it must stand at the page count before the first
    // parade.
    move_page = kPageCount;
    level_no_1 = 1;
    level_no_2 = kLevelsPerPage;

    burst_layer = addChild(ParticleSetup::create(), kBurstZ);
    level_bg = addBackdrop(*this, "Lvl_bg.png");
    addBoards();
    addDecor(kDecorZ);
    language_icon = addSprite(*this, "Lvl_multy.png", design({200, 720}), designScale(0.8, 1));
    addMenus();
    addThumbnails();
    markFirstLevelsReached();
    pauseTouches(3.0);
    // The last pencil starts at 2.5 and travels for 1.0, so the rocking begins just as it arrives.
    scheduleOnce(&level_screen::Idle_Effect, 3.5);

    Chalk_Levles_open ? chalk_page() : color_page();
    if (Select_level_page) {
        bringInBoards(360, 690);
    } else {
        // The boards are left where addBoards put them, beyond the left and right edges, and the
        // grid is set up at once.
        stop_swipe = true;
        Next_Prev_Show();
        setpos();
    }
    demoClass::ShowFullScreenAd();
}

void level_screen::addBoards() {
    chalk_board = addSprite(*this, "Lvl_Board_2.png", design({1690, 384}), designScale(0.8, 1), kBoardZ);
    color_board = addSprite(*this, "Lvl_Board_1.png", design({-360, 384}), designScale(0.8, 1), kBoardZ);
}

void level_screen::addMenus() {
    back_menu = addButton(back_item, "setting_back.png", kBackTag);
    // Both arrows use one picture and wait off the top left corner, where addButton puts every
    // menu; only the back button is moved in here.
    next_menu = addButton(next_item, "setting_next-privios.png", kNextTag);
    prev_menu = addButton(prev_item, "setting_next-privios.png", kPreviousTag);
    prev_item->setRotation(180);
    back_menu->runAction(easeBackInOut(moveTo(1.0, design({80, 720}))));
}

// The menu is what gets placed and moved, the item inside it what gets scaled and enabled. Callers
// need both, hence one as the result and one through the reference.
Menu* level_screen::addButton(MenuItem*& item, const char* picture, Tag tag) {
    const auto button = make<MenuItem>(picture, tag, [this](MenuItem& tapped) { Menu_Action(tapped); });
    item = button.get();
    item->setScale({designX(0.6), designX(0.8)});
    return addMenu(*this, {button}, design({-180, 920}), kMenuZ);
}

void level_screen::addThumbnails() {
    std::ranges::transform(kSlots, &level_pos[1], design);
    for (int level = 1; level <= kPictureCount; ++level) {
        level_sprite[level] = addSprite(*this, thumbnailOf(level), slotPlace(level, -kPageAway),
                                        designScale(0.8, 1), kThumbnailZ);
        thumbnail_pictures.insert(level_sprite[level]->texture());
    }
}

void level_screen::showModesThumbnails() {
    for (int level = 1; level <= kPictureCount; ++level) {
        level_sprite[level]->setPicture(thumbnailOf(level));
        thumbnail_pictures.insert(level_sprite[level]->texture());
    }
}

void level_screen::bringInBoards(double colourX, double chalkX) {
    Next_Prev_Hide();
    slide(*color_board, 1.5, colourX);
    slide(*chalk_board, 1.5, chalkX);
}

void level_screen::touchesBegan(Touches touches) {
    touch_start = touch_point = locationOfAny(touches);
    // Each new touch may swipe again; chooseMode below then forbids it to the finger that tapped a
    // board.
    stop_swipe = false;
    if (touched(language_icon)) {
        openLanguagePopup(kLanguagePopupOverLevels, language);
    } else if (touched(chalk_board) || touched(color_board)) {
        chooseMode(touched(chalk_board));
    }
}

void level_screen::chooseMode(bool chalk) {
    stop_swipe = true;
    Select_level_page = false;
    // Set before showModesThumbnails and pageMemory, which both go by it.
    Chalk_Levles_open = chalk;
    playButtonSound();
    burst_layer->ResetParticle(false, (chalk ? chalk_board : color_board)->position(), chalk ? 0 : 0.2f);
    showModesThumbnails();
    slide(*color_board, 0, -150);
    slide(*chalk_board, 0, 1200);
    // touch_enable turns the item on again when the pause has run out, so both branches below must
    // pause touches.
    back_item->setEnabled(false);
    Next_Prev_Hide();
    scheduleOnce(chalk ? &level_screen::chalk_page : &level_screen::color_page, 0.1);

    // A mode whose memory is 0 gets the parade; the 1 written here sends the next visit down the
    // short way.
    if (pageMemory() == 0) {
        pageMemory() = 1;
        paradePages();
        pauseTouches(kParadeTime);
        scheduleOnce(&level_screen::Next_Prev_Show, kParadeTime);
    } else {
        scheduleOnce(&level_screen::setpos, 2.0);
        pauseTouches(chalk ? 3.0 : 2.5);
        scheduleOnce(&level_screen::Next_Prev_Show, 2.5);
    }
}

// Shows the child every picture once: the pages cross the screen, last page first, and page 1 stays.
void level_screen::paradePages() {
    for (int slot = 1; slot <= kLevelsPerPage; ++slot) {
        // Slot 1 holds levels 1, 7, 13, 19, 25 and 31, which start at 12, 10, 8, 6, 4 and 2. The
        // other slots have no sixth level but count down from 6 just the same, so every page moves
        // as one.
        for (int level = slot; level <= kPictureCount; level += kLevelsPerPage) {
            // From 1100 left of the slot to 1100 right of it takes 5.0, so a passing page is in
            // place after 2.5, the time page 1 takes to stop there.
            ActionPtr crossing =
                level == slot ? moveTo(2.5, slotPlace(level)) : moveTo(5.0, slotPlace(level, kPageAway));
            level_sprite[level]->runAction(sequence(delay(2.0 * move_page--), std::move(crossing)));
        }
        move_page = kPageCount;
    }
}

void level_screen::returnToBoards() {
    Select_level_page = true;
    bringInBoards(350, 700);
    for (int level = 1; level <= kPictureCount; ++level) {
        // Without this a move still running would carry the picture out of its waiting place
        // again.
        level_sprite[level]->stopAllActions();
        level_sprite[level]->setPosition(slotPlace(level, -kPageAway));
    }
}

void level_screen::touch_enable() {
    setTouchEnabled(true);
    back_item->setEnabled(true);
}

void level_screen::backKeyPressed() {
    audio().stopAllEffects();
    if (isopen_multi_lang == kLanguagePopupOverLevels) return language->close();
    goTo<new_main_screen>();
}
