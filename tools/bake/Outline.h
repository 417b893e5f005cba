// Turns a drawing's strokes into the points that the game tests a finger against.
#pragma once

#include "tools/bake/Drawing.h"

namespace bake {

struct TracedStroke {
    int firstIndex = 0;
    Polyline onLine;
    std::vector<int> pinned;  // indices, other than the two ends
};

struct Outline {
    Polyline points;  // without the closing point
    std::vector<TracedStroke> strokes;
};

// Also gives each stroke of the drawing its fitted line, so that what is shown is what is tested.
Outline traceOutline(Drawing& drawing, Misses& misses);

}  // namespace bake
