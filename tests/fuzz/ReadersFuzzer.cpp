// The libFuzzer entry for the readers of settings, property lists and particle descriptions.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/scene/ParticleRecipe.h"
#include "engine/services/Settings.h"

using namespace engine;

namespace {

// What the particle system takes for granted of any recipe.
bool usable(const ParticleRecipe& recipe) {
    float sum = recipe.rate + recipe.duration + recipe.gravity + recipe.growth;
    for (const auto [low, high] :
         {recipe.life, recipe.x, recipe.y, recipe.angle, recipe.speed, recipe.size, recipe.spin}) {
        sum += low + high;
    }
    return std::isfinite(sum * sum) && recipe.rate > 0 && !recipe.colors.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    Settings::parse(text);
    if (const auto list = PropertyList::parse(text)) {
        const auto recipe = ParticleRecipe::from(*list);
        if (recipe && !usable(*recipe)) std::abort();
    }
    return 0;
}
