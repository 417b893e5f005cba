#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Scene::Scene() {
    placeByCorner();
    setContentSize(director().windowSize());
}

Layer::Layer() {
    placeByCorner();
    setContentSize(director().windowSize());
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (running()) director().input().setTakesTouches(*this, enabled);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (running()) director().input().setTakesBackKey(*this, enabled);
}

void Layer::onEnter() {
    director().input().setTakesTouches(*this, touchEnabled_);
    director().input().setTakesBackKey(*this, backKeyEnabled_);
}

void Layer::onExit() {
    director().input().setTakesTouches(*this, false);
    director().input().setTakesBackKey(*this, false);
}

}  // namespace engine
