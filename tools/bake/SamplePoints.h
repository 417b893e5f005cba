// Lays the colouring scene's sample points in runs over a picture's shadow.
#pragma once

#include "tools/bake/Canvas.h"
#include "tools/bake/Drawing.h"

namespace bake {

bool isOnShadow(const Canvas& shadow, Point point);

// Only the pinned points, and those that mark a side of the extent, may have to lie off the shadow.
Polyline laySamplePoints(const SampleFacts& facts, const Canvas& shadow, Misses& misses);

}  // namespace bake
