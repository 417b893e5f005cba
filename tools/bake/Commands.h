// The commands of pibblo-bake. Each throws, in words for the artist, when its source falls short.
#pragma once

#include <filesystem>
#include <ostream>

namespace bake {

using Path = std::filesystem::path;

// Renders any SVG at its own size.
void bakeImage(const Path& source, const Path& image);

// Writes a picture's images into `assets`, and its point tables as C++.
void bakePicture(const Path& source, const Path& assets, const Path& table);

// The same for a letter of the capture scene; the file's name is the letter.
void bakeLetter(const Path& source, const Path& assets, const Path& table);

// Writes the sheet and its measurements even when facts are missed, and throws only then.
void bakeSheet(const Path& source, const Path& image, std::ostream& report);

}  // namespace bake
