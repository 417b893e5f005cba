// The fixture for nodes on their own: an empty running scene, and plain coloured sprites to put on it.
#pragma once

#include "engine/scene/Sprite.h"
#include "tests/support/GameTest.h"

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};
constexpr double kFrame = HeadlessGame::kFrameTime;

class StageTest : public GameTest {
protected:
    StageTest() {
        engine::director().replaceScene(engine::make<engine::Scene>);
        engine::director().showNextScene();
    }

    static engine::Scene& stage() { return *engine::director().runningScene(); }

    template <class Kind, class... Arguments>
    static Kind& add(Arguments&&... arguments) {
        return *stage().addChild(engine::make<Kind>(std::forward<Arguments>(arguments)...));
    }

    static engine::Retained<engine::Sprite> square(engine::Color color, Point centre, int side = 20) {
        engine::Image image(side, side);
        std::ranges::fill(image.pixels, color.premultiplied());
        auto sprite = engine::make<engine::Sprite>(engine::make<engine::Texture>("square", image));
        sprite->setPosition(centre);
        return sprite;
    }

    // A button 40 units across that counts its activations.
    static engine::Retained<engine::MenuItem> button(Point centre, int& activations) {
        auto item = engine::make<engine::MenuItem>("Main_play.png", 0, [&](auto&) { ++activations; });
        item->setContentSize({40, 40});
        item->setPosition(centre);
        return item;
    }

    engine::Color shown(Point at) const { return pixel(game->shot(), at); }
};

// Blending may round each channel either way.
MATCHER_P(IsAbout, expected, "") {
    const auto near = [](int one, int other) { return std::abs(one - other) <= 2; };
    return near(arg.red, expected.red) && near(arg.green, expected.green) && near(arg.blue, expected.blue) &&
           near(arg.alpha, expected.alpha);
}
