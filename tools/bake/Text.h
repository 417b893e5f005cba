// Builds messages and table text, with numbers written as an artist would type them.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/bake/Geometry.h"

namespace bake {

inline void append(std::ostream& out, const auto& value) { out << value; }
inline void append(std::ostream& out, double value) { out << std::round(value * 100) / 100 + 0.0; }

std::string text(const auto&... parts);

inline void append(std::ostream& out, Point point) { out << text('(', point.x, ", ", point.y, ')'); }

inline void append(std::ostream& out, Box box) {
    out << text("x ", box.low.x, " to ", box.high.x, ", y ", box.low.y, " to ", box.high.y);
}

std::string text(const auto&... parts) {
    std::ostringstream out;
    out.precision(12);
    (append(out, parts), ...);
    return out.str();
}

// For a source that cannot be understood. Facts that a drawing merely misses are collected instead.
[[noreturn]] void fail(const auto&... parts) { throw std::runtime_error(text(parts...)); }

}  // namespace bake
