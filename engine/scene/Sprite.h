// A node that shows one picture. Without its picture it has no size and shows nothing.
#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }
    explicit Sprite(Retained<Texture> texture) { setTexture(std::move(texture)); }

    // Through the texture cache. The sprite takes the size of what it shows.
    void setPicture(const std::string& picture);
    const Retained<Texture>& texture() const { return texture_; }

    // Multiplies the picture's colours.
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override { drawLeft(1, renderer, toTarget); }
    void drawLeft(float share, Renderer& renderer, const Transform& toTarget) const;

private:
    void setTexture(Retained<Texture> texture);

    Retained<Texture> texture_;
    Color color_ = kWhite;
    Blend blend_ = kBlendOver;
    bool mirrored_ = false;
};

// A bar: shows a sprite's picture from its left edge up to a percentage of its width.
class ProgressTimer final : public Sprite {
public:
    explicit ProgressTimer(const Sprite& sprite) : Sprite(sprite.texture()) {}

    int percentage() const { return percentage_; }
    void setPercentage(int percentage) { percentage_ = percentage; }

private:
    void draw(Renderer& renderer, const Transform& toTarget) override {
        drawLeft(static_cast<float>(percentage_) / 100, renderer, toTarget);
    }

    int percentage_ = 0;
};

// One line of white text, to be tinted.
class Label final : public Sprite {
public:
    Label(const std::string& text, const std::string& font, float size);
};

}  // namespace engine
