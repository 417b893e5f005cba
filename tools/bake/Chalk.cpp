#include "tools/bake/Chalk.h"

#include <cstdint>
#include <random>

#include "tools/bake/Paint.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr Colour kCharcoal = rgb(0x1b2422);
constexpr double kChalkPerInk = 1.5;  // the 6-unit ink line becomes 9 units of chalk

// The tooth of the board: a tile that says how much chalk each spot takes under a given pressure.
class Grain {
public:
    explicit Grain(double pressure) : tile_(Point{kSize, kSize}) {
        std::mt19937 random(1);  // its raw output is the same everywhere, unlike the distributions'
        std::vector<double> noise(std::size_t{kSize} * kSize);
        for (double& value : noise) value = static_cast<double>(random()) / std::mt19937::max();
        const auto at = [&](int x, int y) { return noise[y % kSize * kSize + x % kSize]; };

        auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile_.surface()));
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const double pit = (2 * at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1)) / 5;
                const double taken = std::clamp(0.5 + (pressure - pit) * 2.6, 0.0, 1.0);
                pixels[y * kSize + x] = static_cast<uint32_t>(taken * 255) << 24;
            }
        }
        cairo_surface_mark_dirty(tile_.surface());
    }

    // Lays the pen's source on the board through the grain, pixel for pixel so that it stays crisp.
    void rub(cairo_t* pen) const {
        const PenScope scope(pen);
        cairo_identity_matrix(pen);
        const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> mask(
            cairo_pattern_create_for_surface(tile_.surface()), cairo_pattern_destroy);
        cairo_pattern_set_extend(mask.get(), CAIRO_EXTEND_REPEAT);
        cairo_mask(pen, mask.get());
    }

private:
    static constexpr int kSize = 256;
    Canvas tile_;
};

// Chalk is bright whatever the paint was, and what was ink is white chalk.
Colour asChalk(Colour colour) {
    if (colour.isDark()) return kCream;
    const double gain = std::max(1.0, 0.96 / std::max({colour.red, colour.green, colour.blue}));
    return mixed(mixed({}, colour, gain), kWhite, 0.1);
}

Colour lineColour(const Shape& shape) {
    if (shape.chalk) return *shape.chalk;
    const bool inked = !shape.line || shape.line->isDark();
    return asChalk(inked ? shape.fill.value_or(kInk) : *shape.line);
}

Colour fillColour(const Shape& shape) {
    if (shape.chalkFill) return *shape.chalkFill;
    const Colour fill = shape.fill.value_or(kInk);
    if (fill.isDark()) return kCharcoal;
    return shape.chalk && !shape.line && !shape.traced ? *shape.chalk : asChalk(fill);
}

class ChalkArtist {
public:
    ChalkArtist(cairo_t* pen, const Drawing& drawing, double boldness)
        : pen_(pen), drawing_(drawing), boldness_(boldness) {}

    // The traced line comes after the details, so that the child sees all of the line to follow.
    void drawPiece(int piece) const {
        for (const bool overLine : {false, true}) {
            for (const Shape& shape : drawing_.shapes) {
                if (!isPartOf(piece, shape) || shape.overLine != overLine) continue;
                if (shape.fill) drawFill(shape);
                if (shape.line && !shape.traced) drawLine(shape);
            }
            if (!overLine && piece <= std::ssize(drawing_.strokes)) {
                drawLine(drawing_.shapes[drawing_.strokes[piece - 1].shape]);
            }
        }
    }

    static bool isPartOf(int piece, const Shape& shape) {
        return shape.piece == piece && (shape.inChalk() || shape.only == Only::Spare);
    }

private:
    double widthOf(const Shape& shape) const {
        if (!shape.line && !shape.traced) return 0;
        return shape.chalkWidth.value_or(shape.width * kChalkPerInk) * boldness_;
    }

    // A core as dense as the fills, with a crumbling edge.
    void drawLine(const Shape& shape) const {
        const double width = widthOf(shape);
        const auto goOver = [&](const Grain& grain, double share) {
            rubIn(shape, grain, shape.traced, [&] {
                setColour(pen_, lineColour(shape));
                addLines(pen_, shape);
                strokeWith(pen_, width * share);
            });
        };
        goOver(firm(), 1.15);
        goOver(heavy(), 0.8);
    }

    // Rubbed in whole, so that the board never shows through an animal.
    void drawFill(const Shape& shape) const {
        if (shape.shade == Shade::None) return;
        rubIn(shape, heavy(), false, [&] {
            const PenScope scope(pen_);
            addArea(pen_, shape);
            cairo_clip(pen_);
            setColour(pen_, fillColour(shape));
            cairo_paint(pen_);
        });
    }

    void rubIn(const Shape& shape, const Grain& grain, bool whole, const auto& paint) const {
        const PenScope scope(pen_);
        if (!whole) clipFor(pen_, drawing_, shape);
        paintLayer(pen_, [&] {
            paintLayer(pen_, paint);
            cairo_paint_with_alpha(pen_, whole ? 1 : shape.opacity);
            if (!whole) wipeWhatIsCovered(shape);
        });
        grain.rub(pen_);
    }

    // Chalk hides nothing by itself, so the board is kept bare wherever another shape lies in front.
    void wipeWhatIsCovered(const Shape& shape) const {
        if (shape.only == Only::Spare) return;
        const Box room = drawing_.bounds(shape);
        cairo_set_operator(pen_, CAIRO_OPERATOR_CLEAR);
        for (const Shape* front = &shape + 1; front <= &drawing_.shapes.back(); ++front) {
            if (!front->inChalk() || front->opacity < 1 || room.overlap(drawing_.bounds(*front)).empty())
                continue;
            if (hidesUnaided(*front, shape)) continue;
            wipe(*front);
        }
        if (shape.inside) wipeLine(drawing_.shapes[*shape.inside]);
    }

    // Solid chalk that comes later needs no gap: one would fringe a pupil, or leave a face with empty
    // sockets until its eyes are traced. An untraced piece may be stacked below, so it keeps its gap.
    bool hidesUnaided(const Shape& front, const Shape& shape) const {
        if (!front.fill || front.shade == Shade::None) return false;
        if (front.piece == shape.piece) return !front.line;
        return front.piece > shape.piece && front.piece <= std::ssize(drawing_.strokes);
    }

    void wipe(const Shape& front) const {
        const PenScope scope(pen_);
        clipFor(pen_, drawing_, front);
        if (front.fill) {
            addArea(pen_, front);
            cairo_fill(pen_);
        }
    }

    void wipeLine(const Shape& shape) const {
        if (widthOf(shape) == 0) return;
        addLines(pen_, shape);
        strokeWith(pen_, widthOf(shape));
    }

    static const Grain& firm() {
        static const Grain grain(0.68);
        return grain;
    }
    static const Grain& heavy() {
        static const Grain grain(0.92);
        return grain;
    }

    cairo_t* pen_;
    const Drawing& drawing_;
    double boldness_;
};

// Unless it is given: the middle of the stroke, on a whole pixel so that the grain is not blurred.
Point revealOf(const Drawing& drawing, int piece) {
    if (drawing.reveals.contains(piece)) return drawing.reveals.at(piece);
    if (piece > std::ssize(drawing.strokes)) fail("piece ", piece, " has no stroke, so it needs p:reveal");
    const Point middle = boundsOf(drawing.shapes[drawing.strokes[piece - 1].shape].lines[0]).centre();
    return {std::round(middle.x), std::round(middle.y)};
}

}  // namespace

std::vector<ChalkPiece> chalkPieces(const Drawing& drawing) {
    std::vector<ChalkPiece> pieces;
    for (int piece = 1; piece <= drawing.pieceCount(); ++piece) {
        const auto isPart = [&](const Shape& shape) { return ChalkArtist::isPartOf(piece, shape); };
        const Box content = drawing.bounds(isPart);
        if (content.empty()) fail("piece ", piece, " has nothing to show");
        const bool spare = std::ranges::find_if(drawing.shapes, isPart)->only == Only::Spare;
        const Point reveal = revealOf(drawing, piece);
        pieces.push_back({Canvas::around(content, spare ? content.centre() : reveal), reveal, spare});
        ChalkArtist(pieces.back().image.pen(), drawing, 1).drawPiece(piece);
    }
    return pieces;
}

Canvas wholeChalkPicture(const Drawing& drawing, Point position, double scale, double boldness) {
    Canvas image = Canvas::around(chalkBounds(drawing), position, {scale, scale});
    const ChalkArtist artist(image.pen(), drawing, boldness);
    for (int piece = 1; piece <= drawing.pieceCount(); ++piece) {
        const auto shows = [&](const Shape& shape) { return shape.piece == piece && shape.inChalk(); };
        if (std::ranges::any_of(drawing.shapes, shows)) artist.drawPiece(piece);
    }
    return image;
}

Box chalkBounds(const Drawing& drawing) {
    return drawing.bounds([](const Shape& shape) { return shape.inChalk(); });
}

}  // namespace bake
