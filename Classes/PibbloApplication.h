// The application object: the launch, and the sound and the frame loop around a stay in the background.
#pragma once

#include "engine/core/Application.h"

class PibbloApplication final : public engine::Application {
public:
    static PibbloApplication& shared();

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // The device language's place in a list of its own; LanguageID never derives from it.
    int getCurrentLanguage() override { return getCurrentLanguageID(); }
    int getCurrentLanguageID();

    void ShowFullScreenAd();
};
