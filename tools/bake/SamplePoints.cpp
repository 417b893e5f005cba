/*
 * Picks the sample points in an order that keeps their number exact. Pins come first, then a mark
 * for each side of the extent that they do not reach, and rows over the shadow supply the rest.
 * The rows are turned to whichever direction joins the pins better, then the marks are woven in,
 * and the pins go in last at their own indices. Too little shadow, a pin beyond the extent or too
 * long a median step is reported as a miss.
 */
#include "tools/bake/SamplePoints.h"

#include "tools/bake/StrokeFit.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr double kStepInRun = 14;
constexpr double kLongestMedian = 20;

// The point of one side of the extent that lies on the shadow, or else nearest to it.
Point markOnSide(const Box& extent, const Side& side, const Canvas& shadow) {
    const int along = 1 - side.axis;
    Point mark = extent.centre();
    // Scans inwards from the side, 2 units at a time, until a scan line meets the shadow. If none
    // does, the mark keeps the centre's place along the side.
    for (double inset = 0; inset < extent.size()[side.axis]; inset += 2) {
        Polyline covered;
        Point probe;
        probe[side.axis] = side.of(extent) - side.outward * inset;
        for (probe[along] = extent.low[along] + 1; probe[along] < extent.high[along]; probe[along] += 2) {
            if (isOnShadow(shadow, probe)) covered.push_back(probe);
        }
        if (covered.empty()) continue;
        mark = covered[covered.size() / 2];
        break;
    }
    // Moves the mark back out to the side itself, so it may end up off the shadow.
    mark[side.axis] = side.of(extent);
    return rounded(mark);
}

// Evenly spread rows over the shadow, running to and fro as a colouring hand does.
std::vector<Polyline> rowsOver(const Box& extent, int count, const Canvas& shadow, const Polyline& taken) {
    std::vector<Polyline> rows(count);
    for (int row = 0; row < count; ++row) {
        // Rows sit in the middle of equal bands: with a height of 300 and 3 rows they lie 50, 150
        // and 250 below the upper edge.
        const double y = extent.high.y - extent.size().y * (row + 0.5) / count;
        for (double x = extent.low.x + kStepInRun / 2; x < extent.high.x; x += kStepInRun) {
            const Point point = rounded({x, y});
            // Leaving out the taken points keeps a pin or mark from appearing twice.
            if (isOnShadow(shadow, point) && std::ranges::count(taken, point) == 0)
                rows[row].push_back(point);
        }
        if (row % 2 == 1) std::ranges::reverse(rows[row]);
    }
    return rows;
}

// Exactly `wanted` points, in as few rows as hold them; none if the shadow is too small.
Polyline runsOver(const Box& extent, size_t wanted, const Canvas& shadow, const Polyline& taken) {
    // Tries more rows until they hold enough points, and gives up once rows would be 2 units apart
    // or closer.
    for (int count = 3; count < extent.size().y / 2; ++count) {
        std::vector<Polyline> rows = rowsOver(extent, count, shadow, taken);
        size_t total = 0;
        for (const Polyline& row : rows) total += row.size();
        if (total < wanted) continue;

        // Takes the surplus from whichever row is longest at the time, which keeps the rows even.
        // Rows of 10, 12 and 11 with 31 wanted become 10, 10 and 11.
        for (; total > wanted; --total) std::ranges::max_element(rows, {}, std::ranges::size)->pop_back();
        Polyline points;
        for (const Polyline& row : rows) points.insert(points.end(), row.begin(), row.end());
        return points;
    }
    return {};
}

// Where it lengthens the way least.
void fitIn(Polyline& points, Point mark) {
    const auto detour = [&](size_t gap) {
        return distance(points[gap - 1], mark) + distance(mark, points[gap]) -
               distance(points[gap - 1], points[gap]);
    };
    // Starting at 1 keeps the mark from going before the first point, and it never goes after the
    // last of two or more.
    size_t best = 1;
    for (size_t gap = 2; gap < points.size(); ++gap) {
        if (detour(gap) < detour(best)) best = gap;
    }
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(best), mark);
}

}  // namespace

bool isOnShadow(const Canvas& shadow, Point point) { return shadow.opacityAt(point) > 0.5; }

Polyline laySamplePoints(const SampleFacts& facts, const Canvas& shadow, Misses& misses) {
    if (facts.count == 0) return {};
    Polyline fixed;
    for (const auto& [index, pin] : facts.pins) fixed.push_back(pin);

    Polyline marks;
    for (const Side& side : kSides) {
        // Positive beyond the side, negative short of it. With a side at 900 facing outwards, a
        // furthest point at 880 gives -20 and calls for a mark, 910 gives 10 and a miss, and 900
        // needs neither.
        const double beyond = (side.of(boundsOf(fixed)) - side.of(facts.extent)) * side.outward;
        if (beyond > 0)
            misses.push_back(text("a sample point lies ", beyond, " beyond the extent's ", side.name));
        if (beyond >= 0) continue;
        marks.push_back(markOnSide(facts.extent, side, shadow));
        // Added at once, so a mark that also touches a later side spares that side a mark of its
        // own.
        fixed.push_back(marks.back());
    }

    Polyline points = runsOver(facts.extent, facts.count - fixed.size(), shadow, fixed);
    if (points.empty()) {
        misses.push_back(
            text("too little shadow lies in ", facts.extent, " for ", facts.count, " sample points"));
        return fixed;
    }
    // The longer of the two jumps that join the rows to the first and last pins.
    const auto longestJumpTo = [&](Point start, Point end) {
        return std::max(distance(facts.pins.begin()->second, start),
                        distance(end, facts.pins.rbegin()->second));
    };
    if (longestJumpTo(points.back(), points.front()) < longestJumpTo(points.front(), points.back())) {
        std::ranges::reverse(points);
    }
    for (const Point mark : marks) fitIn(points, mark);
    // Pins go in by rising index, after everything else, so no later insertion pushes one away
    // from its index.
    for (const auto& [index, pin] : facts.pins) points.insert(points.begin() + index, pin);

    if (const double median = medianOf(sortedSteps(points)); median >= kLongestMedian) {
        misses.push_back(text("the sample points' median step is ", median, ", not under ", kLongestMedian));
    }
    return points;
}

}  // namespace bake
