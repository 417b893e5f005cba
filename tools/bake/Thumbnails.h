// The two cards that stand for a picture on the level screen.
#pragma once

#include "tools/bake/Canvas.h"
#include "tools/bake/Drawing.h"

namespace bake {

Canvas chalkThumbnail(const Drawing& drawing);
Canvas colourThumbnail(const Drawing& drawing);

}  // namespace bake
