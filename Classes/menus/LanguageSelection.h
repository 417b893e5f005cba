// The popup in which the user picks the language. A pick restarts the title in that language.
#pragma once

#include <array>

#include "Classes/Screen.h"
#include "Classes/menus/TitleWords.h"

class LanguageSelection final : public Screen<LanguageSelection> {
public:
    void init() { Language_Popup_Layout(); }
    // Takes the popup off its screen, which may end it, and gives that screen its promotions back.
    void close();

    void touchesBegan(engine::Touches touches) override { touch_point = touches.front()->location; }
    void touchesMoved(engine::Touches touches) override { touch_point = touches.front()->location; }
    void touchesEnded(engine::Touches touches) override;

private:
    // A language's tag is its index.
    enum Tag { kShieldTag = 1000, kCloseTag = 1001 };

    void Language_Popup_Layout();
    engine::Menu* addButton(engine::MenuItem*& item, const std::string& picture, int tag, DesignPoint at,
                            engine::Scale scale);
    void Button_TouchMethod(const engine::MenuItem& item);
    void onExit() override;

    engine::Size win_size;
    engine::Point touch_point;
    float scale_x = 0;
    float scale_y = 0;
    engine::MenuItem* popup_bg_item = nullptr;
    engine::Menu* popup_bg_menu = nullptr;
    engine::MenuItem* close_item = nullptr;
    engine::Menu* close_menu = nullptr;
    std::array<engine::MenuItem*, kLanguageNames.size()> language_items{};
    std::array<engine::Menu*, kLanguageNames.size()> language_menus{};
};
