/*
 * Counts down a node's callbacks and calls those that are due. Removal only nulls an entry, and
 * the sweep that ends a step erases it, so indexes hold while callbacks run.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Timers::add(Callback callback, double delay, double interval, int repeats) {
    if (std::ranges::find(timers_, callback, &Timer::callback) != timers_.end()) return;
    timers_.push_back({callback, delay, interval, repeats});
}

void Timers::remove(Callback callback) {
    for (Timer& timer : timers_) {
        if (timer.callback == callback) timer.callback = nullptr;
    }
}

void Timers::removeAll() {
    for (Timer& timer : timers_) timer.callback = nullptr;
}

void Timers::step(Node& owner, double seconds) {
    // By index, because a callback may add timers.
    for (std::size_t index = 0; index < steppedThisFrame_; ++index) {
        Timer& timer = timers_[index];
        timer.dueIn -= seconds;
        if (!timer.callback || timer.dueIn > kTimeSlack) continue;

        // Everything is read and written before the call, since a callback that adds a timer may
        // move the vector and leave `timer` dangling.
        const Callback callback = timer.callback;
        if (timer.repeats == 0) timer.callback = nullptr;
        if (timer.repeats > 0) --timer.repeats;
        // Carries lateness over: 0.25 late with interval 1 leaves 0.75. However late, a timer
        // fires once a step.
        timer.dueIn = std::max(0.0, timer.dueIn + timer.interval);
        (owner.*callback)();
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace engine
