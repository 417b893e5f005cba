// A window onto a wider container, which one finger drags sideways. It shares its touches.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView final : public Layer {
public:
    ScrollView(Size viewSize, Size containerSize);

    Node& container() const { return *container_; }

    TouchPolicy touchPolicy() const override { return {TouchPolicy::Kind::Sharing, 0}; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& /*touch*/) override { dragging_ = false; }
    void touchCancelled(const Touch& /*touch*/) override { dragging_ = false; }

private:
    void drawWithChildren(Renderer& renderer, const Transform& toTarget) override;

    Node* container_;
    bool dragging_ = false;
};

}  // namespace engine
