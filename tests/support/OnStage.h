// For the tests of nodes on their own, over whichever fixture runs the director: the empty scene that runs,
// and plain coloured sprites and buttons to put on it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};

class OnStage {
protected:
    // Puts an empty scene in place of the running one.
    static void clearStage() {
        engine::director().replaceScene(engine::make<engine::Scene>);
        engine::director().showNextScene();
    }

    static engine::Scene& stage() { return *engine::director().runningScene(); }

    template <class Kind, class... Arguments>
    static Kind& add(Arguments&&... arguments) {
        return *stage().addChild(engine::make<Kind>(std::forward<Arguments>(arguments)...));
    }

    static engine::Retained<engine::Sprite> square(engine::Color color, engine::Point centre, int side = 20) {
        engine::Image image(side, side);
        std::ranges::fill(image.pixels, color.premultiplied());
        auto sprite = engine::make<engine::Sprite>(engine::make<engine::Texture>("square", image));
        sprite->setPosition(centre);
        return sprite;
    }

    // A button 40 units across that counts its activations.
    static engine::Retained<engine::MenuItem> button(engine::Point centre, int& activations,
                                                     const std::string& picture) {
        auto item = engine::make<engine::MenuItem>(picture, 0, [&](auto&) { ++activations; });
        item->setContentSize({40, 40});
        item->setPosition(centre);
        return item;
    }
};

// Blending may round each channel either way.
MATCHER_P(IsAbout, expected, "") {
    const auto near = [](int one, int other) { return std::abs(one - other) <= 2; };
    return near(arg.red, expected.red) && near(arg.green, expected.green) && near(arg.blue, expected.blue) &&
           near(arg.alpha, expected.alpha);
}
