// Where the child chooses the mode, on two boards, and then the picture, on a paged grid of thumbnails.
#pragma once

#include <array>
#include <set>

#include "Classes/menus/LevelPages.h"
#include "Classes/menus/MenuScreen.h"

class level_screen final : public Screen<level_screen, MenuScreen> {
public:
    void init();

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void backKeyPressed() override;

private:
    enum Tag { kBackTag = 101, kPreviousTag, kNextTag };
    enum Direction { kBack = -1, kForward = 1 };

    // How far from its slot a thumbnail of another page waits.
    static constexpr double kPageAway = 1100;

    static int& pageMemory() { return Chalk_Levles_open ? No_Chalk_level : No_Color_level; }

    // level_screen.cpp: the set-up and the mode boards
    void addBoards();
    void addMenus();
    engine::Menu* addButton(engine::MenuItem*& item, const char* picture, Tag tag);
    void addThumbnails();
    void showModesThumbnails();
    void bringInBoards(double colourX, double chalkX);
    void chooseMode(bool chalk);
    void paradePages();
    void returnToBoards();
    void pauseTouches(double seconds) { Layer::pauseTouches(seconds, &level_screen::touch_enable); }
    void touch_enable();
    void Idle_Effect() { rockPencils(); }

    // LevelGrid.cpp: pages and the pick
    engine::Point slotPlace(int level, double shift = 0) const;
    void chalk_page();
    void color_page();
    void setpos();
    void Next_Prev_Show();
    void Next_Prev_Hide();
    void Menu_Action(const engine::MenuItem& item);
    void Swipe_Page();
    bool turnPage(Direction direction);
    void pick(int level);
    void open_level();

    // Slots and levels are numbered from 1.
    std::array<engine::Point, kLevelsPerPage + 1> level_pos{};
    std::array<engine::Sprite*, kPictureCount + 1> level_sprite{};
    // Both modes' pictures, once each has been shown: the cache keeps a picture only while something shows
    // it, and a mode change would read the other mode's from the disk again.
    std::set<engine::Retained<engine::Texture>> thumbnail_pictures;
    engine::Sprite* level_bg = nullptr;
    engine::Sprite* chalk_board = nullptr;
    engine::Sprite* color_board = nullptr;
    engine::MenuItem* back_item = nullptr;
    engine::MenuItem* next_item = nullptr;
    engine::MenuItem* prev_item = nullptr;
    engine::Menu* back_menu = nullptr;
    engine::Menu* next_menu = nullptr;
    engine::Menu* prev_menu = nullptr;
    engine::Point touch_start;
    bool stop_swipe = false;  // keeps a finger that is down already from turning a page
};
