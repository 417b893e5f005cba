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

private:
    void dropEntriesOfFreedTextures();

    // A texture goes with the last node that shows it, so the pictures of a scene leave with the scene.
    std::map<std::string, std::weak_ptr<Texture>> textures_;
    std::set<std::string> unloadable_;
    // Entries of freed textures are dropped once the entries have doubled since the last time, which keeps
    // the cost of dropping them low and their number below twice that of the textures in use.
    std::size_t dropAt_ = 64;
};

}  // namespace engine
