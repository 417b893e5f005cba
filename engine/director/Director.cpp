#include "engine/director/Director.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/services/Services.h"

namespace engine {
namespace {

// A longer frame counts as this long, so that a stall makes nothing jump.
constexpr double kLongestFrame = 1.0 / 15;

Director* theDirector = nullptr;

std::mutex inboxMutex;
std::vector<std::function<void()>> inbox;

void workThroughInbox() {
    std::vector<std::function<void()>> arrived;
    {
        const std::scoped_lock lock(inboxMutex);
        arrived.swap(inbox);
    }
    for (const auto& work : arrived) work();
}

void endTheRun() {
    delete theDirector;  // what its scene does on the way out may still ask for it
    theDirector = nullptr;
    setSceneHost(nullptr);
}

// A platform side may end the process without stopping the director. By then its context is gone, or current
// on another thread, so the GL names are dropped rather than deleted. Registered when the first director
// starts, after the services that it uses, so that it runs before they go.
void letGoAtExit() {
    if (!theDirector) return;
    GlResource::forgetAll();
    endTheRun();
}

}  // namespace

Director& director() { return *theDirector; }

void runOnMainThread(std::function<void()> work) {
    const std::scoped_lock lock(inboxMutex);
    inbox.push_back(std::move(work));
}

void Director::start(std::unique_ptr<Application> application, Size frameSize) {
    [[maybe_unused]] static const int registered = std::atexit(letGoAtExit);
    theDirector = new Director(std::move(application), frameSize);
    setSceneHost(theDirector);
    // A file's own saves clear its left drafts too, but a file may go many runs without one.
    files().removeLeftDrafts();
    theDirector->application_->launch();
    theDirector->showNextScene();
}

bool Director::started() { return theDirector != nullptr; }

void Director::stop() {
    endTheRun();
    settings().flush();
}

Director::Director(std::unique_ptr<Application> application, Size frameSize)
    : application_(std::move(application)), frameSize_(frameSize) {}

Director::~Director() {
    if (scene_) scene_->leave();
}

Point Director::fromFrame(Point pixel) const {
    const Size window = windowSize();
    return {pixel.x * window.width / frameSize_.width,
            window.height - pixel.y * window.height / frameSize_.height};
}

void Director::showNextScene() {
    if (!buildNextScene_) return;
    if (scene_) scene_->leave();
    scene_.reset();
    scene_ = std::exchange(buildNextScene_, nullptr)();
    scene_->enter();
}

void Director::advance(double seconds) {
    workThroughInbox();
    if (!animating_ || !scene_) return;
    seconds = std::clamp(seconds, 0.0, kLongestFrame);

    // Callbacks add and remove nodes, so the frame works from a list made beforehand.
    collectBusyNodes(*scene_);
    for (const auto& node : busyNodes_) {
        if (node->running()) node->stepActions(seconds);
    }
    for (const auto& node : busyNodes_) {
        if (node->running()) node->stepTimers(seconds);
    }
    busyNodes_.clear();
    showNextScene();
}

void Director::collectBusyNodes(Node& node) {
    node.timers_.beginFrame();
    if (node.busy()) busyNodes_.push_back(node.shared_from_this());
    for (const auto& child : node.children()) collectBusyNodes(*child);
}

void Director::paint() {
    const auto frame = renderer_.intoWindow(frameSize_, windowSize());
    renderer_.clear(kBlack);
    if (scene_) scene_->visit(renderer_);
}

void Director::touches(TouchPhase phase, std::span<const Finger> fingers) {
    input_.dispatch(phase, fingers, {0, windowSize().height});
    showNextScene();
}

void Director::backKey() {
    input_.dispatchBackKey();
    showNextScene();
}

void Director::pause() {
    application_->enterBackground();
    notifications_.post(kCameToBackground);
    // A process in the background gets no frames, and may be killed without warning.
    workThroughInbox();
    settings().flush();
}

void Director::resume() { application_->enterForeground(); }

void Director::restoreGraphics() {
    GlResource::rebuildAll();
    notifications_.post(kCameToForeground);
}

}  // namespace engine
