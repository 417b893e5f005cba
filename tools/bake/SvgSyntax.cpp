/*
 * Turns attribute text into numbers, polylines and matrices. Scanner eats the source from the
 * front, and the parsers loop until it is done. PathReader keeps the pen, the last control point
 * and the last command between commands, because relative, smooth and repeated ones build on them,
 * and it sends lines, curves and arcs alike through trace, which sets the vertices and moves the
 * pen. Text that cannot be read throws through fail.
 */
#include "tools/bake/SvgSyntax.h"

#include <cctype>
#include <charconv>
#include <numbers>

#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;

class Scanner {
public:
    explicit Scanner(std::string_view source) : rest_(source) {}

    // Also skips separators, so the methods that look at the next character ask this first. take
    // does not, and needs a character to be there.
    bool done() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return rest_.empty();
    }
    bool atLetter() { return !done() && std::isalpha(static_cast<unsigned char>(rest_[0])); }
    // The dash must stand before a space or at the end, which leaves "-5" to be read as a number.
    bool atLoneDash() { return !done() && (rest_ == "-" || rest_.starts_with("- ")); }

    char take() {
        const char first = rest_[0];
        rest_.remove_prefix(1);
        return first;
    }

    std::string_view until(char end) {
        const size_t length = rest_.find(end);
        if (length == rest_.npos) fail("expected '", end, "' in \"", rest_, '"');
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length + 1);
        return taken;
    }

    double number() {
        if (done()) fail("a number is missing at the end");
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5 without a separator.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail("expected a number at \"", rest_.substr(0, 20), '"');
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // Braces evaluate from left to right, which makes x the first number read; the arguments of a
    // plain call would have no fixed order.
    Point point() { return {number(), number()}; }

private:
    std::string_view rest_;
};

class PathReader {
public:
    explicit PathReader(std::string_view source) : in_(source) {}

    std::vector<Polyline> read() {
        char command = 0;
        while (!in_.done()) {
            if (in_.atLetter()) {
                command = in_.take();
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines, so "M0 0 5 5" draws one. Other commands
                // simply repeat when numbers follow without a letter.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                fail("Z takes no numbers");
            }
            if (lines_.empty() && std::toupper(command) != 'M') fail("a path begins with M");
            follow(static_cast<char>(std::toupper(command)), std::islower(command) ? pen_ : Point{});
        }
        return lines_;
    }

private:
    // origin is a copy of the pen from before the command, so the points of a relative curve are
    // all measured from its start.
    void follow(char command, Point origin) {
        const auto next = [&] { return origin + in_.point(); };
        if (command == 'M') {
            pen_ = next();
            lines_.push_back({pen_});
        } else if (command == 'L') {
            lineTo(next());
        } else if (command == 'H') {
            lineTo({origin.x + in_.number(), pen_.y});
        } else if (command == 'V') {
            lineTo({pen_.x, origin.y + in_.number()});
        } else if (command == 'Z') {
            lineTo(lines_.back().front());
        } else if (command == 'C' || command == 'S') {
            const Point first = command == 'C' ? next() : mirroredControl("CS");
            control_ = next();
            curveTo(first, control_, next());
        } else if (command == 'Q' || command == 'T') {
            control_ = command == 'Q' ? next() : mirroredControl("QT");
            const Point end = next();
            // Raises the quadratic to a cubic with the same shape. From (0, 0) by way of (3, 3) to
            // (6, 0), the two controls become (2, 2) and (4, 2).
            curveTo(between(pen_, control_, 2.0 / 3), between(end, control_, 2.0 / 3), end);
        } else if (command == 'A') {
            const Point radii = in_.point();
            const double tilt = in_.number() * kPi / 180;
            const bool large = in_.number() != 0;
            const bool rising = in_.number() != 0;
            arcTo(radii, tilt, large, rising, next());
        } else {
            fail("unknown path command ", command);
        }
        previous_ = command;
    }

    Point mirroredControl(std::string_view after) const {
        // previous_ still names the command before this one. With the pen at (10, 0) and the last
        // control at (8, 3) the mirror is (12, -3); after another kind of command it is the pen
        // itself.
        return after.find(previous_) == after.npos ? pen_ : pen_ * 2 - control_;
    }

    void trace(double length, Point end, const auto& pointAt) {
        // A length of 1.2 gives 3 parts: vertices at one and two thirds, then the exact end, free
        // of rounding. A length of 0 adds no vertex.
        const int count = static_cast<int>(std::ceil(length / kVertexSpacing));
        for (int i = 1; i < count; ++i) lines_.back().push_back(pointAt(static_cast<double>(i) / count));
        if (count > 0) lines_.back().push_back(end);
        // Must wait until the vertices are set, since pointAt still reads the pen as the start.
        pen_ = end;
    }

    void lineTo(Point end) {
        trace(distance(pen_, end), end, [&](double t) { return between(pen_, end, t); });
    }

    void curveTo(Point first, Point second, Point end) {
        // A curve is no longer than the path through its controls, so that length gives enough
        // vertices.
        trace(lengthsAlong({pen_, first, second, end}).back(), end, [&](double t) {
            const Point middle = between(first, second, t);
            return between(between(between(pen_, first, t), middle, t),
                           between(middle, between(second, end, t), t), t);
        });
    }

    // Solved in the space where the ellipse is a circle of radius radii.x.
    void arcTo(Point radii, double tilt, bool large, bool rising, Point end) {
        if (radii.x <= 0 || radii.y <= 0 || end == pen_) return lineTo(end);
        cairo_matrix_t toEllipse;
        cairo_matrix_init_rotate(&toEllipse, tilt);
        cairo_matrix_scale(&toEllipse, 1, radii.y / radii.x);
        cairo_matrix_t toCircle = toEllipse;
        cairo_matrix_invert(&toCircle);

        const Point from = transformed(pen_, toCircle);
        const Point chord = transformed(end, toCircle) - from;
        const double span = distance(chord, {});
        // Radii too small to span the chord grow until they do; otherwise asin would get more than
        // 1 and return NaN.
        const double radius = std::max(radii.x, span / 2);
        const double small = 2 * std::asin(span / 2 / radius);
        const double sweep = (large ? 2 * kPi - small : small) * (rising ? 1 : -1);
        // The centre's distance from the chord as a share of the chord's length, signed by the
        // side it lies on. For radius 5 and a chord from (0, 0) to (6, 0), the small rising arc
        // gets 4/6 and the centre (3, 4), the large rising one (3, -4).
        const double aside = radius * std::cos(small / 2) / span * (large == rising ? -1 : 1);
        const Point centre = from + chord * 0.5 + Point{-chord.y, chord.x} * aside;
        const double start = std::atan2(from.y - centre.y, from.x - centre.x);
        trace(std::abs(sweep) * radius * std::max(1.0, radii.y / radii.x), end, [&](double t) {
            const double angle = start + sweep * t;
            return transformed(centre + Point{std::cos(angle), std::sin(angle)} * radius, toEllipse);
        });
    }

    Scanner in_;
    std::vector<Polyline> lines_;
    Point pen_;
    Point control_;
    char previous_ = 0;
};

void applyTransform(cairo_matrix_t& matrix, std::string_view name, std::vector<double> values) {
    const size_t count = values.size();
    // Values left out become 0, so "rotate(30)" turns about the origin. count keeps the real
    // number, because a lone scale value must serve both axes.
    values.resize(6);
    if (name == "matrix" && count == 6) {
        const cairo_matrix_t inner{values[0], values[1], values[2], values[3], values[4], values[5]};
        // The inner matrix acts on a point before those already gathered, as the cairo calls below
        // do too: "translate(10 0) scale(2)" takes (1, 1) to (12, 2).
        cairo_matrix_multiply(&matrix, &inner, &matrix);
    } else if (name == "translate") {
        cairo_matrix_translate(&matrix, values[0], values[1]);
    } else if (name == "scale") {
        cairo_matrix_scale(&matrix, values[0], values[count > 1 ? 1 : 0]);
    } else if (name == "rotate") {
        cairo_matrix_translate(&matrix, values[1], values[2]);
        cairo_matrix_rotate(&matrix, values[0] * kPi / 180);
        cairo_matrix_translate(&matrix, -values[1], -values[2]);
    } else {
        fail("unknown transform ", name);
    }
}

}  // namespace

std::vector<double> parseNumbers(std::string_view source) {
    std::vector<double> numbers;
    for (Scanner in(source); !in.done();) {
        const bool open = in.atLoneDash();
        if (open) in.take();
        numbers.push_back(open ? std::nan("") : in.number());
    }
    return numbers;
}

std::vector<Polyline> parsePath(std::string_view source) { return PathReader(source).read(); }

cairo_matrix_t parseTransform(std::string_view source) {
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    for (Scanner in(source); !in.done();) {
        const std::string_view name = in.until('(');
        applyTransform(matrix, name, parseNumbers(in.until(')')));
    }
    return matrix;
}

Point transformed(Point point, const cairo_matrix_t& matrix) {
    cairo_matrix_transform_point(&matrix, &point.x, &point.y);
    return point;
}

}  // namespace bake
