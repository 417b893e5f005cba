// Draws a picture in grainy chalk: piece by piece for the board, or whole.
#pragma once

#include "tools/bake/Canvas.h"
#include "tools/bake/Drawing.h"

namespace bake {

struct ChalkPiece {
    Canvas image;
    Point reveal;
    bool spare;  // never seen on the board
};

std::vector<ChalkPiece> chalkPieces(const Drawing& drawing);

// The finished picture, padded for showing at `position` and `scale`. `boldness` widens every line.
Canvas wholeChalkPicture(const Drawing& drawing, Point position, double scale, double boldness = 1);

Box chalkBounds(const Drawing& drawing);

}  // namespace bake
