/*
 * Bends a drawn polyline through its numbered pins and out to the sides of its extent. fitLine has
 * tieKnots choose a vertex for each pin, lets easeThroughPins shift the line around those
 * vertices, and then takes the sides in turn, where canEaseOnto decides whether easeOntoSide may
 * work. Knots refer to vertices by number, so these steps move vertices but add and remove none.
 * Sides come after pins because knots have no freedom to move then. Gaps too wide to ease go into
 * misses, while a line with too few vertices throws.
 */
#include "tools/bake/StrokeFit.h"

#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr double kFurthestEase = 6;  // beyond this the line would no longer be the artist's
constexpr double kEaseReach = 40;    // how far along the line a pull is felt
constexpr int kLongestTurnBack = 3;  // in steps

// Tells the passes of a loop apart, and is too weak to drag a pin along the line.
constexpr double kPullOfEvenSpacing = 0.03;

double smoothRise(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// An open coordinate is NaN and takes the line's own value, so it adds nothing to a gap and pulls
// nowhere.
Point completed(Point pin, Point onLine) {
    return {std::isnan(pin.x) ? onLine.x : pin.x, std::isnan(pin.y) ? onLine.y : pin.y};
}

// How many vertices must lie between two neighbouring pins; none when the stroke stays put or turns back.
size_t roomBetween(const std::pair<int, Point>& from, const std::pair<int, Point>& to) {
    const int steps = to.first - from.first;
    if (from.second == to.second && steps <= kLongestTurnBack) return 0;
    // The distance is NaN when either pin has an open coordinate. Over 4 steps the vertex numbers
    // then differ by at least 20, against 4 between complete pins.
    const bool open = std::isnan(distance(from.second, to.second));
    return open ? 5 * steps : steps;
}

// Gives each pin a vertex, in order along the line, with the least pulling overall.
std::vector<Knot> tieKnots(const Polyline& line, const std::vector<std::pair<int, Point>>& pins) {
    const std::vector<double> along = lengthsAlong(line);
    const double evenStep = along.back() / (pins.back().first - pins.front().first);
    std::vector<std::vector<size_t>> cameFrom(pins.size(), std::vector<size_t>(line.size()));
    // The least total pull with the latest pin tied to that vertex. Infinity everywhere but at
    // vertex 0 ties the first pin to the line's start.
    std::vector<double> cost(line.size(), kInfinity);
    cost[0] = 0;
    for (size_t pin = 1; pin < pins.size(); ++pin) {
        const auto [index, at] = pins[pin];
        const size_t room = roomBetween(pins[pin - 1], pins[pin]);
        const double expected = (index - pins.front().first) * evenStep;
        std::vector<double> next(line.size(), kInfinity);
        // best is the cheapest place for the previous pin at least room vertices back, kept up to
        // date in one sweep. With no room it is the vertex itself, so both pins share it.
        for (size_t vertex = room, best = 0; vertex < line.size(); ++vertex) {
            if (room == 0 || cost[vertex - room] < cost[best]) best = vertex - room;
            cameFrom[pin][vertex] = best;
            next[vertex] = cost[best] + distance(line[vertex], completed(at, line[vertex])) +
                           kPullOfEvenSpacing * std::abs(along[vertex] - expected);
        }
        cost = std::move(next);
    }
    if (std::isinf(cost.back())) fail("the line is too short for its points");

    std::vector<Knot> knots(pins.size());
    for (size_t pin = pins.size(), vertex = line.size() - 1; pin-- > 0; vertex = cameFrom[pin][vertex]) {
        knots[pin] = {pins[pin].first, vertex};
    }
    return knots;
}

void easeThroughPins(FittedLine& fitted, const std::map<int, Point>& pins, Misses& misses) {
    auto& [line, knots] = fitted;
    std::vector<Point> pulls;
    for (const auto [index, vertex] : knots) {
        const Point pin = completed(pins.at(index), line[vertex]);
        const double gap = distance(pin, line[vertex]);
        if (gap > kFurthestEase) {
            misses.push_back(
                text("pin ", index, " at ", pin, " lies ", gap, " off the line at ", line[vertex]));
        }
        pulls.push_back(gap > kFurthestEase ? Point{} : pin - line[vertex]);
    }
    const std::vector<double> along = lengthsAlong(line);
    for (size_t k = 1; k < knots.size(); ++k) {
        const size_t from = knots[k - 1].vertex;
        const size_t to = knots[k].vertex;
        // Knots 20 apart get a reach of 20, and the weights of their two pulls add up to 1 in
        // between. Knots 100 apart get 40: a vertex 20 from one takes half its pull, and the
        // middle 20 stay put.
        const double reach = std::min(kEaseReach, along[to] - along[from]);
        for (size_t v = from + 1; v <= to; ++v) {
            line[v] = line[v] + pulls[k - 1] * smoothRise(1 - (along[v] - along[from]) / reach) +
                      pulls[k] * smoothRise(1 - (along[to] - along[v]) / reach);
        }
    }
}

// How freely each vertex may move to a side: fully at that side, not at all at a knot or in the far half.
std::vector<double> freedomTowards(const FittedLine& fitted, const Side& side) {
    const std::vector<double> along = lengthsAlong(fitted.line);
    const double reach = std::min(kEaseReach, along.back() / 6);
    const Box box = boundsOf(fitted.line);
    const double half = box.size()[side.axis] / 2;
    std::vector<double> freedom;
    for (size_t v = 0; v < along.size(); ++v) {
        double toKnot = kInfinity;
        for (const Knot knot : fitted.knots)
            toKnot = std::min(toKnot, std::abs(along[v] - along[knot.vertex]));
        const double inset = std::abs(side.of(box) - fitted.line[v][side.axis]);
        // A flat line has no half to divide by, so it counts as lying at the side throughout.
        freedom.push_back(smoothRise(toKnot / reach) * (half > 0 ? smoothRise(1 - inset / half) : 1));
    }
    return freedom;
}

void easeOntoSide(FittedLine& fitted, const Side& side, double target) {
    const std::vector<double> freedom = freedomTowards(fitted, side);
    const auto shortfall = [&](size_t v) { return (target - fitted.line[v][side.axis]) * side.outward; };
    const auto push = [&](double amount) {
        for (size_t v = 0; v < freedom.size(); ++v) {
            // Outward, the cap stops a vertex at the target. Inward, it brings back stiff ones: 2
            // beyond with freedom 0.3, an amount of -4 moves a vertex by 2, not 1.2.
            fitted.line[v][side.axis] += side.outward * std::min(amount * freedom[v], shortfall(v));
        }
    };
    push(std::min(0.0, (target - side.of(boundsOf(fitted.line))) * side.outward));

    // Looks for the smallest push that brings one vertex to the target. Shortfalls of 3 at freedom
    // 0.5 and of 4 at freedom 1 need 6 and 4, so the push is 4.
    double untilTouching = kInfinity;
    for (size_t v = 0; v < freedom.size(); ++v) {
        if (shortfall(v) < 1e-6) return;
        if (freedom[v] > 0) untilTouching = std::min(untilTouching, shortfall(v) / freedom[v]);
    }
    if (std::isfinite(untilTouching)) push(untilTouching);
}

bool canEaseOnto(const FittedLine& fitted, const Side& side, double target, Misses& misses) {
    for (const auto [index, vertex] : fitted.knots) {
        const double beyond = (fitted.line[vertex][side.axis] - target) * side.outward;
        if (beyond < 1e-6) continue;
        misses.push_back(text("point ", index, " lies ", beyond, " beyond the extent's ", side.name));
        return false;
    }
    const double reached = side.of(boundsOf(fitted.line));
    const double beyond = (reached - target) * side.outward;
    if (std::abs(beyond) <= kFurthestEase) return true;
    misses.push_back(text("the line's ", side.name, " is at ", reached, ", ", std::abs(beyond),
                          beyond > 0 ? " beyond" : " short of", " the extent's ", target));
    return false;
}

}  // namespace

FittedLine fitLine(Polyline line, const std::map<int, Point>& pins, const Box& extent, Misses& misses) {
    FittedLine fitted{std::move(line), {}};
    fitted.knots = tieKnots(fitted.line, {pins.begin(), pins.end()});
    easeThroughPins(fitted, pins, misses);
    for (const Side& side : kSides) {
        const double target = side.of(extent);
        // NaN marks an open side, which is left alone. The check must come first, since
        // easeOntoSide sets no limit on how far it moves the line.
        if (!std::isnan(target) && canEaseOnto(fitted, side, target, misses))
            easeOntoSide(fitted, side, target);
    }
    return fitted;
}

}  // namespace bake
