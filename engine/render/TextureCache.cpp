#include "engine/render/TextureCache.h"

#include "engine/services/Services.h"

namespace engine {
namespace {

Retained<Texture> loadTexture(const std::string& name) {
    const auto image = loadPicture(name);
    if (!image) return nullptr;
    return make<Texture>(name, *image, [name] { return loadPicture(name).value_or(Image(1, 1)); });
}

}  // namespace

std::optional<Image> loadPicture(const std::string& name) {
    const auto bytes = files().readAsset(name);
    if (!bytes) return std::nullopt;
    auto image = decodePng(*bytes);
    if (!image) reportDamagedAsset(name);
    return image;
}

Retained<Texture> TextureCache::load(const std::string& name) {
    const auto [entry, isNew] = textures_.try_emplace(name);
    if (isNew) entry->second = loadTexture(name);
    return entry->second;
}

}  // namespace engine
