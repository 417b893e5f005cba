/*
 * Turns touches into item activations. The touch that begins on an item while none is followed
 * becomes the followed one, and moving it changes the selection to whatever item lies under it.
 * Its end activates the selected item, while a cancel only clears the state.
 */
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr int kMenuPriority = -100;

}  // namespace

Menu::Menu(MenuItems items) : items_(std::move(items)) {
    for (const auto& item : items_) addChild(item);
    setPosition(contentSize().centre());
    setTouchEnabled(true);
}

TouchPolicy Menu::touchPolicy() const { return {TouchPolicy::Kind::Swallowing, kMenuPriority}; }

bool Menu::touchBegan(const Touch& touch) {
    MenuItem* item = visibleWithAncestors() ? itemAt(touch.location) : nullptr;
    if (item && !tracking()) {
        followed_ = &touch;
        select(item);
    }
    return item != nullptr;
}

void Menu::touchMoved(const Touch& touch) {
    // Off every item this selects null, so lifting the finger there activates nothing.
    if (&touch == followed_) select(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    if (&touch != followed_) return;
    // Tracking stops before the callback runs, which therefore finds the menu already waiting for
    // a new touch.
    if (MenuItem* item = stopTracking()) item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    if (&touch == followed_) stopTracking();
}

MenuItem* Menu::stopTracking() {
    // Remembered first, because select(nullptr) clears selected_.
    MenuItem* item = selected_;
    select(nullptr);
    followed_ = nullptr;
    return item;
}

MenuItem* Menu::itemAt(Point location) const {
    for (const auto& item : items_) {
        if (!item->visible() || !item->enabled()) continue;
        if (Rect{{}, item->contentSize()}.contains(item->fromWindow(location))) return item.get();
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
