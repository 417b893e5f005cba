/*
 * Sets up a cairo surface whose pen works in the player's proportions, mixes its colours and
 * writes it out as a PNG.
 */
#include "tools/bake/lettering/Canvas.h"

#include <cmath>
#include <stdexcept>

namespace lettering {

Canvas::Canvas(int pixelsAcross, int pixelsDown)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsAcross, pixelsDown),
               cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    // A canvas 340 pixels across is 408 units wide to the painter, and width() gives the same
    // figure.
    cairo_scale(pen(), 1 / kWindowStretch, 1);
    cairo_set_line_cap(pen(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
}

double Canvas::width() const { return cairo_image_surface_get_width(surface_.get()) * kWindowStretch; }

double Canvas::height() const { return cairo_image_surface_get_height(surface_.get()); }

void Canvas::dip(Colour colour, double lightness) {
    const auto channel = [&](int shift) {
        const double pure = (static_cast<std::uint32_t>(colour) >> shift & 0xff) / 255.0;
        // Honey's blue, 0x3d, is 0.24 when pure; a lightness of 0.45 moves it 45% of the way to
        // white, to about 0.58.
        return std::lerp(pure, lightness > 0 ? 1.0 : 0.0, std::abs(lightness));
    };
    cairo_set_source_rgb(pen(), channel(16), channel(8), channel(0));
}

void Canvas::save(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace lettering
