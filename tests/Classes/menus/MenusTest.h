// The fixture of the menu screens' tests, and where their buttons are.
#pragma once

#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"
#include "engine/services/Services.h"
#include "tests/support/GameTest.h"

class MenusTest : public GameTest {
protected:
    static constexpr Point kPlay{510, 200}, kLanguageIcon{200, 710};
    static constexpr Point kColouringBoard{360, 384}, kChalkBoard{690, 384};
    static constexpr Point kBackButton{80, 720}, kPreviousArrow{60, 520}, kNextArrow{970, 520};
    static constexpr Point kSlots[] = {{210, 530}, {512, 530}, {810, 530},
                                       {210, 235}, {512, 235}, {810, 235}};

    // Each waits until the screen takes touches.
    void openTitle() {
        open<new_main_screen>();
        settle(7);
    }
    void openBoards() {
        Select_level_page = true;
        open<level_screen>();
        settle(3);
    }
    void openColouringGrid(int rememberedLevel) {
        Select_level_page = Chalk_Levles_open = false;
        No_Color_level = rememberedLevel;
        open<level_screen>();
        settle(3);
    }

    // Waits, and forgets what has been recorded so far.
    void settle(double seconds) {
        wait(seconds);
        record.log.clear();
        record.platformCalls.clear();
    }

    void swipe(float across) { child->drag({{512, 384}, {512 + across, 384}}); }
    int played(const std::string& clip) const { return logged("sound " + clip); }

    static bool inSight(const engine::Node& node) {
        const engine::Rect box = node.toWindow().apply(engine::Rect{{}, node.contentSize()});
        return !box.overlap({{}, kDesignSize}).empty();
    }

    static engine::Sprite& thumbnail(int level) {
        return sprite(
            engine::formatted(Chalk_Levles_open ? "Lvl_Chalk_%d.png" : "Lvl_Colored_%d.png", level));
    }

    // That page's thumbnails are on their slots, and nothing of any other shows.
    static void expectPageFrom(int first) {
        for (int level = 1; level <= kPictureCount; ++level) {
            if (level >= first && level < first + std::ssize(kSlots)) {
                EXPECT_THAT(thumbnail(level).position(), IsNear(kSlots[level - first], 0.1)) << level;
            } else {
                EXPECT_FALSE(inSight(thumbnail(level))) << level;
            }
        }
    }

    // Where the bursts that this screen or popup has fired are.
    static std::vector<Point> burstsOver(const engine::Node& screen) {
        std::vector<Point> places;
        for (const auto& layer : screen.children()) {
            if (!dynamic_cast<ParticleSetup*>(layer.get())) continue;
            for (const auto& burst : layer->children()) places.push_back(burst->position());
        }
        return places;
    }
};
