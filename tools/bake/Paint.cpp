/*
 * Paints a drawing's shapes with cairo in the order in which they stand, so that later ones cover
 * earlier ones. The two public painters differ in which shapes they pick and in the tint they hand
 * to paintShape, which clips, fills, strokes and trims one shape in a layer of its own. The path
 * helpers add to the pen's current path and leave it to the caller to fill, stroke or clip.
 */
#include "tools/bake/Paint.h"

namespace bake {
namespace {

constexpr Colour kShadowLine = rgb(0x9c9aa3);
constexpr double kShadowPaleness = 0.68;

Colour unchanged(Colour colour) { return colour; }
Colour paled(Colour colour) { return colour.isDark() ? kShadowLine : mixed(colour, kWhite, kShadowPaleness); }

void paintShape(cairo_t* pen, const Drawing& drawing, const Shape& shape, Colour (*tint)(Colour),
                double boldness) {
    const PenScope scope(pen);
    clipFor(pen, drawing, shape);
    // The layer lets the clearing below erase this shape's paint alone, and lets the opacity apply
    // once to fill and line together.
    paintLayer(pen, [&] {
        if (shape.fill) {
            setColour(pen, tint(*shape.fill));
            addArea(pen, shape);
            cairo_fill(pen);
        }
        if (shape.line) {
            setColour(pen, tint(*shape.line));
            addLines(pen, shape);
            strokeWith(pen, shape.width * boldness);
        }
        if (shape.inside && drawing.shapes[*shape.inside].line) {
            // A marking stops at the outline that holds it, instead of covering half of it.
            const Shape& holder = drawing.shapes[*shape.inside];
            cairo_set_operator(pen, CAIRO_OPERATOR_CLEAR);
            addLines(pen, holder);
            // Slightly narrower than the holder's line: a width of 8 clears 7.5, so the marking
            // still overlaps the line by 0.25 at each edge.
            strokeWith(pen, holder.width * boldness - 0.5);
        }
    });
    cairo_paint_with_alpha(pen, shape.opacity);
}

}  // namespace

void addLines(cairo_t* pen, const Shape& shape) {
    for (const Polyline& line : shape.lines) addLine(pen, line);
}

void addArea(cairo_t* pen, const Shape& shape) {
    addLines(pen, shape);
    // These points continue the last line's path, and cairo closes it when it fills or clips.
    for (const Point point : shape.fillOn) cairo_line_to(pen, point.x, point.y);
}

void clipFor(cairo_t* pen, const Drawing& drawing, const Shape& shape) {
    // With empty bounds nothing is added, and clipping to an empty path shuts out all painting.
    if (const Box room = drawing.bounds(shape); !room.empty()) addBox(pen, room);
    cairo_clip(pen);
    if (!shape.inside) return;
    addArea(pen, drawing.shapes[*shape.inside]);
    // A second clip narrows the first. Both last until the caller restores the pen's state.
    cairo_clip(pen);
}

void paintInColour(cairo_t* pen, const Drawing& drawing, double boldness) {
    for (const Shape& shape : drawing.shapes) {
        if (shape.inColour()) paintShape(pen, drawing, shape, unchanged, boldness);
    }
}

void paintShadow(cairo_t* pen, const Drawing& drawing, int lastStep) {
    for (const Shape& shape : drawing.shapes) {
        if (shape.inGuides() && shape.step <= lastStep) paintShape(pen, drawing, shape, paled, 1);
    }
}

Box animalBounds(const Drawing& drawing) {
    return drawing.bounds([](const Shape& shape) { return shape.inColour(); });
}

}  // namespace bake
