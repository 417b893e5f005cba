/*
 * Ties a Cairo image to a pen whose transform turns y-up design units into y-down pixels. Painters
 * draw through that pen, and reading a pixel goes through the same transform, so callers need not
 * think in pixels. The free functions work on any pen: some add to the current path, and
 * strokeWith then draws and clears it.
 */
#include "tools/bake/Canvas.h"

#include <cstdint>

#include "tools/bake/Text.h"

namespace bake {

Canvas::Canvas(int width, int height, Point centre, Point pixel)
    : pen_(nullptr, cairo_destroy), centre_(centre) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen_.reset(cairo_create(image));
    // The pen holds its own reference, so after this it alone keeps the image alive.
    cairo_surface_destroy(image);
    // Cairo applies the last transform to a point first: subtract the centre, scale and flip, then
    // move to the middle. On a 100 by 60 image centred on (10, 10), the point (10, 20) lands on
    // pixel (50, 20).
    cairo_translate(pen(), width / 2.0, height / 2.0);
    cairo_scale(pen(), 1 / pixel.x, -1 / pixel.y);
    cairo_translate(pen(), -centre.x, -centre.y);
    cairo_set_line_cap(pen(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas(Point size) : Canvas(static_cast<int>(size.x), static_cast<int>(size.y), size * 0.5) {}

Canvas Canvas::around(const Box& content, Point centre, Point pixel) {
    const auto pixels = [&](int axis) {
        // The farther side decides for both, as the centre must stay in the middle: content from 0
        // to 10 around 4 reaches 6 and gets 12 pixels.
        const double reach = std::max(centre[axis] - content.low[axis], content.high[axis] - centre[axis]);
        return 2 * static_cast<int>(std::ceil(std::max(1.0, reach / pixel[axis])));
    };
    return {pixels(0), pixels(1), centre, pixel};
}

double Canvas::opacityAt(Point at) const {
    cairo_user_to_device(pen(), &at.x, &at.y);
    if (at.x < 0 || at.y < 0 || at.x >= width() || at.y >= height()) return 0;
    // Drawing may still be pending, so it is flushed before the bytes are read.
    cairo_surface_flush(surface());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface()));
    return (pixels[static_cast<int>(at.y) * width() + static_cast<int>(at.x)] >> 24) / 255.0;
}

void Canvas::showOn(cairo_t* target, Point position, Point scale) const {
    const PenScope scope(target);
    cairo_translate(target, position.x, position.y);
    // Image rows run downward while the target's y runs upward, so the negative scale turns the
    // image upright.
    cairo_scale(target, scale.x, -scale.y);
    cairo_set_source_surface(target, surface(), -width() / 2.0, -height() / 2.0);
    cairo_paint(target);
}

void Canvas::save(const std::filesystem::path& file) const {
    // A bare file name has no parent, and there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const cairo_status_t status = cairo_surface_write_to_png(surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) fail("cannot write ", file, ": ", cairo_status_to_string(status));
}

void setColour(cairo_t* pen, Colour colour, double opacity) {
    cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, opacity);
}

void addLine(cairo_t* pen, const Polyline& line) {
    // Starts afresh, so several lines can share one path without being joined.
    cairo_new_sub_path(pen);
    for (const Point point : line) cairo_line_to(pen, point.x, point.y);
}

void addBox(cairo_t* pen, const Box& box) {
    cairo_rectangle(pen, box.low.x, box.low.y, box.size().x, box.size().y);
}

void strokeWith(cairo_t* pen, double width) {
    cairo_set_line_width(pen, width);
    cairo_stroke(pen);
}

// The transform stays on the pen, so a caller that needs the old one wraps this in a PenScope.
void centreOn(cairo_t* pen, const Box& content, Point centre, Point scale) {
    cairo_translate(pen, centre.x, centre.y);
    cairo_scale(pen, scale.x, scale.y);
    cairo_translate(pen, -content.centre().x, -content.centre().y);
}

}  // namespace bake
