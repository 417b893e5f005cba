// The desktop's stand-in for a platform side: launches the game in a window and feeds it frames and input.
#pragma once

#include <chrono>

#include "player/Fingers.h"
#include "player/Window.h"

class Player {
public:
    // The engine's services must be installed.
    explicit Player(const Window& window);
    ~Player();

    // Until the window is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void frame();

    const Window& window_;
    Fingers fingers_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    bool inBackground_ = false;
    bool controlHeld_ = false;
    bool closed_ = false;
};
