// Shows two nodes with a mask punched out of them: where the mask is opaque, they are not.
#pragma once

#include "engine/scene/RenderTexture.h"

class CCMask_For_Nail final : public engine::Node {
public:
    using NodeRef = engine::Retained<engine::Node>;
    using SpriteRef = engine::Retained<engine::Sprite>;

    // Null unless there is an object, a second object and a mask. The third node plays no part.
    static engine::Retained<CCMask_For_Nail> createMaskForObject(const NodeRef& object, const NodeRef& second,
                                                                 const NodeRef& third, const SpriteRef& mask);
    bool initWithObject(const NodeRef& object, const NodeRef& second, const NodeRef& third,
                        const SpriteRef& mask);

    void mask() { maskWithClear(0, 0, 0, 0); }
    void maskWithClear(float red, float green, float blue, float alpha);
    void maskWithoutClear();
    void reDrawMask();

    // Both refuse a null.
    void setObject(const NodeRef& object);
    void setMask(const SpriteRef& mask);
    const SpriteRef& maskSprite() const { return maskNode; }

    const engine::Retained<engine::RenderTexture>& getMasked() const { return masked; }
    // Changes what is drawn into, not what the node shows.
    void setMasked(engine::Retained<engine::RenderTexture> texture) { masked = std::move(texture); }

private:
    void compose(const engine::RenderTexture::Drawing& drawing) const;

    NodeRef objectNode;
    NodeRef secondNode;
    SpriteRef maskNode;
    engine::Retained<engine::RenderTexture> masked;
};
