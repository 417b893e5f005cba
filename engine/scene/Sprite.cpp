/*
 * Sizes a sprite to its texture and draws that texture from the left edge up to a share of the
 * width.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneHost.h"
#include "engine/services/Services.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) { setTexture(sceneHost().textures().load(picture)); }

void Sprite::setTexture(Retained<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::drawLeft(float share, Renderer& renderer, const Transform& toTarget) const {
    if (!texture_ || opacity() == 0) return;
    const Rect held = texture_->held();
    // The share is of the whole width, but only the held part is drawn: with width 100, a held
    // part from 20 to 70 and share 0.5, (50 - 20) / 50 = 0.6 of it shows.
    const float shareOfHeld =
        std::clamp((contentSize().width * share - held.left()) / held.size.width, 0.0f, 1.0f);
    Quad quad = quadOver(held, color_.withAlpha(opacity()), shareOfHeld);
    // Flips after the cut, so a mirrored bar fills from the right.
    if (mirrored_) {
        for (Vertex& corner : quad) corner.position.x = contentSize().width - corner.position.x;
    }
    renderer.draw(texture_, blend_, toTarget, quad);
}

Label::Label(const std::string& text, const std::string& font, float size)
    : Sprite(make<Texture>(text, services().typesetter->set(text, font, size))) {}

}  // namespace engine
