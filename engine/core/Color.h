// A colour of four bytes, laid out as OpenGL and PNG lay out a pixel.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Color, Color) = default;

    // A channel given from 0 to 1; anything outside is held to that range.
    static constexpr std::uint8_t channel(double share) {
        if (!(share > 0)) return 0;
        return share < 1 ? static_cast<std::uint8_t>((share * 510 + 1) / 2) : 255;
    }

    constexpr Color withAlpha(std::uint8_t value) const { return {red, green, blue, value}; }

    constexpr Color premultiplied() const {
        const auto weigh = [this](int value) {
            return static_cast<std::uint8_t>((value * alpha + 127) / 255);
        };
        return {weigh(red), weigh(green), weigh(blue), alpha};
    }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
