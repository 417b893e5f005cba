#include "engine/scene/RenderTexture.h"

#include "engine/director/Director.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : Sprite(make<RenderTarget>(static_cast<int>(size.width), static_cast<int>(size.height))) {}

RenderTexture::Drawing RenderTexture::beginDrawing() { return {director().renderer(), target()}; }

}  // namespace engine
