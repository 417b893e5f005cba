// A picture to paint on in the proportions the player sees. The window stretches pictures sideways, so the
// canvas stores everything that much narrower and round things come out round.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace lettering {

constexpr double kWindowStretch = 1.2;

enum class Colour : std::uint32_t {
    Ink = 0x4a2f27,
    Cream = 0xfff6e3,
    Honey = 0xffc53d,
    Orange = 0xf58b3a,
    Tomato = 0xea5545,
    Pink = 0xf7a1b0,
    Plum = 0x9469c4,
    Sky = 0x5bbbea,
    Teal = 0x2fae9f,
    Leaf = 0x7cc24e,
};

class Canvas {
public:
    Canvas(int pixelsAcross, int pixelsDown);

    cairo_t* pen() const { return pen_.get(); }
    double width() const;
    double height() const;

    // A positive `lightness` mixes in that share of white, a negative one that share of black.
    void dip(Colour colour, double lightness = 0);
    void save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace lettering
