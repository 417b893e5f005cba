/*
 * Composes two nodes and a mask into a window-sized render texture, which is added as a child and
 * so is what the node shows. Creation draws nothing; the picture appears once one of the masking
 * methods runs. The mask goes last with an erasing blend, so it cuts into whatever has been drawn
 * before it.
 */
#include "Classes/CCMask_For_Nail.h"

#include "Classes/Design.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

bool isObject(const Retained<Node>& node) {
    return expect(node != nullptr, "Invalid sprite for object", "CCMask_For_Nail");
}
bool isMask(const Retained<Node>& node) {
    return expect(node != nullptr, "Invalid sprite for mask", "CCMask_For_Nail");
}

}  // namespace

Retained<CCMask_For_Nail> CCMask_For_Nail::createMaskForObject(const NodeRef& object, const NodeRef& second,
                                                               const NodeRef& third, const SpriteRef& mask) {
    const auto node = make<CCMask_For_Nail>();
    return node->initWithObject(object, second, third, mask) ? node : nullptr;
}

bool CCMask_For_Nail::initWithObject(const NodeRef& object, const NodeRef& second, const NodeRef& /*third*/,
                                     const SpriteRef& mask) {
    if (!isObject(object) || !isObject(second) || !isMask(mask)) return false;
    objectNode = object;
    secondNode = second;
    setMask(mask);

    masked = make<RenderTexture>(windowSize());
    masked->setBlend(kBlendStraightAlpha);
    masked->setPosition(windowSize().centre());
    addChild(masked);
    return true;
}

void CCMask_For_Nail::maskWithClear(float red, float green, float blue, float alpha) {
    if (!masked) return;
    const auto drawing = masked->beginDrawing();
    drawing.clear({Color::channel(red), Color::channel(green), Color::channel(blue), Color::channel(alpha)});
    compose(drawing);
}

// Composes on top of the earlier picture, which stays visible wherever the nodes don't cover it.
void CCMask_For_Nail::maskWithoutClear() {
    if (masked) compose(masked->beginDrawing());
}

// Erases again without redrawing the nodes, so holes add up: if the mask has moved, the old hole
// stays beside the new one.
void CCMask_For_Nail::reDrawMask() {
    if (masked) masked->beginDrawing().draw(*maskNode, kAlphaOnly);
}

void CCMask_For_Nail::compose(const RenderTexture::Drawing& drawing) const {
    drawing.draw(*objectNode);
    drawing.draw(*secondNode);
    drawing.draw(*maskNode, kAlphaOnly);
}

void CCMask_For_Nail::setObject(const NodeRef& object) {
    if (isObject(object)) objectNode = object;
}

void CCMask_For_Nail::setMask(const SpriteRef& mask) {
    if (!isMask(mask)) return;
    maskNode = mask;
    // The blend is kept by the sprite itself, so it isn't limited to the drawing done here.
    maskNode->setBlend(kBlendErase);
}
