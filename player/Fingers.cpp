/*
 * Reduces SDL's mouse and touch events to numbered fingers and passes them to a sink. Both kinds
 * of event meet in report, which keeps the fingers that are down in a map by source, so that a
 * finger has the same id from its press to its release. Places arrive as shares of the window and
 * leave in the game's space.
 */
#include "player/Fingers.h"

#include <algorithm>
#include <utility>

using namespace engine;

void Fingers::handle(const SDL_Event& event, Size window, bool pinching) {
    const auto mouse = [&](TouchPhase phase, Uint32 device, int x, int y) {
        if (device == SDL_TOUCH_MOUSEID) return;  // a touch in disguise, which has come as itself already
        const Point share{static_cast<float>(x) / window.width, static_cast<float>(y) / window.height};
        // Pinching matters at the press alone. Later phases are offered to the mirror finger
        // regardless, so it still lifts if the key was let go first; report drops them if it was
        // never put down.
        reportMouse(phase, share, pinching || phase != TouchPhase::Began);
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(phase, event.button.which, event.button.x, event.button.y);
    };
    const auto touch = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        if (finger.touchId != SDL_MOUSE_TOUCHID)
            report(phase, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
    };
    if (event.type == SDL_MOUSEBUTTONDOWN) button(TouchPhase::Began);
    if (event.type == SDL_MOUSEMOTION)
        mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
    if (event.type == SDL_MOUSEBUTTONUP) button(TouchPhase::Ended);
    if (event.type == SDL_FINGERDOWN) touch(TouchPhase::Began);
    if (event.type == SDL_FINGERMOTION) touch(TouchPhase::Moved);
    if (event.type == SDL_FINGERUP) touch(TouchPhase::Ended);
}

void Fingers::reportMouse(TouchPhase phase, Point share, bool withMirror) {
    report(phase, {SDL_MOUSE_TOUCHID, 0}, share);
    // A press at (0.25, 0.4) puts the mirror at (0.75, 0.6).
    if (withMirror) report(phase, {SDL_MOUSE_TOUCHID, 1}, Point{1, 1} - share);
}

void Fingers::report(TouchPhase phase, Source source, Point share) {
    // A second press from a source that is already down keeps its id.
    if (phase == TouchPhase::Began) down_.try_emplace(source, Finger{lowestFreeId(), {}});
    const auto found = down_.find(source);
    // Drops moves and releases without a press, such as a mouse that hovers with no button held.
    if (found == down_.end()) return;

    // A dragged mouse can leave the window, where the scenes park things that no finger should reach.
    found->second.location = {std::clamp(share.x, 0.0f, 1.0f) * space_.width,
                              std::clamp(1 - share.y, 0.0f, 1.0f) * space_.height};
    // Copied because erasing invalidates the iterator. The map is up to date before the sink runs.
    const Finger finger = found->second;
    if (phase == TouchPhase::Ended) down_.erase(found);
    sink_(phase, finger);
}

void Fingers::cancelAll() {
    // The map is emptied first, so later moves and releases of these fingers find no entry and go
    // no further.
    for (const auto& [source, finger] : std::exchange(down_, {})) sink_(TouchPhase::Cancelled, finger);
}

// With ids 0 and 2 down this gives 1, so numbers stay small as fingers come and go.
int Fingers::lowestFreeId() const {
    int id = 0;
    while (std::ranges::any_of(down_, [id](const auto& entry) { return entry.second.id == id; })) ++id;
    return id;
}
