// A finger on the screen, as the platform reports it and as layers see it. Places are in the window's space.
#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Retained.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Finger {
    int id;
    Point location;
};

// One object from a finger's landing to its lifting, kept current by the dispatcher.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;  // where the finger landed, whoever heard it land
};

// Never empty when a handler gets it.
using Touches = std::span<const Retained<Touch>>;

struct TouchPolicy {
    enum class Kind {
        Swallowing,  // single touches; one that the layer claims reaches nobody after it
        Sharing,     // single touches, which go on to the others
        AllTouches,  // every touch that nobody swallowed, after all the single-touch layers
    };

    Kind kind = Kind::AllTouches;
    int priority = 0;  // lower goes first; among equals, the latest to register
};

}  // namespace engine
