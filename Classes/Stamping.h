// How a moving finger becomes a row of brush stamps, one for each unit of its way.
#pragma once

#include <ranges>

#include "engine/scene/RenderTexture.h"
#include "engine/services/Services.h"

// From a little after `previous` up to `current` itself. A move of length 0 gives that one point.
inline auto stampsAlong(engine::Point previous, engine::Point current) {
    const float length = engine::distance(previous, current);
    return std::views::iota(0, static_cast<int>(length) + 1) | std::views::reverse |
           std::views::transform([=](int back) {
               return back == 0 ? current
                                : current + (previous - current) * (static_cast<float>(back) / length);
           });
}

// From `start` itself up to a little before `end`, where the next segment sets out.
inline auto stepsFrom(engine::Point start, engine::Point end) {
    const float length = engine::distance(start, end);
    return std::views::iota(0, length > 1 ? static_cast<int>(length) : 0) |
           std::views::transform(
               [=](int step) { return start + (end - start) * (static_cast<float>(step) / length); });
}

// Changes only the cover's alpha. The random turn roughens the edge, as chalk would.
inline void stampCover(const engine::RenderTexture::Drawing& cover, engine::Sprite& brush, engine::Point at) {
    brush.setPosition(at);
    brush.setRotation(static_cast<float>(engine::randomBelow(360)));
    cover.draw(brush, engine::kAlphaOnly);
}

// The direction test looks back at where the finger was some moves ago: one move in four renews that place.
inline bool renewsLookBack() { return engine::randomBelow(4) == 2; }
