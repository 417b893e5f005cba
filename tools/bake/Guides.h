// Stands the animal on the colouring paper, and paints the five guides that show it step by step.
#pragma once

#include "tools/bake/Canvas.h"
#include "tools/bake/Drawing.h"

namespace bake {

// The usual window, which stretches design space more across than upward.
constexpr Point kWindow{1280, 800};

// The part of the paper that no button, palette or panel covers.
constexpr Box kFreePaper{{140, 50}, {860, 660}};

// Maps between the drawing and the paper, where the animal is narrowed to undo the window's stretch.
class PaperMap {
public:
    PaperMap(const Box& animal, const Placement& placement) : animal_(animal), placement_(placement) {}

    const Placement& placement() const { return placement_; }
    Box toPaper(const Box& box) const { return {toPaper(box.low), toPaper(box.high)}; }
    Box toDrawing(const Box& box) const { return {toDrawing(box.low), toDrawing(box.high)}; }
    Point toPaper(Point drawn) const;
    Point toDrawing(Point onPaper) const;
    void applyTo(cairo_t* pen) const;

private:
    Point scale() const;

    Box animal_;
    Placement placement_;
};

// The artist's placement, or else a large one that brings the animal under its sample points.
PaperMap placeOnPaper(const Drawing& drawing);

// Stage 1 first, each padded for its place in the picture's guide layout.
std::vector<Canvas> paintGuides(const Drawing& drawing, const PaperMap& map, int picture, Misses& misses);

}  // namespace bake
