// A menu that shares its touches, and fires an item when the touch ends as a tap and not as a swipe.
#pragma once

#include "Classes/BeganMenu.h"

class CCBeganMenu final : public BeganMenu<CCBeganMenu> {
public:
    static constexpr const char* kSourceFile = "CCBeganMenu2";

    using BeganMenu::BeganMenu;

private:
    bool activatesOnLifting() const override;
};
