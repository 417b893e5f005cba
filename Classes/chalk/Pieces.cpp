// The pieces of each picture: one for every stroke, and in four pictures some more that are never traced.
#include <algorithm>

#include "Classes/Globals.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/chalk/PieceTables.h"
#include "Classes/chalk/PreviewLayout.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

// The scene's arrays have one slot per piece plus an unused slot 0, so the largest count must fit.
static_assert(std::ranges::max(stroke_count) <= kMostPieces);

constexpr int kPictureLaidOutWhole = 16;

}  // namespace

int Chalk_Effect::pieceCount() const { return stroke_count[isPicture(object_check) ? object_check : 0]; }

bool Chalk_Effect::isLastStroke(int stroke) const {
    // Pictures with untraced pieces finish early: picture 15 has 9 pieces but ends with stroke 7.
    // Others end with their last piece.
    const auto* shortTrace = std::ranges::find(kShortTraces, object_check, &ShortTrace::picture);
    return stroke == (shortTrace == std::end(kShortTraces) ? pieceCount() : shortTrace->lastStroke);
}

void Chalk_Effect::set_samll_object() {
    for (int piece = 1; piece <= pieceCount(); ++piece) {
        const std::string picture = formatted("Chalk_Effect_Images_%d_%d.png", object_check, piece);
        stroke_images[piece] =
            addSprite(*board_container, picture, kParkedLow, designScale(), kCoveredPieceZ);
    }
    // Skipping slot 0 puts the first position at index 1, in step with the piece numbers.
    expect(copyWhatFits(pictureData(object_check).revealPositions, std::span(reveal_positions).subspan(1),
                        design),
           "more pieces than the board has room for", "Chalk_Effect");
    // Elsewhere just the first piece is laid out now, and completeStroke lays out each next one.
    const int laidOut = object_check == kPictureLaidOutWhole ? pieceCount() : 1;
    for (int piece = 1; piece <= laidOut; ++piece) layUnderCover(piece);

    const std::string preview = formatted("Chalk_Effect_Images_%d_5_dummy.png", object_check);
    const double size = previewScale(object_check);
    preview_sprite = addSprite(*board_container, preview, design(previewPosition(object_check)), 0, kRaisedZ);
    preview_sprite->runAction(easeElasticInOut(scaleTo(1.0, designScale(size, size)), 0.5));
}

// After the last stroke completeStroke may ask for one piece too many, such as piece 8 of picture
// 1's 7; that is ignored.
void Chalk_Effect::layUnderCover(int piece) {
    if (piece <= pieceCount()) stroke_images[piece]->setPosition(reveal_positions[piece]);
}

void Chalk_Effect::showUntracedPieces() {
    for (const auto& [picture, piece, at] : kUntracedPieces) {
        if (picture != object_check) continue;
        stroke_images[piece]->setZOrder(kRaisedZ);
        stroke_images[piece]->setPosition(design(at));
    }
}

// Runs after completeStroke has moved current_stroke on, so picture 2 shows pieces 18 and 19 once
// stroke 11 is finished. Failed traces come here too, and merely set the same place and height
// again.
void Chalk_Effect::showEarlyPieces() {
    for (const auto& [picture, stroke, piece, z] : kEarlyPieces) {
        if (picture != object_check || stroke != current_stroke) continue;
        layUnderCover(piece);
        stroke_images[piece]->setZOrder(z);
    }
}
