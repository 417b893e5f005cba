/*
 * Composes a sheet on which a picture can be judged by eye, and reports the matching figures as
 * text. Each panel is drawn inside a PenScope: enterPanel clips to the panel and maps a view onto
 * it, so the code after it can use the picture's own coordinates, and the next panel starts from a
 * clean state. Both the sheet and the report read a finished Picture and leave it unchanged, and
 * they number strokes and test the shadow in the same way, so marks and figures can be matched.
 */
#include "tools/bake/Sheet.h"

#include <numbers>

#include "Classes/colouring/GuideLayout.h"
#include "tools/bake/Paint.h"
#include "tools/bake/SamplePoints.h"
#include "tools/bake/Text.h"
#include "tools/bake/Thumbnails.h"

namespace bake {
namespace {

constexpr Point kSheet{2048, 1248};
constexpr Box kPlanPanel{{0, 480}, {1024, 1248}};
constexpr Box kBoardPanel{{1024, 480}, {2048, 1248}};
// The last stage gets a panel twice as wide and twice as high as the others, since the sample
// points are drawn on it.
constexpr Box kGuidePanels[kStageCount] = {{{0, 240}, {384, 480}},
                                           {{384, 240}, {768, 480}},
                                           {{0, 0}, {384, 240}},
                                           {{384, 0}, {768, 240}},
                                           {{768, 0}, {1536, 480}}};
constexpr Point kChalkThumbnailPlace{1792, 359};
constexpr Point kColourThumbnailPlace{1792, 121};
constexpr int kGridSpacing = 50;

constexpr Colour kFaint = rgb(0xdcdfe4);
constexpr Colour kAlarm = rgb(0xe6002e);
constexpr Colour kStrokeColours[] = {rgb(0x0b6fd6), rgb(0x0a9140), rgb(0xc21fb0), rgb(0xd96400),
                                     rgb(0x00939c)};

void fillBox(cairo_t* pen, const Box& box, Colour colour) {
    setColour(pen, colour);
    addBox(pen, box);
    cairo_fill(pen);
}

void dot(cairo_t* pen, Point at, double radius, Colour colour) {
    setColour(pen, colour);
    // Without a fresh path, cairo would join the arc to any current point by a straight line.
    cairo_new_path(pen);
    cairo_arc(pen, at.x, at.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(pen);
}

void label(cairo_t* pen, Point middle, const std::string& words, double size, Colour colour) {
    const PenScope scope(pen);
    cairo_translate(pen, middle.x, middle.y);
    // The sheet's y axis runs upwards, and cairo's text would stand on its head without this flip.
    cairo_scale(pen, 1, -1);
    cairo_select_font_face(pen, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, size);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, words.c_str(), &extents);
    // The origin is now the label's middle, so the text starts half its advance to the left, with
    // its baseline half its height below.
    cairo_move_to(pen, -extents.x_advance / 2, extents.height / 2);
    setColour(pen, colour);
    cairo_show_text(pen, words.c_str());
    // Showing text leaves a current point behind, which would otherwise leak into the next path.
    cairo_new_path(pen);
}

// From here on, `view` fills the panel.
void enterPanel(cairo_t* pen, const Box& panel, const Box& view, Colour ground) {
    fillBox(pen, panel.grown(-1), ground);
    // The clip holds until the caller's PenScope ends, so each panel needs a scope of its own.
    addBox(pen, panel.grown(-1));
    cairo_clip(pen);
    // The two axes are scaled separately, so a view with other proportions than the panel's would
    // be stretched.
    centreOn(pen, view, panel.centre(), {panel.size().x / view.size().x, panel.size().y / view.size().y});
}

void drawGrid(cairo_t* pen, const Box& view) {
    for (const int axis : kAxes) {
        for (int value = -4 * kGridSpacing; value < view.high[axis]; value += kGridSpacing) {
            Point from = view.low + Point{14, 8};
            Point to = view.high;
            // Both ends get the same value on this axis and keep the view's span on the other,
            // which makes the line run straight across.
            from[axis] = to[axis] = value;
            setColour(pen, kFaint);
            addLine(pen, {from, to});
            strokeWith(pen, 0.7);
            label(pen, from, text(value), 10, kInk);
        }
    }
}

// An open side is drawn where the line happens to reach.
Box shownExtent(Box extent, const Polyline& points) {
    const Box reached = boundsOf(points);
    for (const int axis : kAxes) {
        // NaN marks a side that the extent leaves open.
        if (std::isnan(extent.low[axis])) extent.low[axis] = reached.low[axis];
        if (std::isnan(extent.high[axis])) extent.high[axis] = reached.high[axis];
    }
    return extent;
}

void drawArrowhead(cairo_t* pen, Point from, Point towards) {
    // Equal points give no direction, and the division below would be by zero.
    if (from == towards) return;
    // The head reaches 6 units to either side of `from` along the way, and 4.8 to either side
    // across it.
    const Point ahead = (towards - from) * (6 / distance(from, towards));
    const Point aside = Point{-ahead.y, ahead.x} * 0.8;
    addLine(pen, {from - ahead + aside, from + ahead, from - ahead - aside});
    cairo_fill(pen);
}

void annotateStroke(cairo_t* pen, const StrokeFacts& facts, const TracedStroke& stroke, size_t number) {
    const Colour colour = kStrokeColours[number % std::size(kStrokeColours)];
    const Polyline& points = stroke.onLine;
    setColour(pen, colour, 0.7);
    addBox(pen, shownExtent(facts.extent, points));
    strokeWith(pen, 0.7);
    for (const Point point : points) dot(pen, point, 1.1, kWhite);
    for (const Point point : facts.afterJump) dot(pen, point, 2, colour);
    dot(pen, points.back(), 3, colour);
    // A third of the way along, pointing to the next sample: with 30 points it goes from
    // points[10] towards points[11]. The stroke needs at least two points.
    drawArrowhead(pen, points[points.size() / 3], points[points.size() / 3 + 1]);
    // Drawn after the other dots, so that the start and its number stay readable where a stroke
    // ends at its beginning.
    dot(pen, points.front(), 7, colour);
    label(pen, points.front(), text(number), 9, kWhite);
    for (const int index : stroke.pinned) {
        // Pinned indices count through the whole outline, while points holds this stroke's alone.
        const Point reached = points[index - stroke.firstIndex];
        const auto given = facts.pins.at.find(index);
        const bool whole = given != facts.pins.at.end() && !std::isnan(given->second.x + given->second.y);
        // A pin given in full is shown where it was asked for, so any gap to the line can be seen.
        // One given by half, or set by equality with another point, is shown where the line
        // reached.
        const Point pin = whole ? given->second : reached;
        dot(pen, pin, 2, kAlarm);
        label(pen, pin + Point{0, 11}, text(index), 8, kAlarm);
    }
}

void drawPlan(cairo_t* pen, const Picture& picture) {
    const PenScope scope(pen);
    const Box animal = chalkBounds(picture.drawing).grown(30);
    // Half the view, in the drawing's units. If the scale to fit is 2.56, this is 200 by 150 and
    // the view 400 by 300, which has the panel's proportions and so is not stretched.
    const Point half = kPlanPanel.size() * (0.5 / animal.scaleToFit(kPlanPanel.size()));
    const Box view{animal.centre() - half, animal.centre() + half};
    enterPanel(pen, kPlanPanel, view, kWhite);
    drawGrid(pen, view);
    paintInColour(pen, picture.drawing);
    // traceOutline adds one traced stroke for each stroke of the drawing, so the same index fits
    // both lists. Labels count from 1.
    for (size_t i = 0; i < picture.outline.strokes.size(); ++i) {
        annotateStroke(pen, picture.drawing.strokes[i], picture.outline.strokes[i], i + 1);
    }
}

void drawBoard(cairo_t* pen, const Picture& picture) {
    const PenScope scope(pen);
    enterPanel(pen, kBoardPanel, kDesignSpace, kBoard);
    for (const ChalkPiece& piece : picture.pieces) {
        if (!piece.spare) piece.image.showOn(pen, piece.reveal);
    }
}

void drawGuide(cairo_t* pen, const Picture& picture, int stage) {
    const PenScope scope(pen);
    const GuideLayout& layout = guideLayout(picture.number);
    enterPanel(pen, kGuidePanels[stage], kDesignSpace, kFaint);
    fillBox(pen, kFreePaper, rgb(0xfffdf8));
    const DesignPoint position = layout.positions[stage];
    picture.guides[stage].showOn(pen, {position.x, position.y}, {layout.scaleX, layout.scaleY});
    // The sample points were laid on the last guide's shadow, so they are shown on that stage
    // alone.
    if (stage + 1 < kStageCount) return;
    for (const Point point : picture.samplePoints) {
        const bool covered = isOnShadow(picture.guides.back(), point);
        // A point off the shadow gets a dot more than twice as large, in the alarm colour, to
        // stand out among the many covered ones.
        dot(pen, point, covered ? 2.5 : 6, covered ? kStrokeColours[0] : kAlarm);
    }
}

std::string strokeMeasurements(const TracedStroke& stroke) {
    const Polyline& points = stroke.onLine;
    const std::vector<double> steps = sortedSteps(points);
    // The range covers the points on the line, not those after a jump: 28 points from index 40
    // read as 40 to 67. The steps are sorted, so the last is the longest and the first the
    // shortest.
    return text("points ", stroke.firstIndex, " to ", stroke.firstIndex + points.size() - 1, ", length ",
                lengthsAlong(points).back(), ", steps: median ", medianOf(steps), ", longest ", steps.back(),
                ", shortest ", steps.front(), signedArea(points) < 0 ? "; clockwise" : "; anticlockwise");
}

std::string colouringMeasurements(const Picture& picture) {
    const PaperMap& paper = picture.paper;
    const auto [centre, scale] = paper.placement();
    std::string report = text("colouring: place=\"", centre.x, ' ', centre.y, ' ', scale,
                              "\"; in the drawing, the free paper is ", paper.toDrawing(kFreePaper), '\n');
    int off = 0;
    for (const Point point : picture.samplePoints) {
        // The same test as in drawGuide, so the count equals the number of alarm dots on the last
        // stage.
        if (isOnShadow(picture.guides.back(), point)) continue;
        ++off;
        report += text("  sample point ", point, " is off the shadow, at ", paper.toDrawing(point),
                       " in the drawing\n");
    }
    return report + text(off, " of ", picture.samplePoints.size(), " sample points lie off the shadow\n");
}

}  // namespace

Canvas drawSheet(const Picture& picture) {
    Canvas sheet(kSheet);
    // The ground goes down first, and shows through as a thin border where the panels are drawn
    // one unit smaller.
    fillBox(sheet.pen(), {{}, kSheet}, rgb(0xa9b2bd));
    drawPlan(sheet.pen(), picture);
    drawBoard(sheet.pen(), picture);
    for (int stage = 0; stage < kStageCount; ++stage) drawGuide(sheet.pen(), picture, stage);
    chalkThumbnail(picture.drawing).showOn(sheet.pen(), kChalkThumbnailPlace);
    colourThumbnail(picture.drawing).showOn(sheet.pen(), kColourThumbnailPlace);
    return sheet;
}

std::string measurements(const Picture& picture) {
    std::string report;
    int number = 0;
    for (const TracedStroke& stroke : picture.outline.strokes) {
        // Raised before use, so the numbers start at 1 and match the labels on the plan.
        report += text("stroke ", ++number, ": ", strokeMeasurements(stroke), '\n');
    }
    return report + colouringMeasurements(picture);
}

}  // namespace bake
