// Loads each picture of the assets once for all the nodes that show it, and keeps it no longer than they do.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Retained.h"
#include "engine/render/Texture.h"

namespace engine {

// Nothing, after one log line, for a picture that is missing or damaged.
std::optional<Image> loadPicture(const std::string& name);

class TextureCache {
public:
    // The texture that something still shows, or a new one. Null for a picture that can't be loaded, which
    // is then not tried again.
    Retained<Texture> load(const std::string& name);
    // Every later load reads its file again, while what nodes still show stays with them.
    void removeAll();

private:
    // On each load from a file, so that the entries are never many more than the textures in use: they
    // are few enough to go through at each load.
    void dropEntriesOfFreedTextures();

    // A texture goes with the last node that shows it, so the pictures of a scene leave with the scene.
    std::map<std::string, std::weak_ptr<Texture>> textures_;
    std::set<std::string> unloadable_;
};

}  // namespace engine
