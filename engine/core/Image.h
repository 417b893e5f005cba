// Pixels in memory, and their way from and to PNG.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The longest side of a picture that a texture takes. A damaged header must not be able to ask for gigabytes.
constexpr int kLongestImageSide = 4096;

// Top row first, alpha premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int across, int down)
        : width(across), height(down), pixels(static_cast<std::size_t>(across) * down, kTransparent) {}

    Color& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    const Color& at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
};

// Nothing when the bytes are not a whole PNG of a size that a texture can take.
std::optional<Image> decodePng(std::string_view bytes);
// Eight bits for each of red, green, blue and alpha. Nothing for an image without pixels.
std::optional<std::string> encodePng(const Image& image);

}  // namespace engine
