/*
 * Runs timed actions on a node. RunningActions::step passes the frame time to each entry, and
 * Action::step turns it into progress for `update`. Ended entries are only marked, and erased when
 * the step is done, so callbacks can stop or add actions meanwhile.
 */
#include "engine/scene/Action.h"

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    elapsed_ = 0;
}

bool Action::step(double seconds) {
    elapsed_ += seconds;
    const bool over = elapsed_ + kTimeSlack >= duration_;
    // A duration of 0 is over at once, so it never reaches the division.
    update(over ? 1 : elapsed_ / duration_);
    return !over;
}

void RunningActions::add(ActionPtr action, int tag) { entries_.push_back({std::move(action), tag}); }

void RunningActions::stop(int tag) {
    for (Entry& entry : entries_) {
        if (entry.tag == tag) end(entry);
    }
}

void RunningActions::stopAll() {
    for (Entry& entry : entries_) end(entry);
}

void RunningActions::discardAll() {
    for (Entry& entry : entries_) entry.over = true;
}

void RunningActions::end(Entry& entry) {
    if (entry.over) return;
    entry.over = true;
    if (entry.action.get() == stepping_) {
        stopAfterStep_ = true;  // it still needs its target for the rest of the step
    } else {
        entry.action->stop();
    }
}

void RunningActions::step(double seconds) {
    // By index, because a callback may add actions; those wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (entries_[index].over) continue;
        // Refers to the action, not its entry: a callback's `add` may move the entries, but the
        // action stays put.
        Action& action = *entries_[index].action;
        stepping_ = &action;
        stopAfterStep_ = false;
        const bool goesOn = action.step(seconds);
        stepping_ = nullptr;
        if (stopAfterStep_) action.stop();
        // Does nothing if a callback has ended the entry already, so `stop` isn't called twice.
        if (!goesOn) end(entries_[index]);
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.over; });
}

}  // namespace engine
