/*
 * Turns SVG drawings into the PNG images and generated C++ tables that the game is built from.
 * Pictures and letters are read and checked first, then their images are saved, and the table
 * comes last. Problems found in a drawing are collected as misses and reported together through
 * fail. The sheet goes the other way round: it is drawn and measured before the checks.
 */
#include "tools/bake/Commands.h"

#include <librsvg/rsvg.h>

#include <fstream>

#include "Classes/chalk/PreviewLayout.h"
#include "tools/bake/Paint.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Text.h"
#include "tools/bake/Thumbnails.h"

namespace bake {
namespace {

// The table that bakeLetter writes spells out an array of 3 and the names kPart1 to kPart3, so
// those must change together with this.
constexpr size_t kLetterStrokes = 3;
constexpr double kLetterEdge = 5;

// Joins all the misses into one message, so that a single run shows everything there is to mend.
void requireNone(const Misses& misses) {
    std::string lines;
    for (const std::string& miss : misses) lines += miss + '\n';
    if (!lines.empty()) fail(lines);
}

void requireNone(GError* error) {
    if (!error) return;
    // The text is copied before the error that owns it is freed, and fail comes last because
    // nothing after it would run.
    const std::string message = error->message;
    g_error_free(error);
    fail(message);
}

std::string pointTable(const std::string& name, const Polyline& points) {
    std::string rows;
    for (const Point point : points) rows += text("    {", point.x, ", ", point.y, "},\n");
    // The size is taken from the points, so it cannot disagree with the rows. The outer braces are
    // for std::array, the inner ones for the plain array inside it.
    return text("constexpr std::array<DesignPoint, ", points.size(), "> ", name, "{{\n", rows, "}};\n");
}

// The build takes the table as the sign that the images are there too, so it is written last.
void writeTable(const Path& file, const std::string& arrays, const std::string& definition) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    // A const at namespace scope is private to its source file unless it is declared extern, which
    // lets the game link to the table.
    out << "// Written by pibblo-bake from art/pictures.\n#include \"Classes/PictureData.h\"\n\nnamespace {\n"
        << arrays << "}  // namespace\n\nextern constinit const " << definition << ";\n";
    // Flushing here brings out a late write error, such as a full disk, which the stream's
    // destructor would swallow.
    if (!out.flush()) fail("cannot write ", file);
}

void writePictureTable(const Picture& picture, const Path& file) {
    Polyline outline = picture.outline.points;
    if (picture.drawing.closingPoint) outline.push_back(*picture.drawing.closingPoint);
    Polyline reveals;
    for (const ChalkPiece& piece : picture.pieces) reveals.push_back(piece.reveal);
    std::string entries;
    // The separator goes before every entry but the first: 4 and 9 become "4, 9".
    for (const int entry : picture.entries()) entries += text(entries.empty() ? "" : ", ", entry);
    writeTable(file,
               text(pointTable("kOutline", outline), "constexpr int kStrokeEnds[] = {", entries, "};\n",
                    pointTable("kReveals", reveals), pointTable("kSamples", picture.samplePoints)),
               text("PictureData kPicture", picture.number, "{kOutline, kStrokeEnds, kReveals, kSamples}"));
}

void writePictureImages(const Picture& picture, const Path& assets) {
    const int number = picture.number;
    // File names count from 1, so piece 0 is saved with _1.
    for (size_t i = 0; i < picture.pieces.size(); ++i) {
        picture.pieces[i].image.save(assets / text("Chalk_Effect_Images_", number, '_', i + 1, ".png"));
    }
    // Place and scale come from a header under Classes, so these images must be baked again when
    // that layout changes.
    const DesignPoint preview = previewPosition(number);
    wholeChalkPicture(picture.drawing, {preview.x, preview.y}, previewScale(number))
        .save(assets / text("Chalk_Effect_Images_", number, "_5_dummy.png"));
    for (size_t i = 0; i < picture.guides.size(); ++i) {
        picture.guides[i].save(assets / text("Drawing_Images_", number, '_', i + 1, ".png"));
    }
    chalkThumbnail(picture.drawing).save(assets / text("Lvl_Chalk_", number, ".png"));
    colourThumbnail(picture.drawing).save(assets / text("Lvl_Colored_", number, ".png"));
}

Canvas letterPart(const Shape& stroke) {
    const Box content = boundsOf(stroke.lines[0]).grown(stroke.width / 2 + kLetterEdge + 1);
    // All parts share the middle of the design space, so images of different sizes still line up
    // when shown at one position.
    Canvas image = Canvas::around(content, kDesignSpace.centre());
    for (const auto& [colour, edge] : {std::pair{kInk, kLetterEdge}, {stroke.line.value_or(kCream), 0.0}}) {
        setColour(image.pen(), colour);
        addLines(image.pen(), stroke);
        strokeWith(image.pen(), stroke.width + 2 * edge);
    }
    return image;
}

}  // namespace

void bakeImage(const Path& source, const Path& image) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(source.c_str(), &error), g_object_unref);
    // Checked before the handle is used, since a failed load returns null; unique_ptr does not
    // call its deleter on null.
    requireNone(error);
    Point size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &size.x, &size.y))
        fail("needs a width and a height");

    // Rounded up so that a fractional size loses nothing: 100.2 becomes 101 pixels.
    const Canvas canvas(Point{std::ceil(size.x), std::ceil(size.y)});
    // The renderer works in pixels from the top left with y downward, so the canvas's own flip
    // would turn the image upside down.
    cairo_identity_matrix(canvas.pen());
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    rsvg_handle_render_document(svg.get(), canvas.pen(), &viewport, &error);
    requireNone(error);
    canvas.save(image);
}

void bakePicture(const Path& source, const Path& assets, const Path& table) {
    const Picture picture(source);
    // Both checks come before the first write, so a picture that fails them leaves no new files
    // behind.
    requireNone(picture.misses);
    requireNone(picture.disagreementsWithTheScene());
    writePictureImages(picture, assets);
    writePictureTable(picture, table);
}

void bakeLetter(const Path& source, const Path& assets, const Path& table) {
    // The file's stem ends up in a C++ name, so it may hold only characters that are allowed
    // there.
    const std::string letter = source.stem();
    Drawing drawing = readDrawing(source);
    // Checked before the loop below, which indexes exactly this many strokes.
    if (drawing.strokes.size() != kLetterStrokes) fail("a letter has ", kLetterStrokes, " strokes");
    Misses misses;
    const Outline outline = traceOutline(drawing, misses);
    requireNone(misses);

    std::string arrays;
    for (size_t i = 0; i < kLetterStrokes; ++i) {
        letterPart(drawing.shapes[drawing.strokes[i].shape])
            .save(assets / text(letter, "_part_", i + 1, ".png"));
        arrays += pointTable(text("kPart", i + 1), outline.strokes[i].onLine);
    }
    writeTable(table, arrays,
               text("std::array<DesignPoints, 3> kLetter", letter, "{kPart1, kPart2, kPart3}"));
}

void bakeSheet(const Path& source, const Path& image, std::ostream& report) {
    const Picture picture(source);
    // Sheet and measurements are written before the checks, so that a picture which fails them can
    // still be looked at.
    drawSheet(picture).save(image);
    report << measurements(picture) << std::flush;
    requireNone(picture.misses);
    requireNone(picture.disagreementsWithTheScene());
}

}  // namespace bake
