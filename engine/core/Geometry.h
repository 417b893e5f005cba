// Points, boxes and affine transforms of the plane, y upward.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

inline float length(Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
inline float distance(Point a, Point b) { return length(a - b); }
constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// The vector at length 1; the null vector stays as it is.
inline Point normalised(Point vector) {
    const float size = length(vector);
    return size > 0 ? vector * (1 / size) : vector;
}

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    friend constexpr bool operator==(Scale, Scale) = default;
};

// An upright box. Its edges belong to it, so boxes that only touch intersect.
struct Rect {
    Point origin;
    Size size;

    static constexpr Rect between(Point bottomLeft, Point topRight) {
        return {bottomLeft, {topRight.x - bottomLeft.x, topRight.y - bottomLeft.y}};
    }
    static constexpr Rect around(Point centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point topRight() const { return {right(), top()}; }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    // An empty box contains nothing, so a node of zero scale is never hit.
    constexpr bool contains(Point point) const { return !empty() && intersects({point, {}}); }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
               other.bottom() <= top();
    }
    // What the two boxes share; empty when they share no area.
    Rect overlap(const Rect& other) const;
};

// Takes the unit vectors to `across` and `up`, and the origin to `shift`.
struct Transform {
    Point across{1, 0};
    Point up{0, 1};
    Point shift;

    constexpr Point apply(Point point) const { return across * point.x + up * point.y + shift; }
    // The smallest upright box around the transformed one.
    Rect apply(const Rect& box) const;
    // Nothing when the transform flattens the plane.
    std::optional<Transform> inverse() const;

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.across, outer.up, {}};
        return {linear.apply(inner.across), linear.apply(inner.up), outer.apply(inner.shift)};
    }
};

}  // namespace engine
