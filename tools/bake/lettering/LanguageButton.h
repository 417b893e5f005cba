// Paints a button of the language popup: the language's own name on a coloured tile.
#pragma once

#include <cstddef>

#include "tools/bake/lettering/Canvas.h"
#include "tools/bake/lettering/Languages.h"

namespace lettering {

// `index` is the language's LanguageID, which decides the tile's colour.
Canvas paintLanguageButton(const Language& language, std::size_t index);

}  // namespace lettering
