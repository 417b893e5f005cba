// The artist's view of a picture: everything that the bake makes of it, on one page and in figures.
#pragma once

#include "tools/bake/Picture.h"

namespace bake {

Canvas drawSheet(const Picture& picture);
std::string measurements(const Picture& picture);

}  // namespace bake
