// Runs one application on one drawing surface: its scenes, its frames, its input and its pauses.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Notifications.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneHost.h"

namespace engine {

class Director final : public SceneHost {
public:
    using SceneBuilder = std::function<Retained<Scene>()>;

    // Makes the director for the current GL context and launches the application.
    static void start(std::unique_ptr<Application> application, Size frameSize);
    static bool started();
    // Ends the run. The GL context must still be current.
    static void stop();

    Director(std::unique_ptr<Application> application, Size frameSize);
    ~Director();

    // The design size once one is set, and the frame's size in pixels until then.
    Size windowSize() const override { return designSize_.value_or(frameSize_); }
    // The design space is stretched over the whole frame, each axis by its own factor.
    void setDesignSize(Size size) { designSize_ = size; }
    void setFrameSize(Size size) { frameSize_ = size; }
    // From the frame's pixels, y downward, to the window's space.
    Point fromFrame(Point pixel) const;

    // The running scene goes once the frame or the input event in progress is over. Only then is the next one
    // built, so that the pictures of two scenes are never in memory together.
    void replaceScene(SceneBuilder build) { buildNextScene_ = std::move(build); }
    void showNextScene();
    Scene* runningScene() const { return scene_.get(); }

    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    void advance(double seconds);
    void paint();

    void touches(TouchPhase phase, std::span<const Finger> fingers);
    void backKey();
    void pause();
    void resume();
    // Call with a new context current after the old one was lost.
    void restoreGraphics();

    Application& application() { return *application_; }
    InputDispatcher& input() { return input_; }
    Renderer& renderer() override { return renderer_; }
    TextureCache& textures() override { return textures_; }
    void setTakesTouches(Layer& layer, bool takes) override { input_.setTakesTouches(layer, takes); }
    void setTakesBackKey(Layer& layer, bool takes) override { input_.setTakesBackKey(layer, takes); }
    Notifications& notifications() { return notifications_; }

private:
    void collectBusyNodes(Node& node);

    std::unique_ptr<Application> application_;
    Size frameSize_;
    std::optional<Size> designSize_;
    bool animating_ = true;
    Renderer renderer_;
    TextureCache textures_;
    InputDispatcher input_;
    Notifications notifications_;
    Retained<Scene> scene_;
    SceneBuilder buildNextScene_;
    std::vector<Retained<Node>> busyNodes_;  // kept between frames only for its storage
};

Director& director();

// Hands work to the main thread, which does it at its next frame or pause. Any thread may call this,
// also before the director has started.
void runOnMainThread(std::function<void()> work);

}  // namespace engine
