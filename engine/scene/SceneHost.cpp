/*
 * Keeps a plain pointer to the running host, which it doesn't own.
 */
#include "engine/scene/SceneHost.h"

namespace engine {
namespace {

SceneHost* theHost = nullptr;

}  // namespace

SceneHost& sceneHost() { return *theHost; }

void setSceneHost(SceneHost* host) { theHost = host; }

}  // namespace engine
