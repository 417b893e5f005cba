/*
 * Feeds made-up SDL mouse and touch events to `Fingers` and compares the touches that come out, in
 * order, as lines of text. The window is 200 by 200 and the space of the touches 100 by 100, so
 * places are halved and y is turned upward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "player/Fingers.h"

namespace {

using testing::ElementsAre;

class FingersTest : public testing::Test {
protected:
    void mouse(Uint32 type, int x, int y, bool pinching = false, Uint32 device = 0,
               Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, 0, device, 0, x, y, 0, 0};
        } else {
            event.button = {type, 0, 0, device, button, 0, 1, 0, x, y};
        }
        fingers.handle(event, {200, 200}, pinching);
    }

    void touch(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 7) {
        SDL_Event event{};
        // SDL gives touch places as fractions of the window: 0.5 and 0.25 from the top become 50
        // and 75.
        event.tfinger = {type, 0, device, finger, 0.5f, 0.25f, 0, 0, 1, 0};
        fingers.handle(event, {200, 200}, false);
    }

    std::vector<std::string> heard;
    Fingers fingers{{100, 100}, [this](engine::TouchPhase phase, engine::Finger finger) {
                        // Indexed by the phase's number, so the order has to follow that of
                        // `TouchPhase`.
                        constexpr const char* kVerbs[] = {"down", "move", "up", "cancel"};
                        heard.push_back(engine::formatted("%s %d %g %g", kVerbs[static_cast<int>(phase)],
                                                          finger.id, finger.location.x, finger.location.y));
                    }};
};

TEST_F(FingersTest, TheLeftButtonIsAFingerThatCannotLeaveTheWindow) {
    mouse(SDL_MOUSEMOTION, 10, 10);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, false, 0, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    // -30 and 250 lie outside the window and are held at its lower left corner, 0 0. A pinch that
    // begins after the press adds no second finger.
    mouse(SDL_MOUSEMOTION, -30, 250, true);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    EXPECT_THAT(heard, ElementsAre("down 0 25 75", "move 0 0 0", "up 0 50 50"));
}

TEST_F(FingersTest, APinchKeepsItsMirroredFingerUntilTheButtonLifts) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 50, true);
    // The second finger is mirrored through the centre: 0 50 gives 100 - 0 and 100 - 50. It lifts
    // too, though the pinch is off by now.
    mouse(SDL_MOUSEBUTTONUP, 0, 100, false);
    EXPECT_THAT(heard, ElementsAre("down 0 25 75", "down 1 75 25", "up 0 0 50", "up 1 100 50"));
}

TEST_F(FingersTest, ANewFingerTakesTheLowestFreeIdAndNothingComesTwice) {
    touch(SDL_FINGERDOWN, 40);
    // SDL marks a mouse event made from a touch with this device, and a touch made from the mouse
    // with `SDL_MOUSE_TOUCHID`. Both are dropped, or one press would count twice.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50, false, SDL_TOUCH_MOUSEID);
    touch(SDL_FINGERDOWN, 41);
    touch(SDL_FINGERUP, 40);
    touch(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID);
    // Finger 40 has given back id 0 while 41 still holds 1, so this one gets 0.
    touch(SDL_FINGERDOWN, 42);
    fingers.cancelAll();
    touch(SDL_FINGERUP, 41);
    EXPECT_THAT(heard, ElementsAre("down 0 50 75", "down 1 50 75", "up 0 50 75", "down 0 50 75",
                                   "cancel 1 50 75", "cancel 0 50 75"));
}

}  // namespace
