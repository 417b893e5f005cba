/*
 * Paints two small cards, one with the chalk picture on a framed board and one with the coloured
 * picture on paper. Both start from card, which lays plates over one another, then scale the
 * animal's bounds to the room inside a margin and centre it.
 */
#include "tools/bake/Thumbnails.h"

#include <numbers>

#include "tools/bake/Chalk.h"
#include "tools/bake/Paint.h"

namespace bake {
namespace {

constexpr Point kSize{270, 230};
constexpr Point kMiddle{kSize.x / 2, kSize.y / 2};
constexpr double kChalkBoldness = 1.3;
constexpr double kInkBoldness = 1.25;

// A card is a stack of rounded plates, each inset from the card's edge.
struct Plate {
    double inset;
    double radius;
    Colour colour;
};

constexpr Plate kFramedBoard[] = {{2, 24, kInk},      {6, 20, kCaramel}, {8, 18, rgb(0xe0a869)},
                                  {11, 15, kCaramel}, {16, 12, kInk},    {19, 9, kBoard}};
constexpr Plate kPaperCard[] = {{2, 24, kInk}, {6, 20, rgb(0xf3d9a8)}, {12, 14, rgb(0xfffcf4)}};

Canvas card(const auto& plates) {
    constexpr double kQuarter = std::numbers::pi / 2;
    Canvas image(kSize);
    for (const auto& [inset, radius, colour] : plates) {
        // The box through the centres of the corner arcs: an inset of 2 and a radius of 24 put
        // them 26 from the edges. cairo joins the four arcs with straight sides, and filling
        // clears the path for the next plate.
        const auto [low, high] = Box{{}, kSize}.grown(-inset - radius);
        cairo_arc(image.pen(), high.x, high.y, radius, 0, kQuarter);
        cairo_arc(image.pen(), low.x, high.y, radius, kQuarter, 2 * kQuarter);
        cairo_arc(image.pen(), low.x, low.y, radius, 2 * kQuarter, 3 * kQuarter);
        cairo_arc(image.pen(), high.x, low.y, radius, 3 * kQuarter, 4 * kQuarter);
        setColour(image.pen(), colour);
        cairo_fill(image.pen());
    }
    return image;
}

double scaleOnCard(const Box& animal, double margin) {
    // A margin of 22 leaves 226 by 186. One scale serves both axes, so the animal keeps its
    // proportions.
    return animal.scaleToFit(Box{{}, kSize}.grown(-margin).size());
}

}  // namespace

Canvas chalkThumbnail(const Drawing& drawing) {
    Canvas image = card(kFramedBoard);
    const Box animal = chalkBounds(drawing);
    const double scale = scaleOnCard(animal, 22);
    wholeChalkPicture(drawing, animal.centre(), 1, kChalkBoldness)
        .showOn(image.pen(), kMiddle, {scale, scale});
    return image;
}

Canvas colourThumbnail(const Drawing& drawing) {
    Canvas image = card(kPaperCard);
    const Box animal = animalBounds(drawing);
    const double scale = scaleOnCard(animal, 16);
    centreOn(image.pen(), animal, kMiddle, {scale, scale});
    paintInColour(image.pen(), drawing, kInkBoldness);
    return image;
}

}  // namespace bake
