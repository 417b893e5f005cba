/*
 * Shares one texture for each picture name. TextureCache::load tries a living texture first, then
 * the names known to fail, and only then the file. The map holds weak references, so the cache
 * keeps no texture alive.
 */
#include "engine/render/TextureCache.h"

#include "engine/services/Services.h"

namespace engine {
namespace {

Retained<Texture> loadTexture(const std::string& name) {
    const auto image = loadPicture(name);
    if (!image) return nullptr;
    // A picture that can't be read again after a lost context becomes a 1 by 1 image.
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
    std::weak_ptr<Texture>& entry = textures_[name];
    if (Retained<Texture> shown = entry.lock()) return shown;
    if (unloadable_.contains(name)) return nullptr;

    Retained<Texture> texture = loadTexture(name);
    if (!texture) unloadable_.insert(name);
    entry = texture;
    // Comes after `entry` is set, since an expired entry would be erased while still referred to.
    dropEntriesOfFreedTextures();
    return texture;
}

void TextureCache::removeAll() {
    textures_.clear();
    unloadable_.clear();
}

void TextureCache::dropEntriesOfFreedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace engine
