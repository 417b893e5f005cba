/*
 * Works out extents, lengths, step sizes and areas for points, boxes and polylines.
 */
#include "tools/bake/Geometry.h"

namespace bake {

void Box::add(const Box& other) {
    for (const int axis : kAxes) {
        low[axis] = std::min(low[axis], other.low[axis]);
        high[axis] = std::max(high[axis], other.high[axis]);
    }
}

Box Box::overlap(const Box& other) const {
    const Box shared{{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
                     {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
    // Boxes that lie apart would give a reversed box with finite sides, which could still stretch
    // another box in add(). The default empty box changes nothing there.
    return shared.empty() ? Box{} : shared;
}

Box boundsOf(const Polyline& line) {
    Box box;
    for (const Point point : line) box.add(point);
    return box;
}

std::vector<double> lengthsAlong(const Polyline& line) {
    std::vector<double> lengths(line.size());
    for (size_t i = 1; i < line.size(); ++i) lengths[i] = lengths[i - 1] + distance(line[i - 1], line[i]);
    return lengths;
}

std::vector<double> sortedSteps(const Polyline& points) {
    std::vector<double> steps;
    for (size_t i = 1; i < points.size(); ++i) steps.push_back(distance(points[i - 1], points[i]));
    std::ranges::sort(steps);
    return steps;
}

// Needs a sorted list with at least one entry. Five entries use index 2 twice; four average
// indices 1 and 2.
double medianOf(const std::vector<double>& sorted) {
    return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
}

double signedArea(const Polyline& line) {
    double twice = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // The remainder joins the last point to the first.
        const Point next = line[(i + 1) % line.size()];
        twice += line[i].x * next.y - next.x * line[i].y;
    }
    return twice / 2;
}

}  // namespace bake
