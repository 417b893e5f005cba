// The point tables that the bake derives from art/pictures and compiles into the library.
#pragma once

#include <array>
#include <span>

constexpr int kPictureCount = 31;
constexpr bool isPicture(int number) { return number >= 1 && number <= kPictureCount; }

// A point of the 1024 by 768 design space, y upward, as it was authored: at most two decimals.
struct DesignPoint {
    double x;
    double y;
};

using DesignPoints = std::span<const DesignPoint>;

struct PictureData {
    DesignPoints outline;             // in tracing order, then the closing point far off the board
    std::span<const int> strokeEnds;  // stroke 1 first, filler entries included
    DesignPoints revealPositions;     // where the centre of each chalk piece goes, piece 1 first
    DesignPoints samplePoints;        // runs over the colouring shadow
};

// The tables of picture 1 to 31; every table is empty for any other number.
const PictureData& pictureData(int number);

// The three strokes of the capture scene's letter: 1 is A, 2 is B, and any other number has empty ones.
const std::array<DesignPoints, 3>& letterStrokes(int number);
