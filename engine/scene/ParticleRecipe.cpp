/*
 * Turns a parsed description into a ParticleRecipe, or refuses it. A recipe that `from` returns
 * has a picture name, a rate above 0 and at least one colour, which ParticleSystem::emit needs
 * when it picks one.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Keeps the arithmetic on a garbled file's numbers finite.
float numberOf(const PropertyList& value) {
    return static_cast<float>(std::clamp(value.number(), -1e5, 1e5));
}

ParticleRecipe::Range rangeOf(const PropertyList& value) {
    const auto& items = value.items();
    if (items.size() == 2) return {numberOf(items[0]), numberOf(items[1])};
    // A single number makes both ends equal, so 5 becomes {5, 5} and every particle gets 5.
    return {numberOf(value), numberOf(value)};
}

std::optional<Color> colorOf(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned packed = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that isn't a hex digit, so stopping before the end
    // means a malformed colour.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    // "#ff8000" packs to 0xff8000, and shifts of 16, 8 and 0 give 255, 128 and 0.
    const auto byte = [packed](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return Color{byte(16), byte(8), byte(0)};
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::from(const PropertyList& description) {
    ParticleRecipe recipe{
        .picture = description["picture"].text(),
        .colors = {},
        .rate = numberOf(description["rate"]),
        .duration = numberOf(description["duration"]),
        .gravity = numberOf(description["gravity"]),
        .growth = numberOf(description["growth"]),
        .trails = description["trails"].flag(),
        .life = rangeOf(description["life"]),
        .x = rangeOf(description["x"]),
        .y = rangeOf(description["y"]),
        .angle = rangeOf(description["angle"]),
        .speed = rangeOf(description["speed"]),
        .size = rangeOf(description["size"]),
        .spin = rangeOf(description["spin"]),
    };
    for (const PropertyList& item : description["colors"].items()) {
        // A malformed colour is left out; the recipe stands while another remains.
        if (const auto color = colorOf(item.text())) recipe.colors.push_back(*color);
    }
    if (recipe.picture.empty() || recipe.colors.empty() || recipe.rate <= 0) return std::nullopt;
    return recipe;
}

}  // namespace engine
