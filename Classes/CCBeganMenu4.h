// A menu that shares its touches, and fires an item as the finger lands on it, wherever that is.
#pragma once

#include "Classes/BeganMenu.h"

class CCBeganMenu4 final : public BeganMenu<CCBeganMenu4> {
public:
    static constexpr const char* kSourceFile = "CCBeganMenu4";

    using BeganMenu::BeganMenu;

private:
    bool activatesOnLanding() const override;
};
