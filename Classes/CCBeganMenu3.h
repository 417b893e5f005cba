// The menu of one palette colour. It fires as the finger lands, and shares the touch so that the strip can
// scroll under it.
#pragma once

#include "Classes/BeganMenu.h"

class CCBeganMenu3 final : public BeganMenu<CCBeganMenu3> {
public:
    static constexpr const char* kSourceFile = "CCBeganMenu3";

    using BeganMenu::BeganMenu;

private:
    bool activatesOnLanding() const override;
    void released() override;
};
