// Paints a drawing's shapes in flat colour: in full for the thumbnail, as a shadow for the guides.
#pragma once

#include "tools/bake/Canvas.h"
#include "tools/bake/Drawing.h"

namespace bake {

void addLines(cairo_t* pen, const Shape& shape);
void addArea(cairo_t* pen, const Shape& shape);

// Limits the pen to the room that the shape takes, and to the shape that it lies inside.
void clipFor(cairo_t* pen, const Drawing& drawing, const Shape& shape);

// The animal without its scenery. `boldness` widens every line.
void paintInColour(cairo_t* pen, const Drawing& drawing, double boldness = 1);

// The steps from 1 to `lastStep`, scenery included.
void paintShadow(cairo_t* pen, const Drawing& drawing, int lastStep);

Box animalBounds(const Drawing& drawing);

}  // namespace bake
