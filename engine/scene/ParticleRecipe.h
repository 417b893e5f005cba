// What a particle description file says. Its keys are the names of these fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/services/PropertyList.h"

namespace engine {

struct ParticleRecipe {
    // In the file: one number, or an array of two. Each particle draws its own value from between them.
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::string picture;
    std::vector<Color> colors;  // "#rrggbb"; each particle takes one
    float rate = 0;             // particles a second
    float duration = 0;         // seconds of emitting; 0 for ever
    float gravity = 0;          // downward, in units a second squared
    float growth = 1;           // size at death over size at birth
    bool trails = false;        // particles stay behind when their emitter moves
    Range life;                 // seconds
    Range x;                    // place of birth, from the emitter
    Range y;
    Range angle;  // degrees, counter-clockwise from the right
    Range speed;
    Range size;
    Range spin;  // degrees a second

    // Nothing when the description lacks a picture, a colour or a rate.
    static std::optional<ParticleRecipe> from(const PropertyList& description);
};

}  // namespace engine
