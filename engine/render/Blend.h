// How drawn pixels meet the pixels that are there already.
#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, OneMinusDestinationAlpha };

struct Blend {
    BlendFactor source;
    BlendFactor destination;

    friend constexpr bool operator==(Blend, Blend) = default;
};

// The default: lays a premultiplied picture over the rest.
constexpr Blend kBlendOver{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
// For a render texture whose alpha was changed apart from its colours.
constexpr Blend kBlendStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
// Takes away what is there, as far as the picture is opaque.
constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
// Takes away what is opaque under the picture's whole rectangle, whatever the picture shows.
constexpr Blend kBlendWipe{BlendFactor::Zero, BlendFactor::OneMinusDestinationAlpha};

// The channels that drawing may change.
struct ColorMask {
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;

    friend constexpr bool operator==(ColorMask, ColorMask) = default;
};

constexpr ColorMask kAlphaOnly{false, false, false, true};

}  // namespace engine
