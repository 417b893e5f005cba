// Points, boxes and polylines in design space, y upward.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace bake {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kAxes[] = {0, 1};

struct Point {
    double x = 0;
    double y = 0;

    double& operator[](int axis) { return axis == 0 ? x : y; }
    double operator[](int axis) const { return axis == 0 ? x : y; }
    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline Point between(Point a, Point b, double share) { return a + (b - a) * share; }

// The tables hold two decimals.
inline Point rounded(Point a) { return {std::round(a.x * 100) / 100, std::round(a.y * 100) / 100}; }

using Polyline = std::vector<Point>;

// Empty until a point is added.
struct Box {
    Point low{kInfinity, kInfinity};
    Point high{-kInfinity, -kInfinity};

    bool empty() const { return low.x > high.x || low.y > high.y; }
    Point size() const { return high - low; }
    Point centre() const { return between(low, high, 0.5); }
    Box grown(double margin) const { return {low - Point{margin, margin}, high + Point{margin, margin}}; }
    void add(Point point) { add(Box{point, point}); }
    void add(const Box& other);
    Box overlap(const Box& other) const;

    // The largest scale at which this box fits into `room`.
    double scaleToFit(Point room) const { return std::min(room.x / size().x, room.y / size().y); }
};

constexpr Box kDesignSpace{{0, 0}, {1024, 768}};

Box boundsOf(const Polyline& line);

// The length of the line up to each of its vertices.
std::vector<double> lengthsAlong(const Polyline& line);

// The distances between neighbouring points, shortest first.
std::vector<double> sortedSteps(const Polyline& points);

double medianOf(const std::vector<double>& sorted);

// Positive when the line, closed by a straight edge, runs anticlockwise.
double signedArea(const Polyline& line);

}  // namespace bake
