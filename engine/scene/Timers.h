// The member functions that a node has asked to have called later. A callback is its own name.
#pragma once

#include <vector>

namespace engine {

class Node;

class Timers {
public:
    using Callback = void (Node::*)();
    static constexpr int kForever = -1;

    // First after `delay`, then `repeats` more times, `interval` apart. Changes nothing while the callback
    // is pending.
    void add(Callback callback, double delay, double interval, int repeats);
    void remove(Callback callback);
    void removeAll();

    bool empty() const { return timers_.empty(); }
    // Timers that are added from here on, by whichever node's callback, wait for the next frame.
    void beginFrame() { steppedThisFrame_ = timers_.size(); }
    void step(Node& owner, double seconds);

private:
    struct Timer {
        Callback callback;  // null once the timer is over; it is swept after the next step
        double dueIn;
        double interval;
        int repeats;
    };

    std::vector<Timer> timers_;
    std::size_t steppedThisFrame_ = 0;  // how many of them, from the first
};

}  // namespace engine
