// Reads the little languages inside SVG attributes: number lists, path data and transforms.
#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/bake/Geometry.h"

namespace bake {

// Curves become polylines with vertices about this far apart, fine enough to bend and to sample.
constexpr double kVertexSpacing = 0.5;

// A lone "-" stands for a number that is left open, and reads as NaN.
std::vector<double> parseNumbers(std::string_view source);

// One polyline for each subpath.
std::vector<Polyline> parsePath(std::string_view source);

cairo_matrix_t parseTransform(std::string_view source);

Point transformed(Point point, const cairo_matrix_t& matrix);

}  // namespace bake
