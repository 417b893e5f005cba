// Per picture, how the stroke markers fly in while the chalk scene opens, and where the hint dot starts.
#pragma once

#include <optional>

#include "Classes/PictureData.h"

struct MarkerFlight {
    int stroke;                         // the marker lands on this stroke's first point...
    std::optional<DesignPoint> target;  // ...unless it has a place of its own
    double delay;
    bool hidesOnLanding;
    std::optional<int>
        entersLevelWith;  // it comes from the right edge, at the height of that marker's target
};

// Markers 1 to this number fly; 0 for a number that is no picture.
int flyingMarkers(int picture);
MarkerFlight markerFlight(int picture, int marker);

struct FirstHint {
    int stroke;  // as for a marker
    std::optional<DesignPoint> place;
};

FirstHint firstHint(int picture);
