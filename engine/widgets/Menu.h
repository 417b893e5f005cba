// Buttons that show a picture, and the layer that hands them their taps.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem final : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    // The tag tells apart the items that share a callback.
    MenuItem(const std::string& picture, int tag, Callback callback)
        : Sprite(picture), tag_(tag), callback_(std::move(callback)) {}

    int tag() const { return tag_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // While a finger rests on the item.
    bool selected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

    void activate() {
        if (enabled_) callback_(*this);
    }

private:
    int tag_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

using MenuItems = std::vector<Retained<MenuItem>>;

// Keeps every touch that lands on an item, ahead of all other layers. It follows one of them at a time, and
// activates the item that this one ends on. A new menu stands at the window's centre.
class Menu : public Layer {
public:
    // Where items overlap, the first takes the touch and the last is drawn on top.
    explicit Menu(MenuItems items);

    TouchPolicy touchPolicy() const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    bool tracking() const { return followed_ != nullptr; }
    MenuItem* selectedItem() const { return selected_; }
    // Goes back to waiting. Returns the item that was selected, if any.
    MenuItem* stopTracking();

private:
    MenuItem* itemAt(Point location) const;
    void select(MenuItem* item);

    MenuItems items_;
    MenuItem* selected_ = nullptr;
    const Touch* followed_ = nullptr;
};

}  // namespace engine
