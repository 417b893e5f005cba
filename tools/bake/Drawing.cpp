/*
 * Reads an SVG into a Drawing by walking its elements depth first, each with its own copy of the
 * style, matrix and clip inherited from above. Shapes are appended in the order they are met, so
 * an index into that list serves as a shape's identity. Strokes and clips are set aside during the
 * walk, because a stroke may be drawn out of order and a clip may name a shape that comes later.
 * After the walk, clips become indices and strokes are put in numbered order without gaps. Any
 * failure ends the reading with an exception, which carries a line number where one is known.
 */
#include "tools/bake/Drawing.h"

#include <pugixml.hpp>

#include <fstream>
#include <set>

#include "Classes/colouring/GuideLayout.h"
#include "tools/bake/SvgSyntax.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

using Node = pugi::xml_node;

// Anything else would look one way in a viewer and another in the game, or is a slip of the pen.
const std::set<std::string_view> kKnownAttributes = {"id",
                                                     "href",
                                                     "d",
                                                     "cx",
                                                     "cy",
                                                     "r",
                                                     "rx",
                                                     "ry",
                                                     "transform",
                                                     "clip-path",
                                                     "fill",
                                                     "stroke",
                                                     "opacity",
                                                     "stroke-width",
                                                     "stroke-linecap",
                                                     "stroke-linejoin",
                                                     "p:stroke",
                                                     "p:points",
                                                     "p:extent",
                                                     "p:longest",
                                                     "p:median",
                                                     "p:pins",
                                                     "p:after-jump",
                                                     "p:fill-on",
                                                     "p:piece",
                                                     "p:reveal",
                                                     "p:step",
                                                     "p:only",
                                                     "p:chalk",
                                                     "p:chalk-width",
                                                     "p:chalk-fill",
                                                     "p:shade",
                                                     "p:over-line",
                                                     "closing",
                                                     "fillers",
                                                     "entries",
                                                     "points",
                                                     "first",
                                                     "last",
                                                     "extent",
                                                     "pins",
                                                     "place"};
// The walk stops at these before it checks attributes, so their contents may hold anything. A
// <use> can still reach a shape inside <defs>, because ids are looked up in the whole document.
const std::set<std::string_view> kUndrawnElements = {"title", "desc", "defs", "clipPath"};
const std::map<std::string_view, Only> kOnlyWords = {
    {"chalk", Only::Chalk}, {"colour", Only::Colour}, {"scenery", Only::Scenery}, {"spare", Only::Spare}};
const std::map<std::string_view, Shade> kShadeWords = {{"solid", Shade::Solid}, {"none", Shade::None}};
const std::map<std::string_view, bool> kYesWords = {{"yes", true}, {"no", false}};
const std::map<std::string_view, bool> kEntryWords = {{"last-point", true}, {"past-end", false}};

// A missing attribute reads as an empty string, just like one that is given but empty. The view
// points into the parsed document and must not outlive it.
std::string_view valueOf(Node node, const char* name) { return node.attribute(name).value(); }

std::vector<double> numbersOf(Node node, const char* name, size_t count) {
    std::vector<double> numbers = parseNumbers(valueOf(node, name));
    if (numbers.size() != count) fail(name, " needs ", count, " number(s), not ", numbers.size());
    return numbers;
}

double numberOf(Node node, const char* name) { return numbersOf(node, name, 1)[0]; }
// The fraction is dropped rather than refused: 2.7 reads as 2.
int wholeNumberOf(Node node, const char* name) { return static_cast<int>(numberOf(node, name)); }

Point pointOf(Node node, const char* name) {
    const auto numbers = numbersOf(node, name, 2);
    return {numbers[0], numbers[1]};
}

// The source lists both x values before both y values: "10 200 30 400" gives low (10, 30) and high
// (200, 400).
Box extentOf(Node node, const char* name) {
    const auto numbers = numbersOf(node, name, 4);
    return {{numbers[0], numbers[2]}, {numbers[1], numbers[3]}};
}

// An explicit "none" gives an empty optional, which lets a shape switch off a colour that its
// group has set.
std::optional<Colour> colourOf(Node node, const char* name) {
    const std::string value(valueOf(node, name));
    if (value == "none") return std::nullopt;
    // When every character after the # is a hex digit, the search returns npos, which is not below
    // 7, so only a bad digit trips the last test.
    if (value.size() != 7 || value[0] != '#' || value.find_first_not_of("0123456789abcdefABCDEF", 1) < 7) {
        fail(name, " must be #rrggbb or none, not ", value);
    }
    return rgb(std::stoul(value.substr(1), nullptr, 16));
}

// The returned reader keeps a reference to the table, so the table must outlive it; the constant
// tables above do.
template <typename T>
auto wordOf(const std::map<std::string_view, T>& words) {
    return [&words](Node node, const char* name) {
        const auto found = words.find(valueOf(node, name));
        if (found == words.end()) fail(name, " cannot be \"", valueOf(node, name), '"');
        return found->second;
    };
}

// Hatching let the board show through an animal; a source that still asks for it is told so plainly.
Shade shadeOf(Node node, const char* name) {
    if (valueOf(node, name) == "hatch") {
        fail(name, "=\"hatch\" is not drawn: chalk fills are solid, so leave the attribute out");
    }
    return wordOf(kShadeWords)(node, name);
}

// An absent attribute leaves the field as it was, and that is how inherited values and defaults
// survive.
void readIfGiven(auto& field, Node node, const char* name, const auto& read) {
    if (node.attribute(name)) field = read(node, name);
}

// Entries are split at semicolons. "0: 10 20; 5=0" puts (10, 20) at index 0 and adds the pair (5,
// 0) to `same`. Blank entries are skipped, so a trailing semicolon does no harm, and a repeated
// index keeps its last point.
Pins pinsOf(Node node, const char* name) {
    Pins pins;
    std::istringstream list{std::string(valueOf(node, name))};
    for (std::string pin; std::getline(list, pin, ';');) {
        const bool same = pin.find('=') != pin.npos;
        std::string bare = pin;
        std::ranges::replace_if(
            bare, [](char c) { return c == '=' || c == ':'; }, ' ');
        const auto numbers = parseNumbers(bare);
        if (numbers.empty()) continue;
        if (numbers.size() != (same ? 2 : 3)) fail(R"(a pin is "index: x y" or "index=index", not )", pin);
        if (same) {
            pins.same.emplace_back(numbers[0], numbers[1]);
        } else {
            pins.at[static_cast<int>(numbers[0])] = {numbers[1], numbers[2]};
        }
    }
    return pins;
}

Polyline pointsOf(Node node, const char* name) {
    const auto numbers = parseNumbers(valueOf(node, name));
    if (numbers.size() % 2 != 0) fail(name, " needs pairs of numbers");
    Polyline points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

// A circle becomes two half arcs, since an SVG arc that ends where it starts draws nothing. With
// cx 50 and r 10 the path moves to x = 60, arcs to 40 and arcs back to 60. A missing cx or cy
// counts as 0.
std::string pathDataOf(Node node) {
    const std::string_view kind = node.name();
    if (kind == "path") return std::string(valueOf(node, "d"));
    if (kind != "circle" && kind != "ellipse") fail("<", kind, "> is not baked; use a path");
    const double rx = numberOf(node, kind == "circle" ? "r" : "rx");
    const double ry = numberOf(node, kind == "circle" ? "r" : "ry");
    const std::string half = text(" a", rx, ' ', ry, " 0 0 1 ");
    return text('M', node.attribute("cx").as_double(), ' ', node.attribute("cy").as_double(), " m", rx, " 0",
                half, -2 * rx, " 0", half, 2 * rx, " 0");
}

// What an element inherits from the groups around it.
struct Context {
    Shape style;
    // On its own this maps y = 100 to 668; the transforms of the groups are multiplied into it on
    // the way down.
    cairo_matrix_t matrix{1, 0, 0, -1, 0, kDesignSpace.high.y};  // undoes the source's flipping group
    std::string clipId;
    bool copied = false;  // inside a <use>, where a stroke is only a shape
};

// Serves for one file only: read() gathers its results in the members and never clears them. The
// source text is kept beside the parsed document so that offsets can be turned into line numbers.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) {
        std::ifstream in(file);
        if (!in) fail("cannot be opened");
        source_.assign(std::istreambuf_iterator<char>(in), {});
    }

    Drawing read() {
        const auto parsed = document_.load_string(source_.c_str());
        if (!parsed) fail("line ", lineAt(parsed.offset), ": ", parsed.description());
        try {
            visitChildren(document_.child("svg"), {});
        } catch (const std::runtime_error& error) {
            // This is the element visited last. For a shape reached through a <use>, the line is
            // that of the shape, not of the <use>.
            fail("line ", lineAt(current_.offset_debug()), ": ", error.what());
        }
        // Every drawn shape has its index by now, so a clip may name a shape that is painted after
        // the one it clips.
        resolveClips();
        // The map yields strokes by ascending number, so the first gap shows at once: 1, 2, 4
        // fails with stroke 3 missing. Afterwards stroke n stands at index n - 1.
        for (const auto& [number, stroke] : strokes_) {
            const int expected = static_cast<int>(drawing_.strokes.size()) + 1;
            if (number != expected) fail("stroke ", expected, " is missing");
            drawing_.strokes.push_back(stroke);
        }
        if (strokes_.empty()) fail("has no strokes");
        return drawing_;
    }

private:
    long lineAt(ptrdiff_t offset) const {
        return 1 + std::ranges::count(std::string_view(source_).substr(0, offset), '\n');
    }

    Node byId(std::string_view id) const {
        const Node found = document_.find_node([&](Node node) { return valueOf(node, "id") == id; });
        // An empty id must be refused even when the search succeeds, because every element without
        // an id would match it.
        if (id.empty() || !found) fail("nothing has the id \"", id, '"');
        return found;
    }

    // The leading # is optional, so "#ear" and "ear" find the same element.
    Node targetOf(Node use) const {
        const std::string_view reference = valueOf(use, "href");
        return byId(reference.substr(reference.starts_with('#') ? 1 : 0));
    }

    void visitChildren(Node parent, const Context& context) {
        for (const Node child : parent.children()) {
            if (child.type() == pugi::node_element) visit(child, context);
        }
    }

    // The context is taken by value, so what one element changes reaches its descendants but not
    // its siblings.
    void visit(Node node, Context context) {
        current_ = node;
        const std::string_view kind = node.name();
        if (kUndrawnElements.contains(kind)) return;
        for (const auto attribute : node.attributes()) {
            if (!kKnownAttributes.contains(attribute.name())) fail("unknown attribute ", attribute.name());
        }
        if (kind == "p:outline") return readOutline(node);
        if (kind == "p:colouring") return readColouring(node);

        inherit(node, context);
        if (kind == "g") return visitChildren(node, context);
        if (kind != "use") return addShape(node, context);
        // Set only after inherit() has read the <use> itself. Its own piece number therefore
        // counts, while those on the target are ignored.
        context.copied = true;
        visit(targetOf(node), context);
    }

    void readOutline(Node node) {
        drawing_.closingPoint = pointOf(node, "closing");
        const auto fillers = parseNumbers(valueOf(node, "fillers"));
        drawing_.fillerEntries.assign(fillers.begin(), fillers.end());
        readIfGiven(drawing_.entriesAreLastPoints, node, "entries", wordOf(kEntryWords));
    }

    void readColouring(Node node) {
        if (node.attribute("place")) {
            const auto place = numbersOf(node, "place", 3);
            drawing_.placement = {{place[0], place[1]}, place[2]};
        }
        if (!node.attribute("points")) return;
        SampleFacts& samples = drawing_.samples;
        // This replaces all the sample facts, so the first and last points must be added
        // afterwards. They win over any listed pin with the same index.
        samples = {wholeNumberOf(node, "points"), extentOf(node, "extent"), pinsOf(node, "pins").at};
        samples.pins[0] = pointOf(node, "first");
        samples.pins[samples.count - 1] = pointOf(node, "last");
        // The map is sorted, so checking its greatest index is enough. With 40 points the last
        // valid index is 39, and a pin at 40 fails.
        if (samples.pins.rbegin()->first >= samples.count) fail("a pin lies past the last sample point");
    }

    void inherit(Node node, Context& context) {
        Shape& style = context.style;
        readIfGiven(style.fill, node, "fill", colourOf);
        readIfGiven(style.line, node, "stroke", colourOf);
        readIfGiven(style.width, node, "stroke-width", numberOf);
        readIfGiven(style.opacity, node, "opacity", numberOf);
        readIfGiven(style.chalk, node, "p:chalk", colourOf);
        readIfGiven(style.chalkWidth, node, "p:chalk-width", numberOf);
        readIfGiven(style.chalkFill, node, "p:chalk-fill", colourOf);
        readIfGiven(style.step, node, "p:step", wholeNumberOf);
        readIfGiven(style.only, node, "p:only", wordOf(kOnlyWords));
        readIfGiven(style.shade, node, "p:shade", shadeOf);
        readIfGiven(style.overLine, node, "p:over-line", wordOf(kYesWords));
        // A copy belongs to the piece of its <use>, whatever the original says. Outside copies
        // p:stroke is read second, so it wins over p:piece, and the reveal point must wait until
        // the piece is settled.
        if (!context.copied) {
            readIfGiven(style.piece, node, "p:piece", wholeNumberOf);
            readIfGiven(style.piece, node, "p:stroke", wholeNumberOf);
            if (node.attribute("p:reveal")) drawing_.reveals[style.piece] = pointOf(node, "p:reveal");
        }
        if (const std::string_view clip = valueOf(node, "clip-path"); !clip.empty()) {
            if (!clip.starts_with("url(#")) fail("clip-path must be url(#id)");
            // For "url(#mask)", which has 10 characters, this cuts out the 4 after "url(#" and
            // leaves off the bracket. The element found must hold a <use>; the id of that target
            // is kept, not the id of the clip itself.
            context.clipId = valueOf(targetOf(byId(clip.substr(5, clip.size() - 6)).child("use")), "id");
        }
        const cairo_matrix_t own = parseTransform(valueOf(node, "transform"));
        // Cairo applies the second argument first, so a point passes through the element's own
        // transform and then through those of its groups. The result may share storage with an
        // operand.
        cairo_matrix_multiply(&context.matrix, &own, &context.matrix);
    }

    // Builds the finished shape from the inherited style and the element's outline. The shape is
    // appended last, because until then the size of the list is the index it will get, and the
    // stroke, id and clip records all rely on that.
    void addShape(Node node, const Context& context) {
        Shape shape = context.style;
        shape.lines = parsePath(pathDataOf(node));
        if (shape.lines.empty()) fail("the path is empty");
        if (node.attribute("p:fill-on")) {
            const Point end = shape.lines.back().back();
            // The extra path starts where the line ends, so an end at (30, 40) puts "M30 40 "
            // before the attribute's commands. It must be built before the transform, while both
            // are in source coordinates.
            shape.fillOn = parsePath(text('M', end.x, ' ', end.y, ' ', valueOf(node, "p:fill-on")))[0];
        }
        transform(shape, context.matrix);
        // A copy of a traced line is plain decoration; counting it would report the same stroke as
        // drawn twice.
        shape.traced = !context.copied && node.attribute("p:stroke");
        if (shape.traced) addStroke(node, shape);
        // Both numbers start at 0, so these checks catch a value that was neither given nor
        // inherited as well as one out of range.
        if (shape.piece < 1 && (shape.inChalk() || shape.only == Only::Spare)) fail("p:piece is missing");
        if (shape.inGuides() && (shape.step < 1 || shape.step > kStageCount)) {
            fail("p:step must be 1 to ", kStageCount);
        }
        // Copies are left out, so an id leads to the original shape and not to one of its repeats.
        if (!context.copied) shapeById_[std::string(valueOf(node, "id"))] = drawing_.shapes.size();
        if (!context.clipId.empty()) clipIds_[drawing_.shapes.size()] = context.clipId;
        drawing_.shapes.push_back(std::move(shape));
    }

    static void transform(Shape& shape, const cairo_matrix_t& matrix) {
        for (Polyline& line : shape.lines) {
            for (Point& point : line) point = transformed(point, matrix);
        }
        for (Point& point : shape.fillOn) point = transformed(point, matrix);
        // The width grows by the square root of the change in area: scaling by 2 across and 8
        // upward multiplies it by 4. The absolute value is needed because a flip makes the
        // determinant negative.
        shape.width *= std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    }

    // Must run before the shape is appended, and after its piece and outline are known.
    void addStroke(Node node, const Shape& shape) {
        StrokeFacts stroke;
        stroke.shape = drawing_.shapes.size();
        stroke.count = wholeNumberOf(node, "p:points");
        stroke.extent = extentOf(node, "p:extent");
        stroke.pins = pinsOf(node, "p:pins");
        stroke.afterJump = pointsOf(node, "p:after-jump");
        readIfGiven(stroke.longest, node, "p:longest", numberOf);
        readIfGiven(stroke.median, node, "p:median", numberOf);
        if (shape.lines.size() != 1 || shape.lines[0].size() < 3) fail("a stroke is one unbroken line");
        // The signed size lets the difference fall below zero: 1 point with 3 after the jump gives
        // -2 and fails, where unsigned arithmetic would wrap to a huge number.
        if (stroke.count - std::ssize(stroke.afterJump) < 2) fail("a stroke has at least two points");
        if (!shape.inChalk()) fail("a stroke always shows in chalk");
        // emplace does not overwrite, so a second stroke with the same number is reported instead
        // of replacing the first.
        if (!strokes_.emplace(shape.piece, stroke).second) fail("stroke ", shape.piece, " is drawn twice");
    }

    // Turns the recorded ids into indices. A shape that appears only through a <use> has no entry
    // here, so it cannot serve as a clip.
    void resolveClips() {
        for (const auto& [shape, id] : clipIds_) {
            if (!shapeById_.contains(id)) fail("\"", id, "\" clips a shape, but is not a drawn shape itself");
            drawing_.shapes[shape].inside = shapeById_[id];
        }
    }

    std::string source_;
    pugi::xml_document document_;
    Node current_;
    Drawing drawing_;
    std::map<int, StrokeFacts> strokes_;
    std::map<std::string, size_t> shapeById_;
    std::map<size_t, std::string> clipIds_;
};

Box ownBounds(const Shape& shape) {
    Box box = boundsOf(shape.fillOn);
    for (const Polyline& line : shape.lines) box.add(boundsOf(line));
    const double width = shape.line || shape.traced ? shape.width : 0;
    return box.grown(std::max(width, shape.chalkWidth.value_or(0)) + 2);
}

}  // namespace

// The highest piece number, not a tally of distinct ones. There must be at least one shape, which
// readDrawing ensures by refusing a source without strokes.
int Drawing::pieceCount() const { return std::ranges::max(shapes, {}, &Shape::piece).piece; }

// Only the clipping shape's own extent counts; a clip on that shape is not followed further.
Box Drawing::bounds(const Shape& shape) const {
    return shape.inside ? ownBounds(shape).overlap(ownBounds(shapes[*shape.inside])) : ownBounds(shape);
}

Drawing readDrawing(const std::filesystem::path& file) { return Reader(file).read(); }

}  // namespace bake
