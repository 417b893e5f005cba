// What the nodes of a scene need of whatever runs it: the window, the textures, the renderer and the input.
// The director is that host. It sits above the scene, so the nodes see it only through this.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Layer;
class Renderer;
class TextureCache;

class SceneHost {
public:
    virtual Size windowSize() const = 0;
    virtual Renderer& renderer() = 0;
    virtual TextureCache& textures() = 0;
    // Both change nothing when the layer is already where it is asked to be.
    virtual void setTakesTouches(Layer& layer, bool takes) = 0;
    virtual void setTakesBackKey(Layer& layer, bool takes) = 0;

protected:
    SceneHost() = default;
    SceneHost(const SceneHost&) = default;
    SceneHost& operator=(const SceneHost&) = default;
    ~SceneHost() = default;
};

// The host that is running; there is one from the director's start to its stop.
SceneHost& sceneHost();
void setSceneHost(SceneHost* host);

}  // namespace engine
