// What every screen and popup has in common: its two factories, and how it puts up pictures and menus.
#pragma once

#include <string>

#include "Classes/Design.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

// `Derived` has an init(), its set-up.
template <class Derived, class Base = engine::Layer>
class Screen : public Base {
public:
    static engine::Retained<Derived> create() {
        auto layer = engine::make<Derived>();
        layer->init();
        return layer;
    }

    static engine::Retained<engine::Scene> scene() {
        auto scene = engine::make<engine::Scene>();
        scene->addChild(create());
        return scene;
    }
};

template <class NextScreen>
void goTo() {
    engine::director().replaceScene(NextScreen::scene);
}

inline engine::Sprite* addSprite(engine::Node& parent, const std::string& picture, engine::Point position,
                                 engine::Scale scale = designScale(), int z = 0) {
    engine::Sprite* sprite = parent.addChild(engine::make<engine::Sprite>(picture), z);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

// For a picture that is authored at the size of the design space, or about its centre.
inline engine::Sprite* addBackdrop(engine::Node& parent, const std::string& picture) {
    return addSprite(parent, picture, design(kDesignCentre));
}

inline engine::Menu* addMenu(engine::Node& parent, const engine::MenuItems& items, engine::Point position,
                             int z = 0) {
    engine::Menu* menu = parent.addChild(engine::make<engine::Menu>(items), z);
    menu->setPosition(position);
    return menu;
}
