// The point tables that the bake derives from art/pictures and compiles into the library.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>
#include <span>

constexpr int kPictureCount = 31;
constexpr bool isPicture(int number) { return number >= 1 && number <= kPictureCount; }

// The room that the chalk scene has for one picture's stroke-end entries, and for its pieces, which it counts
// from 1. The bake refuses art that needs more.
constexpr int kMostStrokeEnds = 29;
constexpr int kMostPieces = 39;

// Copies as much of the table as fits. False when some of it did not.
template <std::ranges::sized_range From, std::ranges::sized_range Into, typename Convert = std::identity>
bool copyWhatFits(const From& from, Into&& into, Convert convert = {}) {
    const auto fitting = std::min(std::ranges::size(from), std::ranges::size(into));
    std::ranges::transform(std::views::take(from, fitting), std::ranges::begin(into), convert);
    return fitting == std::ranges::size(from);
}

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
