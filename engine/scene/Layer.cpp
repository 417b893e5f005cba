/*
 * Sizes scenes and layers to the window when they are built, and registers a layer for input only
 * while it runs. The flags hold what was asked for until then.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/SceneHost.h"

namespace engine {

Scene::Scene() {
    placeByCorner();
    setContentSize(sceneHost().windowSize());
}

Layer::Layer() {
    placeByCorner();
    setContentSize(sceneHost().windowSize());
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (running()) sceneHost().setTakesTouches(*this, enabled);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (running()) sceneHost().setTakesBackKey(*this, enabled);
}

void Layer::onEnter() {
    sceneHost().setTakesTouches(*this, touchEnabled_);
    sceneHost().setTakesBackKey(*this, backKeyEnabled_);
}

// Leaves the flags alone, so a layer that enters again takes the same input.
void Layer::onExit() {
    sceneHost().setTakesTouches(*this, false);
    sceneHost().setTakesBackKey(*this, false);
}

}  // namespace engine
