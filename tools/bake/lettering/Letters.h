// A piece of text shaped into outlines, to be fitted to a place and painted as plump, inked letters.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/lettering/Canvas.h"
#include "tools/bake/lettering/Languages.h"

namespace lettering {

struct Point {
    double x;
    double y;
};

using Contour = std::vector<Point>;

class Letters {
public:
    // Throws when the language's font is not installed or lacks a glyph of the text.
    Letters(const std::string& text, const Language& language);

    // Takes the largest font size up to `largestSize` at which the painted letters stay inside the room.
    void fit(double roomWidth, double roomHeight, double largestSize);
    double width() const;

    void paintAt(Canvas& canvas, Point centre) const;

private:
    void fill(Canvas& canvas, Point centre, double swell) const;

    std::vector<Contour> contours_;  // in ems, around the middle of the ink
    Point extent_{};                 // in ems
    double size_ = 1;                // pixels to the em
};

}  // namespace lettering
