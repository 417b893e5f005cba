/*
 * Fits each stroke's drawn line to its pins and its extent, then walks the fitted line to lay down
 * the number of points that the stroke asks for. Strokes are traced in order, because a stroke may
 * be tied to a point of an earlier one, and indices run on through the whole outline. Within a
 * stroke the pins are settled first, then the line is fitted, knots are tied to the extent's
 * sides, and the samples are spread between knots. Shortcomings of the result are collected as
 * misses, while contradictory pins end the trace.
 */
#include "tools/bake/Outline.h"

#include "tools/bake/StrokeFit.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr double kShortestStep = 1;
constexpr double kTurnBackStep = 2;
constexpr double kRounding = 0.005;

// Ties a point to the place where the line touches a side, unless a knot is there already.
void tieToSide(FittedLine& fitted, const Side& side, double target, Misses& misses) {
    auto& [line, knots] = fitted;
    // An open side has NaN as its target. Comparisons with it are false, so no vertex touches it
    // and no miss is reported.
    const auto touches = [&](size_t vertex) { return std::abs(line[vertex][side.axis] - target) < 1e-4; };
    if (std::ranges::any_of(knots, touches, &Knot::vertex)) return;

    const std::vector<double> along = lengthsAlong(line);
    for (auto next = knots.begin() + 1; next != knots.end(); ++next) {
        const Knot from = next[-1];
        const int steps = next->index - from.index;
        std::vector<size_t> touching;
        for (size_t v = from.vertex + 1; v < next->vertex; ++v) {
            if (touches(v)) touching.push_back(v);
        }
        // With fewer than two steps between the knots there is no index left to give to a new one.
        if (touching.empty() || steps < 2) continue;
        const size_t vertex = touching[touching.size() / 2];
        const double share =
            (along[vertex] - along[from.vertex]) / (along[next->vertex] - along[from.vertex]);
        // The new knot needs an index strictly between its neighbours. From index 10 to 14, a
        // share of 0.1 rounds to offset 0 and is raised to 1, which gives index 11.
        const int offset = std::clamp(static_cast<int>(std::lround(share * steps)), 1, steps - 1);
        // Inserting here keeps the knots in order of both index and vertex. It also invalidates
        // the iterators, so the loop must not go on.
        knots.insert(next, {from.index + offset, vertex});
        return;
    }
    // A line that never gets there has been reported by the fit.
    if (std::abs(side.of(boundsOf(line)) - target) <= kRounding) {
        misses.push_back(
            text("the line touches the extent's ", side.name, " only between neighbouring pins"));
    }
}

// The steps between two knots. Just over half of them take the wanted median and the others make up
// the length; those lie in the middle, since a trace is judged at its ends and turns.
std::vector<double> stepsOver(double length, int count, const StrokeFacts& facts) {
    const double mean = length / count;
    // A count of 5 gives 2 others and 3 usual steps; counts of 1 and 2 have no others and fall
    // back to even steps.
    const int others = (count - 1) / 2;
    if (!facts.median || others == 0) return std::vector<double>(count, mean);

    const int usual = count - others;
    // The mean lies within both bounds, so they cannot cross. For length 50, 5 steps, median 8 and
    // longest 12, the others would need 13 each and are held to 11.98.
    const double other = std::clamp((length - usual * *facts.median) / others, std::min(mean, kShortestStep),
                                    std::max(mean, facts.longest - 4 * kRounding));
    // Worked out from what the others leave, so the steps still add up to the length after
    // clamping: (50 - 2 * 11.98) / 3 = 8.68 in that example.
    std::vector<double> steps(count, (length - others * other) / usual);
    std::fill_n(steps.begin() + usual / 2, others, other);
    return steps;
}

Point pointAlong(const Polyline& line, const std::vector<double>& along, double length) {
    // The search leaves out the first and last entries, so `to` runs from 1 to the last vertex and
    // line[to - 1] exists even for length 0.
    const size_t to = std::lower_bound(along.begin() + 1, along.end() - 1, length) - along.begin();
    const double span = along[to] - along[to - 1];
    return between(line[to - 1], line[to], span > 0 ? (length - along[to - 1]) / span : 0);
}

// Gives one point for each index from the first knot to the last. Each knot's own point is taken
// from its vertex, so rounding along the way does not shift it.
Polyline samplesOf(const FittedLine& fitted, const StrokeFacts& facts) {
    const auto& [line, knots] = fitted;
    const std::vector<double> along = lengthsAlong(line);
    Polyline points{rounded(line.front())};
    for (size_t k = 1; k < knots.size(); ++k) {
        const int count = knots[k].index - knots[k - 1].index;
        double at = along[knots[k - 1].vertex];
        std::vector<double> steps = stepsOver(along[knots[k].vertex] - at, count, facts);
        // No length lies between these knots, so spread steps would stack the points. From 100
        // with a count of 3 they go to 102 and 104 and then back to 100, or to 98 and 96 if the
        // line is no longer than 106.
        if (knots[k].vertex == knots[k - 1].vertex) {
            // The stroke returns to a point: it goes a little way on, or back if the line ends here.
            steps.assign(count, at + count * kTurnBackStep < along.back() ? kTurnBackStep : -kTurnBackStep);
        }
        for (int i = 0; i + 1 < count; ++i)
            points.push_back(rounded(pointAlong(line, along, at += steps[i])));
        points.push_back(rounded(line[knots[k].vertex]));
    }
    return points;
}

// Traces one stroke, using indices that count through the whole outline. After 40 earlier points,
// a stroke of 30 with 2 after its jump has first_ 40 and last_ 67. It refers to the earlier points
// without copying them, so they must not change while it works.
class StrokeTracer {
public:
    StrokeTracer(const StrokeFacts& facts, Polyline drawn, const Polyline& earlier)
        : facts_(facts),
          drawn_(std::move(drawn)),
          earlier_(earlier),
          first_(static_cast<int>(earlier.size())),
          last_(first_ + facts.count - static_cast<int>(facts.afterJump.size()) - 1),
          pins_(facts.pins.at) {}

    // The ends are pinned before the equal points are, since those may refer to an end. The final
    // fit then sees the complete set of pins.
    TracedStroke trace(Polyline& fittedLine, Misses& misses) {
        pinEnds();
        for (const auto& [one, other] : facts_.pins.same) pinTogether(one, other);
        const FittedLine fitted = fit(misses);
        TracedStroke stroke{first_, samplesOf(fitted, facts_), {}};
        for (const auto& [index, at] : pins_) {
            if (index != first_ && index != last_) stroke.pinned.push_back(index);
        }
        checkSteps(stroke.onLine, misses);
        fittedLine = fitted.line;
        return stroke;
    }

private:
    void requireOwn(int index) const {
        if (index < first_ || index > last_) fail("pin ", index, " is not one of ", first_, " to ", last_);
    }

    void pinEnds() {
        for (const auto& [index, at] : pins_) requireOwn(index);
        for (const auto& [index, drawn] : {std::pair{first_, drawn_.front()}, {last_, drawn_.back()}}) {
            // An existing pin is kept by emplace, so the next line can compare it with the drawn
            // end.
            const auto [pin, added] = pins_.emplace(index, rounded(drawn));
            if (pin->second != rounded(drawn)) fail("pin ", index, " is not that end of the line, ", drawn);
        }
    }

    std::optional<Point> known(int index) const {
        if (index >= 0 && index < first_) return earlier_[index];
        requireOwn(index);
        const auto pin = pins_.find(index);
        // A pin may fix one coordinate and leave the other NaN; the sum is NaN if either is, and
        // such a point does not count as known.
        const bool whole = pin != pins_.end() && !std::isnan(pin->second.x + pin->second.y);
        return whole ? std::optional(pin->second) : std::nullopt;
    }

    void pinTogether(int one, int other) {
        // The larger index must belong to this stroke; the smaller may be an earlier point, which
        // is already settled.
        requireOwn(std::max(one, other));
        const std::optional<Point> a = known(one);
        const std::optional<Point> b = known(other);
        if (a && b && *a != *b)
            fail("points ", one, " and ", other, " are to be equal, but are ", *a, " and ", *b);
        // If neither is known, both are this stroke's own, and the lower one's place in a trial
        // fit serves for both. That fit uses the pins set so far, so the order of the pairs
        // matters.
        const Point at = a ? *a : b ? *b : whereItFalls(std::min(one, other));
        for (const int index : {one, other}) {
            if (index >= first_) pins_[index] = at;
        }
    }

    Point whereItFalls(int index) const {
        Misses reportedByTheLastFit;
        return samplesOf(fit(reportedByTheLastFit), facts_)[index - first_];
    }

    FittedLine fit(Misses& misses) const {
        FittedLine fitted = fitLine(drawn_, pins_, facts_.extent, misses);
        for (const Side& side : kSides) tieToSide(fitted, side, side.of(facts_.extent), misses);
        return fitted;
    }

    void checkSteps(const Polyline& points, Misses& misses) const {
        int worst = 0;
        const auto step = [&](int i) { return distance(points[i], points[i + 1]); };
        for (int i = 0; i + 1 < std::ssize(points); ++i) {
            if (step(i) > step(worst)) worst = i;
            // Neighbours may share a place if both are pinned, as when they were asked to be
            // equal.
            if (step(i) == 0 && !(pins_.contains(first_ + i) && pins_.contains(first_ + i + 1))) {
                misses.push_back(text("points ", first_ + i, " and ", first_ + i + 1, " fall together"));
            }
        }
        if (step(worst) <= facts_.longest + kRounding) return;
        misses.push_back(text("the step after point ", first_ + worst, " is ", step(worst), ", ",
                              step(worst) - facts_.longest, " over the longest, ", facts_.longest));
    }

    const StrokeFacts& facts_;
    const Polyline drawn_;
    const Polyline& earlier_;
    const int first_;
    const int last_;
    std::map<int, Point> pins_;
};

}  // namespace

Outline traceOutline(Drawing& drawing, Misses& misses) {
    Outline outline;
    for (const StrokeFacts& facts : drawing.strokes) {
        const std::string name = text("stroke ", outline.strokes.size() + 1, ": ");
        Polyline& line = drawing.shapes[facts.shape].lines[0];
        Misses own;
        try {
            // The tracer is gone by the end of this statement, so the points it referred to may
            // grow below. It replaces `line` in the drawing itself.
            outline.strokes.push_back(StrokeTracer(facts, line, outline.points).trace(line, own));
        } catch (const std::runtime_error& error) {
            fail(name, error.what());
        }
        for (const std::string& miss : own) misses.push_back(name + miss);
        std::ranges::copy(outline.strokes.back().onLine, std::back_inserter(outline.points));
        // These points take up indices too, so the next stroke starts after them, but they are not
        // part of onLine.
        std::ranges::copy(facts.afterJump, std::back_inserter(outline.points));
    }
    return outline;
}

}  // namespace bake
