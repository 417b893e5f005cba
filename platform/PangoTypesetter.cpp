/*
 * Lays text out with Pango, draws it through Cairo into a coverage mask and copies the mask into
 * an engine image. The layout is measured before the image is made, because the image takes its
 * size from the line box plus a margin on each side.
 */
#include "platform/PangoTypesetter.h"

#include <pango/pangocairo.h>

#include "platform/Owned.h"

namespace platform {
namespace {

// A rounded face stands in for a font that is absent; the others cover the scripts that it lacks.
constexpr const char* kFallbacks =
    ",Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK SC";
constexpr int kMargin = 4;  // for ink that reaches past the line's own box

using Layout = Owned<PangoLayout, g_object_unref>;

Layout layOut(const std::string& text, const std::string& font, float size) {
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), (font + kFallbacks).c_str());
    pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in device units times PANGO_SCALE, which is 1024, so a size of 20 is
    // passed as 20480 and no screen resolution enters into it.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);

    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Pango expects UTF-8, so malformed bytes are replaced in a copy, which g_free releases.
    const Owned<char, g_free> validText(g_utf8_make_valid(text.c_str(), -1));
    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), validText.get(), -1);
    return layout;
}

class PangoTypesetter final : public engine::Typesetter {
public:
    engine::Image set(const std::string& text, const std::string& font, float size) override {
        const Layout layout = layOut(text, font, size);
        PangoRectangle line;
        // The ink box is passed over and the logical one kept, so the height follows the font
        // rather than the letters present.
        pango_layout_get_pixel_extents(layout.get(), nullptr, &line);
        engine::Image image(line.width + 2 * kMargin, line.height + 2 * kMargin);

        const Owned<cairo_surface_t, cairo_surface_destroy> coverage(
            cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height));
        const Owned<cairo_t, cairo_destroy> pen(cairo_create(coverage.get()));
        // The box may not start at zero; subtracting its origin puts its corner at (4, 4) in the
        // image.
        cairo_move_to(pen.get(), kMargin - line.x, kMargin - line.y);
        pango_cairo_show_layout(pen.get(), layout.get());
        // Cairo may hold back drawing, so it is flushed before the bytes are read directly.
        cairo_surface_flush(coverage.get());

        const unsigned char* ink = cairo_image_surface_get_data(coverage.get());
        for (int row = 0; ink && row < image.height; ++row) {
            // Coverage goes into all four channels, which makes white premultiplied by alpha: 128
            // becomes {128, 128, 128, 128}.
            for (int x = 0; x < image.width; ++x) image.at(x, row) = {ink[x], ink[x], ink[x], ink[x]};
            // Rows may be padded, so the step is the stride and not the width.
            ink += cairo_image_surface_get_stride(coverage.get());
        }
        return image;
    }
};

}  // namespace

std::unique_ptr<engine::Typesetter> makePangoTypesetter() { return std::make_unique<PangoTypesetter>(); }

}  // namespace platform
