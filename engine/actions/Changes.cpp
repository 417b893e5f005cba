// The actions that change a node.
#include <cmath>
#include <optional>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// std::lerp goes on past both ends, so an eased progress of 1.1 from 0 to 10 gives 11; at exactly
// 1 it gives `to` itself.
float between(float from, float to, double progress) {
    return static_cast<float>(std::lerp(from, to, progress));
}

// Without a destination both ends are the starting position, which leaves only the hops.
class Travel final : public Action {
public:
    Travel(double duration, std::optional<Point> destination, float height, int jumps)
        : Action(duration), destination_(destination), height_(height), jumps_(jumps) {}

    void start(Node& target) override {
        Action::start(target);
        from_ = lastSet_ = target.position();
        to_ = destination_.value_or(from_);
    }

    void update(double progress) override {
        // Whatever moved the node since the last update shifts the whole path. If this action left
        // x at 50 on its way from 0 to 100 and another made it 60, the ends become 10 and 110.
        // That is how two of them add up.
        const Point pushedByOthers = target().position() - lastSet_;
        from_ = from_ + pushedByOthers;
        to_ = to_ + pushedByOthers;
        // The fraction of the current hop; 4 * hop * (1 - hop) is a parabola that peaks at 1 in
        // the middle. With 2 jumps, progress 0.75 gives hop 0.5, the full height. At progress 1
        // hop is 0, so the node lands exactly on its end.
        const auto hop = static_cast<float>(std::fmod(progress * jumps_, 1.0));
        lastSet_ = {between(from_.x, to_.x, progress),
                    between(from_.y, to_.y, progress) + height_ * 4 * hop * (1 - hop)};
        target().setPosition(lastSet_);
    }

private:
    std::optional<Point> destination_;
    float height_;
    int jumps_;
    Point from_;
    Point to_;
    Point lastSet_;
};

// Unlike Travel it writes absolute angles, so of two turns on one node the later update wins. The
// end may lie beyond 360: from 350 to 10 the remainder of -340 is 20, and the turn ends at 370.
class Turn final : public Action {
public:
    enum class Kind { To, By };

    Turn(double duration, Kind kind, float angle) : Action(duration), kind_(kind), angle_(angle) {}

    void start(Node& target) override {
        Action::start(target);
        from_ = target.rotation();
        // Turning to an angle takes the short way round, also after a whole turn.
        to_ = from_ + (kind_ == Kind::By ? angle_ : std::remainder(angle_ - from_, 360.0f));
    }

    void update(double progress) override { target().setRotation(between(from_, to_, progress)); }

private:
    Kind kind_;
    float angle_;
    float from_ = 0;
    float to_ = 0;
};

// Both ends are fixed, so the node's opacity at the start plays no part: a fade-in of a
// half-visible node begins from 0.
class Fade final : public Action {
public:
    Fade(double duration, float from, float to) : Action(duration), from_(from), to_(to) {}

    void update(double progress) override {
        target().setOpacity(Color::channel(between(from_, to_, progress)));
    }

private:
    float from_;
    float to_;
};

// Does its work on the first update after a start. Later updates in the same run do nothing, which
// matters because Sequence and Spawn may update a step again after it is through. Starting anew
// arms it again, so a repeated call runs once each round.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

    void start(Node& target) override {
        Action::start(target);
        done_ = false;
    }

    void update(double /*progress*/) override {
        if (!std::exchange(done_, true)) effect_(target());
    }

private:
    std::function<void(Node&)> effect_;
    bool done_ = false;
};

}  // namespace

void ScaleTo::start(Node& target) {
    Action::start(target);
    from_ = target.scale();
}

void ScaleTo::update(double progress) {
    target().setScale({between(from_.x, to_.x, progress), between(from_.y, to_.y, progress)});
}

// Height 0 and no jumps leave a straight line, and moves share the adding up with jumps.
ActionPtr moveTo(double duration, Point destination) { return jumpTo(duration, destination, 0, 0); }

ActionPtr jumpTo(double duration, Point destination, float height, int jumps) {
    return std::make_unique<Travel>(duration, destination, height, jumps);
}

ActionPtr jumpInPlace(double duration, float height, int jumps) {
    return std::make_unique<Travel>(duration, std::nullopt, height, jumps);
}

ActionPtr rotateTo(double duration, float angle) {
    return std::make_unique<Turn>(duration, Turn::Kind::To, angle);
}
ActionPtr rotateBy(double duration, float angle) {
    return std::make_unique<Turn>(duration, Turn::Kind::By, angle);
}
ActionPtr scaleTo(double duration, Scale scale) { return std::make_unique<ScaleTo>(duration, scale); }
ActionPtr fadeIn(double duration) { return std::make_unique<Fade>(duration, 0, 1); }
ActionPtr fadeOut(double duration) { return std::make_unique<Fade>(duration, 1, 0); }
ActionPtr delay(double duration) { return std::make_unique<Action>(duration); }

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Point position) {
    return std::make_unique<Instant>([position](Node& node) { node.setPosition(position); });
}

}  // namespace engine
