// Where the chalk scene shows a picture's preview. The bake pads each preview to match.
#pragma once

#include "Classes/PictureData.h"

constexpr DesignPoint previewPosition(int picture) {
    if (picture == 3) return {426.07, 438.8};
    if (picture == 4) return {482.98, 406.86};
    if (picture == 25) return {450, 384};
    if ((picture >= 5 && picture <= 11) || picture == 26) return {526.92, 421.86};
    return {517, 384};
}

// The scale at which the preview settles.
constexpr double previewScale(int picture) { return picture == 25 ? 0.8 : 1.0; }
