/*
 * Turns PNG bytes into premultiplied pixels and back through libpng's simplified interface. PNG
 * keeps colours unweighted by alpha, so decodePng multiplies it in after reading and encodePng
 * divides it out before writing. Opaque pixels pass unchanged both ways, and a failure reported by
 * libpng gives nothing.
 */
#include "engine/core/Image.h"

#include <png.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr auto kLongestSide = static_cast<png_uint_32>(kLongestImageSide);

bool isTranslucent(Color pixel) { return pixel.alpha != 255; }

Color straightened(Color pixel) {
    if (!isTranslucent(pixel)) return pixel;
    if (pixel.alpha == 0) return kTransparent;
    // Red 64 at alpha 128 is a share of 0.5 and becomes 128. Alpha 0 has to be dealt with before
    // this division.
    const auto unweigh = [&](int value) { return Color::channel(static_cast<double>(value) / pixel.alpha); };
    return {unweigh(pixel.red), unweigh(pixel.green), unweigh(pixel.blue), pixel.alpha};
}

}  // namespace

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Tested before Image allocates its pixels. Giving up between begin and finish means freeing
    // libpng's state here; png_image_finish_read does that itself, also when it fails.
    if (png.width > kLongestSide || png.height > kLongestSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    for (Color& pixel : image.pixels) {
        if (isTranslucent(pixel)) pixel = pixel.alpha == 0 ? kTransparent : pixel.premultiplied();
    }
    return image;
}

std::optional<std::string> encodePng(const Image& image) {
    // A saved picture is as a rule opaque all over, and then needs no copy.
    std::vector<Color> straight;
    if (std::ranges::any_of(image.pixels, isTranslucent)) {
        straight.resize(image.pixels.size());
        std::ranges::transform(image.pixels, straight.begin(), straightened);
    }
    const Color* pixels = straight.empty() ? image.pixels.data() : straight.data();

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // the game stands still while a picture is saved

    // First an upper bound for the buffer; the write replaces it with the number of bytes used,
    // which is the length of the result.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, bytes.get(), &size, 0, pixels, 0, nullptr)) return std::nullopt;
    return std::string(bytes.get(), size);
}

}  // namespace engine
