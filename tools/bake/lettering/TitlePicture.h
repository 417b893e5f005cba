// Paints one word of the title: letters on a stroke of wet paint, sized for its place on the title screen.
#pragma once

#include <cstddef>

#include "tools/bake/lettering/Canvas.h"
#include "tools/bake/lettering/Languages.h"

namespace lettering {

// `word` indexes kTitleWords.
Canvas paintTitleWord(const Language& language, std::size_t word);

}  // namespace lettering
