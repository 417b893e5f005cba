// The pieces of each picture: one for every stroke, and in four pictures some more that are never traced.
#include <algorithm>

#include "Classes/Globals.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/chalk/PreviewLayout.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

// Pieces per picture; entry 0 stands for any number that is no picture.
constexpr int stroke_count[kPictureCount + 1] = {
    0,                                       //
    7,  23, 23, 12, 17, 11, 11, 19, 19, 18,  //
    8,  10, 9,  8,  9,  14, 19, 22, 14, 15,  //
    11, 14, 15, 13, 8,  13, 8,  16, 11, 23, 11,
};
static_assert(std::ranges::max(stroke_count) <= kMostPieces);

struct ShortTrace {
    int picture;
    int lastStroke;
};

constexpr ShortTrace kShortTraces[] = {{2, 13}, {15, 7}, {19, 13}, {20, 5}};

// Finishing touches, which appear with the last stroke.
struct UntracedPiece {
    int picture;
    int piece;
    DesignPoint at;
};

constexpr UntracedPiece kUntracedPieces[] = {
    {15, 8, {302.37, 280.08}},  {15, 9, {250.49, 271.08}},  {19, 14, {516.05, 430.85}},
    {20, 6, {438.07, 290.05}},  {20, 7, {462.06, 312.02}},  {20, 8, {479.09, 326.04}},
    {20, 9, {720.66, 419.83}},  {20, 10, {576.85, 421.86}}, {20, 11, {391.21, 484.76}},
    {20, 12, {194.55, 393.89}}, {20, 13, {354.25, 400.86}}, {20, 14, {657.75, 311.04}},
    {20, 15, {802.53, 369.98}},
};

// Untraced too, but shown as soon as the child has come to a certain stroke.
struct EarlyPiece {
    int picture;
    int stroke;
    int piece;
    int z;
};

constexpr EarlyPiece kEarlyPieces[] = {{2, 12, 18, 14}, {2, 12, 19, 15}};

constexpr int kPictureLaidOutWhole = 16;

}  // namespace

int Chalk_Effect::pieceCount() const { return stroke_count[isPicture(object_check) ? object_check : 0]; }

bool Chalk_Effect::isLastStroke(int stroke) const {
    const auto* shortTrace = std::ranges::find(kShortTraces, object_check, &ShortTrace::picture);
    return stroke == (shortTrace == std::end(kShortTraces) ? pieceCount() : shortTrace->lastStroke);
}

void Chalk_Effect::set_samll_object() {
    for (int piece = 1; piece <= pieceCount(); ++piece) {
        const std::string picture = formatted("Chalk_Effect_Images_%d_%d.png", object_check, piece);
        stroke_images[piece] =
            addSprite(*board_container, picture, kParkedLow, designScale(), kCoveredPieceZ);
    }
    expect(copyWhatFits(pictureData(object_check).revealPositions, std::span(reveal_positions).subspan(1),
                        design),
           "more pieces than the board has room for", "Chalk_Effect");
    const int laidOut = object_check == kPictureLaidOutWhole ? pieceCount() : 1;
    for (int piece = 1; piece <= laidOut; ++piece) layUnderCover(piece);

    const std::string preview = formatted("Chalk_Effect_Images_%d_5_dummy.png", object_check);
    const double size = previewScale(object_check);
    preview_sprite = addSprite(*board_container, preview, design(previewPosition(object_check)), 0, kRaisedZ);
    preview_sprite->runAction(easeElasticInOut(scaleTo(1.0, designScale(size, size)), 0.5));
}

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

void Chalk_Effect::showEarlyPieces() {
    for (const auto& [picture, stroke, piece, z] : kEarlyPieces) {
        if (picture != object_check || stroke != current_stroke) continue;
        layUnderCover(piece);
        stroke_images[piece]->setZOrder(z);
    }
}
