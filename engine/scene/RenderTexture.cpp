/*
 * Backs a sprite with a RenderTarget and hands out Drawing objects that paint into it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/SceneHost.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : Sprite(make<RenderTarget>(static_cast<int>(size.width), static_cast<int>(size.height))) {}

RenderTexture::Drawing RenderTexture::beginDrawing() { return {sceneHost().renderer(), target()}; }

}  // namespace engine
