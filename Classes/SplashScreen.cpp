/*
 * Turns the promotion's popup and button off before the picture goes up. A one-shot timer moves
 * the game on, and no touch handler here shortens the wait.
 */
#include "Classes/SplashScreen.h"

#include "Classes/Bridge.h"
#include "Classes/menus/new_main_screen.h"
#include "engine/services/Services.h"

using namespace engine;

void SplashScreen::init() {
    demoClass::QUVPromotion_ShowHomeScreenPopup(false);
    demoClass::QUVPromotion_HideMoreButton();
    setTouchEnabled(true);
    logLine("No is");
    addBackdrop(*this, "splash_quillory.png");
    scheduleOnce(&SplashScreen::handOver, 2.0);
}

void SplashScreen::handOver() {
    logLine("going in main screen");
    goTo<new_main_screen>();
}
