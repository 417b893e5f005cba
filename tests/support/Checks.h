// What the engine's tests and the game's share: reading a shot, and matching and printing the engine's
// values.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

// `at` has y upward, like everything in the engine and the game.
inline engine::Color pixelAt(const engine::Image& image, engine::Point at) {
    return image.at(static_cast<int>(at.x), image.height - 1 - static_cast<int>(at.y));
}

MATCHER_P2(IsNear, expected, tolerance, "") { return engine::distance(arg, expected) <= tolerance; }

namespace engine {

inline void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(Scale scale, std::ostream* out) { *out << scale.x << " by " << scale.y; }

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha
         << ')';
}

}  // namespace engine
