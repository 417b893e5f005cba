/*
 * Runs the whole derivation of a picture in the constructor's initialisers, then compares the
 * results with the limits and tables that the game is built with. Most steps feed on the drawing,
 * and the sample points on the last guide. Problems that need not stop the work gather in misses,
 * so one run can report several.
 */
#include "tools/bake/Picture.h"

#include <cmath>
#include <utility>

#include "Classes/PictureData.h"
#include "Classes/chalk/PieceTables.h"
#include "tools/bake/SamplePoints.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

int numberOf(const std::filesystem::path& source) {
    // Reading stops at the first character that is not a digit, so 07-name.svg gives 7. A name
    // without a leading number gives 0 and is refused.
    const int number = std::atoi(source.filename().c_str());
    if (number < 1 || number > kPictureCount) fail("the name must begin with 01 to ", kPictureCount);
    return number;
}

}  // namespace

// The order matters: misses must exist before the steps that add to it, and traceOutline puts the
// fitted lines into the drawing, so the pieces, paper and guides have to come after it.
Picture::Picture(const std::filesystem::path& source)
    : number(numberOf(source)),
      drawing(readDrawing(source)),
      outline(traceOutline(drawing, misses)),
      pieces(chalkPieces(drawing)),
      paper(placeOnPaper(drawing)),
      guides(paintGuides(drawing, paper, number, misses)),
      samplePoints(laySamplePoints(drawing.samples, guides.back(), misses)) {
    if (!drawing.closingPoint) misses.emplace_back("<p:outline> and its closing point are missing");
    // The game keeps both in tables of a fixed size.
    if (const auto count = entries().size(); std::cmp_greater(count, kMostStrokeEnds))
        misses.push_back(text(count, " stroke-end entries, but the game has room for ", kMostStrokeEnds));
    if (std::cmp_greater(pieces.size(), kMostPieces))
        misses.push_back(text(pieces.size(), " pieces, but the game has room for ", kMostPieces));
}

std::vector<int> Picture::entries() const {
    std::vector<int> all;
    int end = 0;
    for (const StrokeFacts& stroke : drawing.strokes) {
        // A running total over the strokes: counts of 30 and 25 give 30 and 55, or 29 and 54 if
        // the entries are last points.
        end += stroke.count;
        all.push_back(drawing.entriesAreLastPoints ? end - 1 : end);
    }
    all.insert(all.end(), drawing.fillerEntries.begin(), drawing.fillerEntries.end());
    return all;
}

Misses Picture::disagreementsWithTheScene() const {
    // A list of its own, which hides the member of the same name and leaves it unchanged.
    Misses misses;
    if (std::cmp_not_equal(pieces.size(), stroke_count[number]))
        misses.push_back(
            text("the chalk scene shows ", stroke_count[number], " pieces, and the art has ", pieces.size()));
    constexpr double kAuthored = 0.005;  // design values have two decimals
    // The table holds pieces of several pictures, hence the skip by number.
    for (const auto& [picture, piece, at] : kUntracedPieces) {
        if (picture != number) continue;
        const auto reveal = drawing.reveals.find(piece);
        if (reveal == drawing.reveals.end()) {
            misses.push_back(text("piece ", piece, " is shown at ", at.x, " ", at.y,
                                  " by the chalk scene: give it that p:reveal"));
        } else if (std::abs(reveal->second.x - at.x) > kAuthored ||
                   std::abs(reveal->second.y - at.y) > kAuthored) {
            misses.push_back(text("piece ", piece, "'s p:reveal is ", reveal->second.x, " ", reveal->second.y,
                                  ", and the chalk scene shows it at ", at.x, " ", at.y));
        }
    }
    return misses;
}

}  // namespace bake
