// The fixture for nodes on their own: a director that runs an empty scene on an off-screen surface, with
// nothing of the game. At 1024 by 768, one unit of the window's space is one pixel of a shot.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/OnStage.h"
#include "tools/replay/OffscreenSurface.h"

constexpr double kFrame = 1.0 / 60;

class StageTest : public EngineTest, protected OnStage {
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    StageTest() {
        engine::Director::start(std::make_unique<NoGame>(), {kWidth, kHeight});
        clearStage();
    }

    ~StageTest() override { engine::Director::stop(); }

    static engine::Retained<engine::MenuItem> button(Point centre, int& activations) {
        return OnStage::button(centre, activations, kPicture);
    }

    // The nearest whole number of frames, one at least for any time at all, without painting them.
    static void wait(double seconds) {
        const long frames = std::max(std::lround(seconds / kFrame), seconds > 0 ? 1L : 0L);
        for (long frame = 0; frame < frames; ++frame) engine::director().advance(kFrame);
    }

    static void finger(engine::TouchPhase phase, Point at, int id) {
        const engine::Finger finger{id, at};
        engine::director().touches(phase, {&finger, 1});
    }
    static void down(Point at, int id = 0) { finger(engine::TouchPhase::Began, at, id); }
    static void move(Point at, int id = 0) { finger(engine::TouchPhase::Moved, at, id); }
    static void up(Point at, int id = 0) { finger(engine::TouchPhase::Ended, at, id); }
    static void cancel(Point at, int id = 0) { finger(engine::TouchPhase::Cancelled, at, id); }
    // One finger along the path, a frame between each two points.
    static void drag(const std::vector<Point>& path) {
        down(path.front());
        for (std::size_t index = 1; index < path.size(); ++index) {
            wait(kFrame);
            move(path[index]);
        }
        up(path.back());
    }
    static void tap(Point at) { drag({at}); }

    engine::Image shot() const {
        engine::director().paint();
        return surface_.read();
    }
    engine::Color shown(Point at) const { return pixel(shot(), at); }

    // The context goes with everything in it, as when a platform takes it away, and a new one is made
    // current.
    void loseContext() {
        surface_.replaceContext();
        engine::director().restoreGraphics();
    }

private:
    class NoGame : public engine::Application {
    public:
        bool launch() override { return true; }
        // As a game does: time stands still in the background.
        void enterBackground() override { engine::director().stopAnimation(); }
        void enterForeground() override { engine::director().startAnimation(); }
        int getCurrentLanguage() override { return 0; }
    };

    OffscreenSurface surface_{kWidth, kHeight};
};
