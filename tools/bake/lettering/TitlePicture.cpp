#include "tools/bake/lettering/TitlePicture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>

#include "tools/bake/lettering/Letters.h"

namespace lettering {
namespace {

// A colour of a word's stroke, from a pixel column to the stroke's right end. The title screen hangs drips
// at fixed distances from each picture's lower left corner, and each must find its own colour there.
struct Coat {
    Colour colour;
    int from = 0;
};

constexpr Coat kRed[] = {{Colour::Tomato}};
constexpr Coat kYellow[] = {{Colour::Honey}};
constexpr Coat kBlue[] = {{Colour::Sky}};
constexpr Coat kRainbow[] = {
    {Colour::Tomato}, {Colour::Orange, 88}, {Colour::Sky, 156}, {Colour::Leaf, 228}, {Colour::Plum, 332}};

// In pixels. The heights keep neighbours apart while they pulse to 1.1 times their size; the narrowest
// widths keep paint under the last drip.
struct Place {
    int narrowest;
    int widest;
    int height;
    std::span<const Coat> coats;
};

constexpr Place kPlaces[] = {
    {180, 300, 54, kRed},      {96, 200, 46, kYellow}, {240, 400, 104, kYellow},
    {440, 440, 120, kRainbow}, {200, 300, 62, kBlue},
};
static_assert(std::size(kPlaces) == kTitleWords.size());

// One tuft of the brush. All lengths are shares of the picture's height.
struct Tuft {
    double y;
    double leftGap;
    double rightGap;
    double lightness;
};

constexpr double kTuftWidth = 0.2;
constexpr Tuft kTufts[] = {
    {0.19, 0.22, 0.10, 0.14}, {0.345, 0.07, 0.02, 0.07}, {0.50, 0.14, 0.17, 0},
    {0.655, 0.02, 0.07, 0},   {0.81, 0.11, 0.26, -0.06},
};

// Shares of the picture's height too.
constexpr double kStrokeSway = 0.07;
constexpr double kPaintBesideLetters = 0.2;

void paintCoat(Canvas& canvas, const Coat& coat) {
    cairo_t* pen = canvas.pen();
    const double unit = canvas.height();
    const double width = canvas.width();
    const double start = coat.from * kWindowStretch;
    constexpr int kSteps = 48;

    cairo_set_line_width(pen, kTuftWidth * unit);
    for (const Tuft& tuft : kTufts) {
        const double left = start + (tuft.leftGap + kTuftWidth / 2) * unit;
        const double right = width - (tuft.rightGap + kTuftWidth / 2) * unit;
        for (int step = 0; step <= kSteps; ++step) {
            const double x = std::lerp(left, right, static_cast<double>(step) / kSteps);
            const double arch = std::cos(2 * std::numbers::pi * x / width) * kStrokeSway / 2;
            cairo_line_to(pen, x, (tuft.y + arch) * unit);
        }
        canvas.dip(coat.colour, tuft.lightness);
        cairo_stroke(pen);
    }
}

}  // namespace

Canvas paintTitleWord(const Language& language, std::size_t word) {
    const Place& place = kPlaces[word];
    const double margins = 2 * kPaintBesideLetters * place.height;

    Letters letters(language.title[word], language);
    // A clear pixel above and below keeps the edge soft when the game scales the picture.
    letters.fit(place.widest * kWindowStretch - margins, place.height - 2, place.height * 0.92);

    const int snugWidth = static_cast<int>((letters.width() + 2 * margins) / kWindowStretch);
    Canvas canvas(std::clamp(snugWidth, place.narrowest, place.widest), place.height);
    for (const Coat& coat : place.coats) paintCoat(canvas, coat);
    letters.paintAt(canvas, {canvas.width() / 2, canvas.height() / 2});
    return canvas;
}

}  // namespace lettering
