// The voice's clips and the time that the game gives each. The tests, and the script that records the
// clips, read these rather than keep copies of their own.
#pragma once

#include <array>

// Each opening line is cut off when its slot ends, and the next one begins.
constexpr float kOpeningSlot = 3.0f;
// A praise line plays this often while a stroke goes on, so no praise line may run longer.
constexpr double kPraiseInterval = 2.0;

// Said at random while the child draws.
constexpr std::array kPraise = {
    "DO IT CAREFULLY.mp3",    "GOOD EFFORTS.mp3", "I LOVE THE WAY YOU ARE DRAWING.mp3",
    "I LOVE YOU DRAWING.mp3", "KEEP DRAWING.mp3", "OH YOU ARE DRAWING SO WELL.mp3",
    "SO IMPRESSIVE.mp3",
};

// Said at random when the child has not drawn for a while.
constexpr std::array kCallsBack = {
    "hello are you there.mp3",
    "hello where are you.mp3",
    "it's drawing with fun come back.mp3",
};
