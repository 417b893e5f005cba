// What a picture's SVG says: its shapes in paint order and the facts that its tables must keep.
// docs/drawing-a-picture.md describes the source.
#pragma once

#include <concepts>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tools/bake/Colour.h"
#include "tools/bake/Geometry.h"

namespace bake {

enum class Only { Everywhere, Chalk, Colour, Scenery, Spare };
enum class Shade { Solid, None };

struct Shape {
    std::vector<Polyline> lines;
    Polyline fillOn;  // carries the fill on from the end of the line
    std::optional<Colour> fill;
    std::optional<Colour> line;
    std::optional<Colour> chalk;
    std::optional<Colour> chalkFill;  // the fill's chalk, where brightening the paint would not do
    double width = 1;
    std::optional<double> chalkWidth;
    double opacity = 1;
    std::optional<size_t> inside;  // the shape that clips this one
    int piece = 0;
    int step = 0;
    Only only = Only::Everywhere;
    Shade shade = Shade::Solid;
    bool traced = false;
    bool overLine = false;

    bool inChalk() const { return only == Only::Everywhere || only == Only::Chalk; }
    bool inColour() const { return only == Only::Everywhere || only == Only::Colour; }
    bool inGuides() const { return inColour() || only == Only::Scenery; }
};

// Indices count through the whole outline. One coordinate of a pin may be left open, as NaN.
struct Pins {
    std::map<int, Point> at;
    std::vector<std::pair<int, int>> same;
};

struct StrokeFacts {
    size_t shape = 0;
    int count = 0;
    Box extent;  // a side that is left open is NaN
    double longest = kInfinity;
    std::optional<double> median;
    Pins pins;
    Polyline afterJump;  // the last points of the stroke, which lie on no line of its own
};

struct SampleFacts {
    int count = 0;
    Box extent;
    std::map<int, Point> pins;  // the first and last point among them
};

// Where the animal stands on the colouring paper.
struct Placement {
    Point centre;
    double scale = 1;
};

struct Drawing {
    std::vector<Shape> shapes;
    std::vector<StrokeFacts> strokes;  // in tracing order
    std::map<int, Point> reveals;      // by piece
    std::optional<Point> closingPoint;
    std::vector<int> fillerEntries;
    bool entriesAreLastPoints = false;
    SampleFacts samples;
    std::optional<Placement> placement;

    int pieceCount() const;

    // The room that a shape takes, with a margin for its line in any medium.
    Box bounds(const Shape& shape) const;

    Box bounds(const std::predicate<Shape> auto& wanted) const {
        Box box;
        for (const Shape& shape : shapes) {
            if (wanted(shape)) box.add(bounds(shape));
        }
        return box;
    }
};

// The facts that a drawing misses, one sentence each.
using Misses = std::vector<std::string>;

Drawing readDrawing(const std::filesystem::path& file);

}  // namespace bake
