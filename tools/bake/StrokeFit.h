// Eases a hand-drawn line through its pins and onto its extent, so that the artist need only come close.
#pragma once

#include <array>

#include "tools/bake/Drawing.h"

namespace bake {

// A point of the stroke that is tied to a vertex of its line.
struct Knot {
    int index;
    size_t vertex;
};

struct FittedLine {
    Polyline line;
    std::vector<Knot> knots;  // in tracing order, both ends among them
};

// One of the four sides of an extent.
struct Side {
    const char* name;
    int axis;
    int outward;

    double of(const Box& box) const { return (outward < 0 ? box.low : box.high)[axis]; }
};

constexpr std::array<Side, 4> kSides{{{"left", 0, -1}, {"right", 0, 1}, {"bottom", 1, -1}, {"top", 1, 1}}};

// `pins` holds both ends of the line too. What is too far off to ease is left as drawn, and noted.
FittedLine fitLine(Polyline line, const std::map<int, Point>& pins, const Box& extent, Misses& misses);

}  // namespace bake
