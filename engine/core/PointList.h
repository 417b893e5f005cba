// A growable list of points that can be read at any index.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class PointList {
public:
    explicit PointList(int capacity) { points_.reserve(capacity); }

    int count() const { return static_cast<int>(points_.size()); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

    // An index past the end gives the last point; an empty list gives the origin.
    Point at(int index) const {
        return points_.empty() ? Point{} : points_[std::clamp(index, 0, count() - 1)];
    }
    bool contains(Point point) const { return std::ranges::find(points_, point) != points_.end(); }

    void append(Point point) { points_.push_back(point); }
    void clear() { points_.clear(); }

    // Returns how many points went.
    template <class Predicate>
    int removeIf(Predicate unwanted) {
        return static_cast<int>(std::erase_if(points_, unwanted));
    }

private:
    std::vector<Point> points_;
};

}  // namespace engine
