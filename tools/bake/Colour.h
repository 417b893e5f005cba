// Colours, and the few of the house palette that the bake itself paints with.
#pragma once

namespace bake {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    // Ink and anything as dark: no chalk has that colour.
    bool isDark() const { return 0.3 * red + 0.59 * green + 0.11 * blue < 0.28; }
};

constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Colour mixed(Colour from, Colour to, double share) {
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share};
}

constexpr Colour kWhite = rgb(0xffffff);
constexpr Colour kInk = rgb(0x4a2f27);
constexpr Colour kCream = rgb(0xfff6e3);
constexpr Colour kCaramel = rgb(0xc98a4f);
constexpr Colour kBoard = rgb(0x2c5a49);

}  // namespace bake
