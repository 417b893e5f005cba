/*
 * Runs the game loop on the desktop: events are handled one at a time, and a frame is drawn
 * whenever none is waiting. In the background the loop sleeps until an event comes, and the
 * director is paused. Mouse and touch events go through Fingers, which hands the results to the
 * director.
 */
#include "player/Player.h"

#include <thread>

#include "Classes/Design.h"
#include "Classes/NativeEntry.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

// A sixtieth of a second in whole nanoseconds, 16,666,666.
constexpr std::chrono::nanoseconds kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// The director takes a list of fingers, so each one is sent as a list of one.
void touchGame(TouchPhase phase, Finger finger) { director().touches(phase, {&finger, 1}); }

}  // namespace

// The window is kept by reference and must outlive the player.
Player::Player(const Window& window) : window_(window), fingers_(kDesignSize, touchGame) {
    initRenderer(window.pixels().width, window.pixels().height);
}

Player::~Player() { Director::stop(); }

void Player::run() {
    frame();
    logLine("%s", kFirstFrameLine);
    while (!closed_) {
        SDL_Event event;
        // Waiting blocks, so nothing is drawn in the background; polling returns at once when the
        // queue is empty.
        if (inBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event);
        } else {
            frame();
        }
    }
}

void Player::frame() {
    const Clock::time_point now = Clock::now();
    director().advance(std::chrono::duration<double>(now - lastFrame_).count());
    lastFrame_ = now;

    // Read anew for each frame, so a resized window needs no handling of its own.
    const platform::FrameSize pixels = window_.pixels();
    director().setFrameSize({static_cast<float>(pixels.width), static_cast<float>(pixels.height)});
    director().paint();
    window_.present();

    // Vsync may be off, or faster than 60. A late frame is not made up for with hurried ones.
    nextFrame_ = std::max(nextFrame_ + kFrameTime, Clock::now());
    // If the last deadline plus a frame is already past, the deadline becomes now and the sleep
    // ends at once; the next frame is paced from there.
    std::this_thread::sleep_until(nextFrame_);
}

void Player::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) handle(event.window);
    // Holding Escape down goes back once, since repeats are ignored.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
        director().backKey();
    // Followed event by event: SDL's own state may be ahead of the press that is being handled.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        controlHeld_ = (event.key.keysym.mod & KMOD_CTRL) != 0;
    // Comes after the Ctrl update and uses the window's extent, because mouse places are not in
    // pixels.
    fingers_.handle(event, window_.extent(), controlHeld_);
}

void Player::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setInBackground(false);
        default:
            return;
    }
}

void Player::setInBackground(bool inBackground) {
    // Hiding and minimizing may both be reported; the director is paused once.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        // Fingers are cancelled before the pause, so no touch stays down while the window is away.
        fingers_.cancelAll();
        director().pause();
    } else {
        // Restarts the clock, or ten minutes away would reach the director as one step of 600
        // seconds.
        lastFrame_ = Clock::now();
        director().resume();
    }
}
