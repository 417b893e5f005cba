// Window-sized nodes: the scene at the root of the tree, and the layers in it that take input.
#pragma once

#include "engine/core/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

class Layer : public Node {
public:
    Layer();

    // Both take effect while the layer is running, and never inside the handler that is being called.
    void setTouchEnabled(bool enabled);
    void setBackKeyEnabled(bool enabled);

    // How the layer registers for touches, which decides the set of handlers that it hears them through.
    virtual TouchPolicy touchPolicy() const { return {}; }

    virtual void touchesBegan(Touches /*touches*/) {}
    virtual void touchesMoved(Touches /*touches*/) {}
    virtual void touchesEnded(Touches /*touches*/) {}
    virtual void touchesCancelled(Touches /*touches*/) {}

    // True claims the touch; only a claimed touch reaches the other three.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    virtual void backKeyPressed() {}

    // Touches off now, and `resume` after `seconds` to switch them on again, and whatever else the screen
    // wants then. The latest pause decides: it takes the place of one that is pending.
    template <class Self>
    void pauseTouches(double seconds, void (Self::*resume)()) {
        setTouchEnabled(false);
        rescheduleOnce(resume, seconds);
    }

protected:
    // Where one of the touches is, in the layer's own space.
    Point locationOfAny(Touches touches) const { return fromWindow(touches.front()->location); }

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
