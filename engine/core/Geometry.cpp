/*
 * Finds the shared part of two boxes, the upright box around a transformed one, and the transform
 * that undoes another.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::overlap(const Rect& other) const {
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    // For boxes that lie apart, high would fall below low; raising it gives size 0 instead of a
    // negative one.
    return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

Rect Transform::apply(const Rect& box) const {
    const Point wide = across * box.size.width;
    const Point high = up * box.size.height;
    // An edge turned to negative x or y moves the box's lower left corner back by that much.
    const Point reachBack{std::min(wide.x, 0.0f) + std::min(high.x, 0.0f),
                          std::min(wide.y, 0.0f) + std::min(high.y, 0.0f)};
    return {apply(box.origin) + reachBack,
            {std::abs(wide.x) + std::abs(high.x), std::abs(wide.y) + std::abs(high.y)}};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = across.x * up.y - across.y * up.x;
    if (!std::isnormal(determinant)) return std::nullopt;
    Transform result{
        {up.y / determinant, -across.y / determinant}, {-up.x / determinant, across.x / determinant}, {}};
    // The shift is still zero here, so this apply is purely linear.
    result.shift = result.apply(shift) * -1;
    return result;
}

}  // namespace engine
