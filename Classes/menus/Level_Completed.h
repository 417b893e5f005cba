// The popup over a finished picture: a burst, a word of praise, and the choice to draw it again or go back.
#pragma once

#include "Classes/menus/ParticleSetup.h"
#include "engine/widgets/Menu.h"

class Level_Completed final : public Screen<Level_Completed> {
public:
    void init();
    void backKeyPressed() override;

private:
    enum Tag { kShieldTag = 101, kShareTag, kReplayTag, kMenuTag };

    void addShield();
    void addButtons();
    void addLabel();
    void menu_set_touch(const engine::MenuItem& item);
    // The shield is there only to keep taps from the scene under it.
    void bg_touch() {}
    void Idle_Effect() { setTouchEnabled(true); }

    ParticleSetup* burst_layer = nullptr;
    engine::MenuItem* bg_item = nullptr;
    engine::Sprite* popup_panel = nullptr;
    engine::MenuItem* share_item = nullptr;
    engine::MenuItem* replay_item = nullptr;
    engine::MenuItem* menu_item = nullptr;
    engine::Menu* button_menu = nullptr;
    engine::Menu* bg_menu = nullptr;
    engine::Label* complete_label = nullptr;
};
