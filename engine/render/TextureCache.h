// Loads each picture of the assets once, for all the nodes that show it.
#pragma once

#include <map>
#include <string>

#include "engine/core/Retained.h"
#include "engine/render/Texture.h"

namespace engine {

// Nothing, after one log line, for a picture that is missing or damaged.
std::optional<Image> loadPicture(const std::string& name);

class TextureCache {
public:
    // Null for a picture that can't be loaded, which is then not tried again.
    Retained<Texture> load(const std::string& name);

    // Textures that nodes still show live on with those nodes.
    void removeAll() { textures_.clear(); }

private:
    std::map<std::string, Retained<Texture>> textures_;
};

}  // namespace engine
