// The common part of the three menus that act on a touch by rules of their own and let it go on to others.
#pragma once

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/widgets/Menu.h"

// Follows one touch from landing to lift and records where it landed, last moved and ended. When
// an item fires is left to two hooks: activatesOnLanding is asked once the base menu has taken the
// touch, and activatesOnLifting once it ends. Derived is the concrete menu's own type, so that the
// creators can return it and the state checks can report its kSourceFile.
template <class Derived>
class BeganMenu : public engine::Menu {
public:
    using Menu::Menu;

    static engine::Retained<Derived> createWithArray(const engine::MenuItems& items) {
        return engine::make<Derived>(items);
    }

    // Takes the items up to the first null.
    static engine::Retained<Derived> createWithItems(engine::MenuItems items) {
        // With no null the search gives the end and nothing is erased; a, null, b leaves just a.
        items.erase(std::ranges::find(items, nullptr), items.end());
        return createWithArray(items);
    }

    template <class... Items>
    static engine::Retained<Derived> create(const Items&... items) {
        return createWithItems({engine::Retained<engine::MenuItem>(items)...});
    }

    template <class... Items>
    static Derived* btnAdd(engine::Node& parent, float x, float y, const Items&... items) {
        const auto menu = create(items...);
        menu->setPosition({x, y});
        return parent.addChild(menu);
    }

    engine::TouchPolicy touchPolicy() const override { return {engine::TouchPolicy::Kind::Sharing, 0}; }

    bool touchBegan(const engine::Touch& touch) override {
        if (tracking()) return false;
        // Stored before the base looks for an item, because activatesOnLanding may read
        // touchPoint. A second finger has been turned away by now, so it can't overwrite the first
        // one's points.
        touchPoint = touch.location;
        beganX = touchPoint.x;
        if (!Menu::touchBegan(touch)) return false;
        if (activatesOnLanding()) selectedItem()->activate();
        return true;
    }

    void touchMoved(const engine::Touch& touch) override {
        expectTracking("[Menu ccTouchMoved] -- invalid state");
        touchPoint = touch.location;
        movedX = touchPoint.x;
        Menu::touchMoved(touch);
    }

    void touchEnded(const engine::Touch& touch) override {
        expectTracking("[Menu ccTouchEnded] -- invalid state");
        endPoint = touch.location;
        endX = endPoint.x;
        // endX is set and tracking is over before the hook is asked and the item fires; the item
        // has to be taken from stopTracking, as nothing is selected afterwards.
        engine::MenuItem* item = stopTracking();
        if (item && activatesOnLifting()) item->activate();
        released();
    }

    void touchCancelled(const engine::Touch& /*touch*/) override {
        expectTracking("[Menu ccTouchCancelled] -- invalid state");
        stopTracking();
        released();
    }

protected:
    virtual bool activatesOnLanding() const { return false; }
    virtual bool activatesOnLifting() const { return false; }
    // Runs after a cancelled touch as well as an ended one, whether or not an item fired.
    virtual void released() {}

    engine::Point touchPoint;
    engine::Point endPoint;
    float beganX = 0;
    float endX = 0;
    float movedX = 0;  // of the latest move, which may belong to an earlier touch

private:
    void expectTracking(const char* message) const {
        engine::expect(tracking(), message, Derived::kSourceFile);
    }
};
