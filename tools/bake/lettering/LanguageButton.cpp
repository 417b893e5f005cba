#include "tools/bake/lettering/LanguageButton.h"

#include <iterator>
#include <numbers>

#include "tools/bake/lettering/Letters.h"

namespace lettering {
namespace {

// In pixels; the popup shows the buttons at half size.
constexpr int kWidth = 340;
constexpr int kHeight = 220;
constexpr double kCornerRadius = 60;
constexpr double kClearEdge = 2;
constexpr double kInkWidth = 9;
constexpr double kLipHeight = 18;
constexpr double kTextMargin = 29;
constexpr double kLargestFontSize = 108;

// Laid out as the popup's grid, so that no two neighbours look alike.
constexpr Colour kTileColours[] = {
    Colour::Tomato, Colour::Sky,    Colour::Honey,  //
    Colour::Leaf,   Colour::Plum,   Colour::Pink,   //
    Colour::Orange, Colour::Teal,   Colour::Honey,  //
    Colour::Sky,    Colour::Tomato,
};
static_assert(std::size(kTileColours) == kLanguageNames.size());

// Fills the canvas's rounded shape, drawn in by `inset` all round and by `lift` more from below.
void fillTile(Canvas& canvas, double inset, double lift = 0) {
    const double right = canvas.width() - kCornerRadius;
    const double bottom = canvas.height() - kCornerRadius - lift;
    const Point corners[] = {
        {right, bottom}, {kCornerRadius, bottom}, {kCornerRadius, kCornerRadius}, {right, kCornerRadius}};

    constexpr double kQuarterTurn = std::numbers::pi / 2;
    double angle = 0;
    for (const Point corner : corners) {
        cairo_arc(canvas.pen(), corner.x, corner.y, kCornerRadius - inset, angle, angle + kQuarterTurn);
        angle += kQuarterTurn;
    }
    cairo_fill(canvas.pen());
}

}  // namespace

Canvas paintLanguageButton(const Language& language, std::size_t index) {
    Canvas canvas(kWidth, kHeight);
    canvas.dip(Colour::Ink);
    fillTile(canvas, kClearEdge);
    canvas.dip(kTileColours[index], -0.18);
    fillTile(canvas, kClearEdge + kInkWidth);
    canvas.dip(kTileColours[index]);
    fillTile(canvas, kClearEdge + kInkWidth, kLipHeight);

    const double faceHeight = canvas.height() - kLipHeight;
    Letters letters(language.ownName, language);
    letters.fit(canvas.width() - 2 * kTextMargin, faceHeight - 2 * kTextMargin, kLargestFontSize);
    letters.paintAt(canvas, {canvas.width() / 2, faceHeight / 2});
    return canvas;
}

}  // namespace lettering
