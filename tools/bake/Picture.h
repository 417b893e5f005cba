// Everything that the bake derives from one picture's source, before any of it is written out.
#pragma once

#include "tools/bake/Chalk.h"
#include "tools/bake/Guides.h"
#include "tools/bake/Outline.h"

namespace bake {

// The members are derived in the order in which they stand.
struct Picture {
    // The file's name begins with the picture's number.
    explicit Picture(const std::filesystem::path& source);

    // The stroke-end entries, filler entries included.
    std::vector<int> entries() const;
    // The chalk scene places the pieces by tables of its own, which must say what the art does.
    Misses disagreementsWithTheScene() const;

    int number;
    Misses misses;
    Drawing drawing;
    Outline outline;
    std::vector<ChalkPiece> pieces;
    PaperMap paper;
    std::vector<Canvas> guides;
    Polyline samplePoints;
};

}  // namespace bake
