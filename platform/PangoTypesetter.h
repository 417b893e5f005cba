// Label text through Pango and Cairo, with shaping and font fallback.
#pragma once

#include <memory>

#include "engine/services/Seams.h"

namespace platform {

std::unique_ptr<engine::Typesetter> makePangoTypesetter();

}  // namespace platform
