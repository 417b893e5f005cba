// The chalk scene's tables of each picture's pieces. The bake reads them too, and stops on a picture whose
// art does not agree, so that the pieces a child sees and the ones the scene places cannot drift apart.
#pragma once

#include "Classes/PictureData.h"

// Pieces per picture; entry 0 stands for any number that is no picture.
inline constexpr int stroke_count[kPictureCount + 1] = {
    0,                                       //
    7,  23, 23, 12, 17, 11, 11, 19, 19, 18,  //
    8,  10, 9,  8,  9,  14, 19, 22, 14, 15,  //
    11, 14, 15, 13, 8,  13, 8,  16, 11, 23, 11,
};

struct ShortTrace {
    int picture;
    int lastStroke;
};

inline constexpr ShortTrace kShortTraces[] = {{2, 13}, {15, 7}, {19, 13}, {20, 5}};

// Finishing touches, which appear with the last stroke.
struct UntracedPiece {
    int picture;
    int piece;
    DesignPoint at;
};

inline constexpr UntracedPiece kUntracedPieces[] = {
    {15, 8, {302.37, 280.08}},  {15, 9, {250.49, 271.08}},  {19, 14, {516.05, 430.85}},
    {20, 6, {438.07, 290.05}},  {20, 7, {462.06, 312.02}},  {20, 8, {479.09, 326.04}},
    {20, 9, {720.66, 419.83}},  {20, 10, {576.85, 421.86}}, {20, 11, {391.21, 484.76}},
    {20, 12, {194.55, 393.89}}, {20, 13, {354.25, 400.86}}, {20, 14, {657.75, 311.04}},
    {20, 15, {802.53, 369.98}},
};

// Untraced too, but shown as soon as the child has come to a certain stroke.
struct EarlyPiece {
    int picture;
    int stroke;
    int piece;
    int z;
};

inline constexpr EarlyPiece kEarlyPieces[] = {{2, 12, 18, 14}, {2, 12, 19, 15}};
