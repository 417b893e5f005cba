// An image that is painted in design coordinates, y upward, and the Cairo idioms that the painters share.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "tools/bake/Colour.h"
#include "tools/bake/Geometry.h"

namespace bake {

class Canvas {
public:
    // An image whose middle is `centre` and whose pixels each measure `pixel` design units.
    Canvas(int width, int height, Point centre, Point pixel = {1, 1});

    // One pixel a unit, with the origin at the bottom left.
    explicit Canvas(Point size);

    // The smallest image with that middle that holds `content`.
    static Canvas around(const Box& content, Point centre, Point pixel = {1, 1});

    cairo_t* pen() const { return pen_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(pen()); }
    Point centre() const { return centre_; }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }

    // From 0 to 1; 0 outside the image.
    double opacityAt(Point at) const;

    // Shows this image as the game shows a sprite.
    void showOn(cairo_t* target, Point position, Point scale = {1, 1}) const;

    void save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
    Point centre_;
};

// Puts the pen's transform, clip and operator back at the end of the scope.
class PenScope {
public:
    explicit PenScope(cairo_t* pen) : pen_(pen) { cairo_save(pen_); }
    ~PenScope() { cairo_restore(pen_); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    cairo_t* pen_;
};

void setColour(cairo_t* pen, Colour colour, double opacity = 1);
void addLine(cairo_t* pen, const Polyline& line);
void addBox(cairo_t* pen, const Box& box);
void strokeWith(cairo_t* pen, double width);

// From here on, `content` is painted at `scale` with its middle at `centre`.
void centreOn(cairo_t* pen, const Box& content, Point centre, Point scale);

// Paints on a layer of its own, which becomes the pen's source; erasing there spares what lies below.
void paintLayer(cairo_t* pen, const auto& paint) {
    cairo_push_group(pen);
    paint();
    cairo_pop_group_to_source(pen);
}

}  // namespace bake
