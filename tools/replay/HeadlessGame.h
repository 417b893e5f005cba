// The real game on an off-screen surface, with a clock that moves only when it is told to.
#pragma once

#include "Classes/Screen.h"
#include "platform/CommandLine.h"
#include "tools/replay/OffscreenSurface.h"

class HeadlessGame {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    // Launches the game. The engine's services must be installed.
    explicit HeadlessGame(platform::FrameSize size = {});
    ~HeadlessGame();

    // Runs the nearest whole number of frames, one at least for any time at all, without painting them.
    void wait(double seconds);
    void finger(engine::TouchPhase phase, int id, engine::Point at);
    void loseContext();
    engine::Image shot() const;

    template <class NextScreen>
    void open() {
        goTo<NextScreen>();
        engine::director().showNextScene();
    }

    // The running scene's layer, and the popup over it, if there is one.
    engine::Node& screen() const { return *engine::director().runningScene()->children().front(); }
    engine::Node* popup() const;

    // Null while another screen is running.
    template <class Kind>
    Kind* screenAs() const {
        return dynamic_cast<Kind*>(&screen());
    }

private:
    platform::FrameSize size_;
    OffscreenSurface surface_;
};

// The running scene's sprites and menu items that show this picture, in drawing order.
std::vector<engine::Sprite*> spritesShowing(const std::string& picture);
