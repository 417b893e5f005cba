// Something that happens to a node over time, and the list of those that a node is running.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

// Sums of frame times miss a round duration by a hair; this much short of it counts as there.
constexpr double kTimeSlack = 1e-5;

class Action {
public:
    explicit Action(double duration) : duration_(duration) {}
    virtual ~Action() = default;

    double duration() const { return duration_; }

    virtual void start(Node& target);
    // `progress` runs from 0 to 1, and past both ends under an ease that overshoots.
    virtual void update(double /*progress*/) {}
    virtual void stop() { target_ = nullptr; }

    // Moves the action on by its own clock, as the outermost one. False once it is over.
    virtual bool step(double seconds);

protected:
    Node& target() const { return *target_; }
    void setDuration(double duration) { duration_ = duration; }

private:
    double duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

class RunningActions {
public:
    static constexpr int kUntagged = -1;

    void add(ActionPtr action, int tag);
    void stop(int tag);
    void stopAll();
    // Drops the actions without telling them, so a clip that one started plays on.
    void discardAll();

    bool empty() const { return entries_.empty(); }
    void step(double seconds);

private:
    struct Entry {
        ActionPtr action;
        int tag;
        bool over = false;
    };

    void end(Entry& entry);

    // An action may stop itself through a callback, so entries are only marked, and swept after a step.
    std::vector<Entry> entries_;
    const Action* stepping_ = nullptr;
    bool stopAfterStep_ = false;
};

}  // namespace engine
