// The title: a brush paints the five words of the game's name over the craft table.
#pragma once

#include <array>

#include "Classes/menus/MenuScreen.h"
#include "Classes/menus/TitleWords.h"

class new_main_screen final : public Screen<new_main_screen, MenuScreen> {
public:
    void init();

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override { touch_point = locationOfAny(touches); }
    void touchesEnded(engine::Touches touches) override { touch_point = locationOfAny(touches); }
    void backKeyPressed() override;

private:
    static constexpr int kWordCount = kTitleWords.size();

    // new_main_screen.cpp: the set-up and what happens by itself
    void addButtons();
    void addTitleWords();
    void revealTitleWords();
    void Prog_Percent();
    void Start_Title_Effect();
    void Title_Manage();
    void title_sound();
    void title_sound_off() { title_sound_busy = false; }
    void Idle_Effect();
    void rockDecor();
    void set_touch() { setTouchEnabled(true); }
    void applySoundSwitch();

    // TitleInput.cpp
    void tapTitleWords();
    void tapPencils();
    void tapLanguageIcon();
    void tapPlayButton();
    void tapSoundSwitch();
    void pauseTouches(double seconds) { Layer::pauseTouches(seconds, &new_main_screen::touch_enable); }
    void touch_enable() { setTouchEnabled(true); }
    void soundOFF();
    void Move_Levle_Screen();
    void ScaleMyView();

    engine::Sprite* main_bg = nullptr;
    engine::Sprite* sound_button = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* bottle = nullptr;
    // Numbered from 1. A word is never shown itself: it is its timer's picture, and a box that doesn't pulse.
    std::array<engine::Retained<engine::Sprite>, kWordCount + 1> title_word;
    std::array<engine::ProgressTimer*, kWordCount + 1> title_timer{};
    int reveal_percent = 0;
    bool title_sound_busy = false;
    bool idle_started = false;
};
