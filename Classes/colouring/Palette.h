// The colours of the colouring scene's palette, and how far apart its swatches stand.
#pragma once

#include <array>

#include "engine/core/Color.h"

// In the order of the swatches, left to right; the first is also a new brush's.
constexpr auto kPaletteColours = std::to_array<engine::Color>({
    {62, 141, 167}, {58, 145, 0},  {102, 255, 102}, {112, 189, 0},   {237, 88, 0},
    {222, 36, 178}, {191, 33, 35}, {160, 160, 160}, {153, 51, 255},  {204, 204, 0},
    {51, 0, 25},    {102, 51, 0},  {102, 0, 0},     {255, 255, 204}, {230, 204, 255},
    {153, 153, 0},  {0, 0, 51},    {127, 0, 255},   {128, 128, 128}, {255, 0, 0},
});

// In design units, from one swatch to the next.
constexpr double kSwatchSpacing = 100;
// The strip scrolls over a room of one spacing a swatch, so that a colour added to the table can be reached.
constexpr double kPaletteWidth = kSwatchSpacing * kPaletteColours.size();
