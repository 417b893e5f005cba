// What the title and the level screen share: the craft table's décor, the bursts and the language popup.
#pragma once

#include <array>

#include "Classes/Globals.h"
#include "Classes/menus/ParticleSetup.h"
#include "engine/scene/Sprite.h"

class MenuScreen : public engine::Layer {
protected:
    static constexpr DesignPoint kBrush2Rests{1090, 200};

    // Pencils, brushes and paint box, with their entrances and their dripping paint.
    void addDecor(int brushZ);
    void rockPencils();
    // `at` is in the parent's own space; `rotation` undoes the parent's, so that the drops fall straight
    // down.
    static void addDrops(engine::Node& parent, const char* description, engine::Point at, float rotation = 0,
                         int z = 0);

    void openLanguagePopup(LanguagePopup over, LanguageSelection*& popup);

    // The boxes are taken at the moment of the touch.
    bool touched(const engine::Node* node) const { return node->boundingBox().contains(touch_point); }

    // Numbered from 1.
    std::array<engine::Sprite*, 5> deco_pencil{};
    std::array<engine::Sprite*, 3> deco_brush{};
    engine::Sprite* paint_box = nullptr;
    engine::Sprite* language_icon = nullptr;
    ParticleSetup* burst_layer = nullptr;
    engine::Point touch_point;
};
