// The actions that are made of other actions.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

// How far `action` has come at `seconds` from its start.
double progressAt(const Action& action, double seconds) {
    // An action without duration is over as soon as it starts, which also avoids dividing by zero.
    // The result may exceed 1.
    return action.duration() > 0 ? seconds / action.duration() : 1;
}

// The update to 1 comes first, so an action whose last frame was skipped still leaves the node in
// its end state.
void finish(Action& action) {
    action.update(1);
    action.stop();
}

class Wrapper : public Action {
public:
    // The base is initialised before inner_, so the duration is read while `inner` still holds the
    // action.
    Wrapper(ActionPtr inner, int times) : Action(inner->duration() * times), inner_(std::move(inner)) {}

    void start(Node& target) override {
        Action::start(target);
        inner_->start(target);
    }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

protected:
    Action& inner() const { return *inner_; }

    // The new start reads the node as the finished round left it, so a repeated rotateBy keeps
    // turning onward.
    void startOver() const {
        finish(*inner_);
        inner_->start(target());
    }

private:
    ActionPtr inner_;
};

using Curve = std::function<double(double)>;

class Ease final : public Wrapper {
public:
    Ease(ActionPtr inner, Curve curve) : Wrapper(std::move(inner), 1), curve_(std::move(curve)) {}

    // The end is passed on as exactly 1, because a curve may miss it by rounding and Sequence
    // compares with 1.
    void update(double progress) override { inner().update(progress == 1 ? 1 : curve_(progress)); }

private:
    Curve curve_;
};

class Repeat final : public Wrapper {
public:
    Repeat(ActionPtr inner, int times) : Wrapper(std::move(inner), times), times_(times) {}

    void start(Node& target) override {
        Wrapper::start(target);
        round_ = 0;
    }

    void update(double progress) override {
        const double rounds = progress * times_;
        // Each round that a long frame passes is finished in turn, but the last is never started
        // over. With 3 times, progress 1 gives rounds 3: two restarts, then the third round is
        // updated to 1.
        for (; round_ + 1 < times_ && rounds >= round_ + 1; ++round_) startOver();
        inner().update(rounds - round_);
    }

private:
    int times_;
    int round_ = 0;
};

// Keeps its own time in step and has no end. It has to be run by itself, since the other
// compositions drive their parts through update and not step.
class RepeatForever final : public Wrapper {
public:
    explicit RepeatForever(ActionPtr inner) : Wrapper(std::move(inner), 1) {}

    bool step(double seconds) override {
        intoRound_ += seconds;
        if (intoRound_ >= duration()) {
            startOver();
            // Whole rounds that were missed are dropped after a single restart: with rounds of 0.5
            // s, reaching 1.1 s goes on at 0.1 s.
            intoRound_ = std::fmod(intoRound_, duration());
        }
        inner().update(progressAt(inner(), intoRound_));
        return true;
    }

private:
    double intoRound_ = 0;
};

class Spawn final : public Action {
public:
    Spawn(ActionPtr one, ActionPtr other)
        : Action(std::max(one->duration(), other->duration())), both_{std::move(one), std::move(other)} {}

    void start(Node& target) override {
        Action::start(target);
        for (const ActionPtr& action : both_) action->start(target);
    }

    void update(double progress) override {
        for (const ActionPtr& action : both_) {
            // The shorter action is held at its end while the longer runs on. With 1 s and 2 s,
            // progress 0.75 is 1.5 s: the first gets 1, the second 0.75.
            action->update(std::min(1.0, progressAt(*action, progress * duration())));
        }
    }

    void stop() override {
        for (const ActionPtr& action : both_) action->stop();
        Action::stop();
    }

private:
    ActionPtr both_[2];
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : Action(0), steps_(std::move(steps)) {
        for (const ActionPtr& step : steps_) setDuration(duration() + step->duration());
    }

    void start(Node& target) override {
        Action::start(target);
        index_ = 0;
        stepBegins_ = 0;
        current().start(target);
    }

    // An overshoot at either end goes to the first or the last step.
    void update(double progress) override {
        const double now = progress * duration();
        // With steps of 1 s, 0 s and 2 s, a frame that reaches 1.2 s finishes the first two and
        // gives the third 0.1. The slack keeps rounding in the summed durations from holding a
        // step back.
        while (index_ + 1 < steps_.size() && now + kTimeSlack >= stepBegins_ + current().duration()) {
            stepBegins_ += current().duration();
            finish(current());
            ++index_;
            // Started only now, so that it takes its starting values from where the previous step
            // left the node.
            current().start(target());
        }
        current().update(progress == 1 ? 1 : progressAt(current(), now - stepBegins_));
    }

    void stop() override {
        // Steps before this one were stopped by finish, and those after it have not started.
        current().stop();
        Action::stop();
    }

private:
    Action& current() const { return *steps_[index_]; }

    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
    double stepBegins_ = 0;
};

// Each ease is given by how it sets off; arriving is the same backwards.
Curve arriving(Curve settingOff) {
    return [curve = std::move(settingOff)](double t) { return 1 - curve(1 - t); };
}

// Each half runs the curve at double speed and half size. For a curve that squares t, 0.75 gives 1
// - 0.25 / 2 = 0.875. The halves meet at 0.5 if the curve ends at 1.
Curve bothWays(Curve settingOff) {
    return [curve = std::move(settingOff)](double t) {
        return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    };
}

// Negative at first, then up to 1 at t = 1: tension 1.7 gives about -0.1 at t = 0.4.
Curve drawingBack(double tension) {
    return [tension](double t) { return t * t * (t + tension * (t - 1)); };
}

// Both tensions overshoot by a tenth of the way; the second has only half the way to do it in.
constexpr double kBackTension = 1.7;
// The curve itself dips to about -0.2, which bothWays halves.
constexpr double kBackTensionBothWays = 2.6;

ActionPtr ease(ActionPtr action, Curve curve) {
    return std::make_unique<Ease>(std::move(action), std::move(curve));
}

}  // namespace

ActionPtr easeOut(ActionPtr action, double rate) {
    // A rate above 1 sets off fast: with rate 2, a quarter of the time covers half the way.
    return ease(std::move(action), [rate](double t) { return std::pow(t, 1 / rate); });
}

ActionPtr easeBackIn(ActionPtr action) { return ease(std::move(action), drawingBack(kBackTension)); }
ActionPtr easeBackOut(ActionPtr action) {
    return ease(std::move(action), arriving(drawingBack(kBackTension)));
}

ActionPtr easeBackInOut(ActionPtr action) {
    return ease(std::move(action), bothWays(drawingBack(kBackTensionBothWays)));
}

ActionPtr easeElasticInOut(ActionPtr action, double period) {
    // The swing doubles with every tenth of t and reaches exactly 1 at t = 1, where the cosine is
    // 1. `period` is the length of one swing, measured in t before bothWays halves it.
    const auto growingSwing = [period](double t) {
        return std::exp2(10 * (t - 1)) * std::cos(2 * std::numbers::pi * (t - 1) / period);
    };
    return ease(std::move(action), bothWays(growingSwing));
}

ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<RepeatForever>(std::move(action)); }
ActionPtr spawn(ActionPtr one, ActionPtr other) {
    return std::make_unique<Spawn>(std::move(one), std::move(other));
}
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

}  // namespace engine
