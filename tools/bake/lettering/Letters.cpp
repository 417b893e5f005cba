/*
 * Turns a line of text into outlines and paints them as plump, rimmed letters with a shadow. The
 * constructor has shape lay the text out with Pango and contoursOf flatten it into polygons
 * measured in ems, then bends, measures and centres them. fit chooses the size that turns ems into
 * canvas units, which width and paintAt use. Missing fonts, missing glyphs and text without
 * outlines throw.
 */
#include "tools/bake/lettering/Letters.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>
#include <stdexcept>

namespace lettering {
namespace {

// Shaping this large keeps hinting and the flattening of curves too small to see.
constexpr double kShapingSize = 512;

// In ems. Swelling a glyph with a round pen gives the square-cut fonts the soft ends of the round one.
constexpr double kPlumpness = 0.022;
constexpr double kInkWidth = 0.06;
constexpr double kShadowDrop = 0.035;
constexpr double kLetterSpacing = 0.035;
constexpr double kBounceHeight = 0.022;
// One full wave takes about 2.1 ems.
constexpr double kBounceRadiansPerEm = 3;
constexpr double kRim = kPlumpness + kInkWidth;

template <typename T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;
using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// Pango quietly substitutes another family for one that is absent.
void requireInstalled(PangoContext* context, const PangoFontDescription* font) {
    const char* family = pango_font_description_get_family(font);
    if (!family || !pango_font_map_get_family(pango_context_get_font_map(context), family)) {
        throw std::runtime_error(std::string("the font \"") + (family ? family : "") + "\" is not installed");
    }
}

// Spacing out such a script would break its joins.
bool joinsLetters(const Language& language) { return language.tag == "ar" || language.tag == "hi"; }

Object<PangoLayout> shape(const std::string& text, const Language& language) {
    const Object<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                       g_object_unref);
    pango_context_set_language(context.get(), pango_language_from_string(language.tag.c_str()));

    const FontDescription font(pango_font_description_from_string(language.font.c_str()),
                               pango_font_description_free);
    // An absolute size does not depend on the screen's resolution, so one em is exactly
    // kShapingSize units, by which contoursOf divides.
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
    requireInstalled(context.get(), font.get());

    Object<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    // Without fallback the pictures do not depend on which other fonts the machine has.
    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(pango_attr_list_new(),
                                                                                      pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(false));
    if (!joinsLetters(language)) {
        const int spacing = static_cast<int>(kLetterSpacing * kShapingSize * PANGO_SCALE);
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
    }
    pango_layout_set_attributes(layout.get(), attributes.get());

    // Counting lays the text out, so the attributes must be set by now: with fallback off, a glyph
    // that the font lacks shows up here as unknown.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(language.name + ": the font \"" + language.font + "\" lacks a glyph of \"" +
                                 text + "\"");
    }
    return layout;
}

std::vector<Contour> contoursOf(PangoLayout* layout) {
    // The canvas merely lends its pen, and nothing is painted. Its sideways scale does not matter,
    // as cairo hands path points back in the units they were given in.
    const Canvas scratch(1, 1);
    pango_cairo_layout_path(scratch.pen(), layout);
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(
        cairo_copy_path_flat(scratch.pen()), cairo_path_destroy);
    std::vector<Contour> contours;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t step = path->data[i].header.type;
        if (step == CAIRO_PATH_CLOSE_PATH) continue;
        if (step == CAIRO_PATH_MOVE_TO) contours.emplace_back();
        const auto& to = path->data[i + 1].point;
        contours.back().push_back({to.x / kShapingSize, to.y / kShapingSize});
    }
    // cairo puts a move after each closed path, which leaves contours of a single point with no
    // area to fill.
    std::erase_if(contours, [](const Contour& contour) { return contour.size() < 3; });
    return contours;
}

}  // namespace

Letters::Letters(const std::string& text, const Language& language)
    : contours_(contoursOf(shape(text, language).get())) {
    // Text made of spaces ends here, before minmax, which must not be given an empty range.
    if (contours_.empty())
        throw std::runtime_error(language.name + ": \"" + text + "\" has nothing to paint");
    // A view onto contours_, so the loops below change the contours themselves.
    auto points = contours_ | std::views::join;

    // Bending the whole line, rather than shifting letters, keeps joined scripts joined.
    for (Point& point : points) point.y += kBounceHeight * std::sin(point.x * kBounceRadiansPerEm);

    const auto [left, right] = std::ranges::minmax(points | std::views::transform(&Point::x));
    const auto [top, bottom] = std::ranges::minmax(points | std::views::transform(&Point::y));
    for (Point& point : points) {
        // Half the shadow's drop is taken off y so that letters and shadow are centred together.
        // Letters from -0.7 to 0 come to lie from -0.3675 to 0.3325, and with rim and shadow they
        // reach 0.4495 both ways.
        point = {point.x - (left + right) / 2, point.y - (top + bottom + kShadowDrop) / 2};
    }
    extent_ = {right - left + 2 * kRim, bottom - top + 2 * kRim + kShadowDrop};
}

void Letters::fit(double roomWidth, double roomHeight, double largestSize) {
    // With an extent of 5 by 0.9 ems, a room of 350 by 144 and a largest size of 108, the limits
    // are 70, 160 and 108, so the size is 70.
    size_ = std::min({roomWidth / extent_.x, roomHeight / extent_.y, largestSize});
}

double Letters::width() const { return extent_.x * size_; }

void Letters::paintAt(Canvas& canvas, Point centre) const {
    canvas.dip(Colour::Ink);
    fill(canvas, {centre.x, centre.y + kShadowDrop * size_}, kRim);
    fill(canvas, centre, kRim);

    // A paler coat set a little high leaves a warm edge below, like thick paint.
    canvas.dip(Colour::Honey, 0.45);
    fill(canvas, centre, kPlumpness);
    canvas.dip(Colour::Cream, 0.4);
    // Half the swell, raised by the other half, meets the honey coat at the top, 0.022 ems out,
    // and leaves the same 0.022 of it showing below.
    fill(canvas, {centre.x, centre.y - kPlumpness * size_ / 2}, kPlumpness / 2);
}

// Grows the outlines by swell ems on the outside. Half of a stroke falls beyond the outline, hence
// the doubled width, and the round joins set by Canvas soften the corners. The contours go into
// one path so that the holes in letters stay open, and the fill preserves it for the stroke, which
// then clears it for the next coat.
void Letters::fill(Canvas& canvas, Point centre, double swell) const {
    cairo_t* pen = canvas.pen();
    for (const Contour& contour : contours_) {
        cairo_new_sub_path(pen);
        for (const Point point : contour) {
            cairo_line_to(pen, centre.x + point.x * size_, centre.y + point.y * size_);
        }
        cairo_close_path(pen);
    }
    cairo_fill_preserve(pen);
    cairo_set_line_width(pen, 2 * swell * size_);
    cairo_stroke(pen);
}

}  // namespace lettering
