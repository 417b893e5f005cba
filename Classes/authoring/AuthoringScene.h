// What the two developer scenes share: the game's background, and printing where the finger lifts.
#pragma once

#include "Classes/Bridge.h"
#include "Classes/Screen.h"
#include "engine/services/Services.h"

// Base of the developer scenes. A derived init() calls setUp first, so that the background exists
// before the scene adds its own nodes or draws from it.
class AuthoringScene : public engine::Layer {
public:
    // A cancelled stroke takes the same path as a lifted one, so the derived scene's clean-up
    // still runs.
    void touchesCancelled(engine::Touches touches) override { touchesEnded(touches); }

protected:
    void setUp(const std::string& screenName) {
        GoogleAnalytics::sendScreen(screenName);
        setBackKeyEnabled(true);
        setTouchEnabled(true);
        background = addSprite(*this, "drawing_main_BG.png", kDesignSize.centre());
    }

    // Rounds to whole units: x = 374.19 prints as 374.
    void logTouchPoint() const {
        constexpr const char* kSeparator = "============================================";
        engine::logLine("%s", kSeparator);
        engine::logLine("ccp(POSX*%2.0f,POSY*%2.0f)", touch_point.x, touch_point.y);
        engine::logLine("%s", kSeparator);
    }

    engine::Sprite* background = nullptr;
    engine::Point touch_point;
};
