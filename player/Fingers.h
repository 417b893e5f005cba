// Turns the mouse and the touch screen into the game's fingers.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "engine/core/Touch.h"

class Fingers {
public:
    using Sink = std::function<void(engine::TouchPhase, engine::Finger)>;

    // Fingers come out in a space of that size, y upward.
    Fingers(engine::Size space, Sink sink) : space_(space), sink_(std::move(sink)) {}

    // Ignores events of other kinds. With `pinching`, a mouse press puts down a second finger as well, which
    // mirrors the first about the window's centre.
    void handle(const SDL_Event& event, engine::Size window, bool pinching);
    void cancelAll();

private:
    // A touch device and its finger, or the mouse and one of its two.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    void reportMouse(engine::TouchPhase phase, engine::Point share, bool withMirror);
    // `share` is the place in shares of the window, y downward.
    void report(engine::TouchPhase phase, Source source, engine::Point share);
    int lowestFreeId() const;

    engine::Size space_;
    Sink sink_;
    std::map<Source, engine::Finger> down_;
};
