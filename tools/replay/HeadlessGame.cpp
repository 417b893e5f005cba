/*
 * Drives the engine's director by hand: waiting advances its clock frame by frame, touches go
 * straight to it, and a picture is painted when a shot is asked for. The surface is made before
 * the renderer, which needs its context, and the director is stopped while that surface still
 * exists.
 */
#include "tools/replay/HeadlessGame.h"

#include "Classes/NativeEntry.h"
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/Level_Completed.h"

using namespace engine;

namespace {

// Adds a node before its children, and children in their order, down the whole tree.
void collect(Node& node, const std::string& picture, std::vector<Sprite*>& found) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->texture() && sprite->texture()->name() == picture) found.push_back(sprite);
    for (const auto& child : node.children()) collect(*child, picture, found);
}

}  // namespace

std::vector<Sprite*> spritesShowing(const std::string& picture) {
    std::vector<Sprite*> found;
    collect(*director().runningScene(), picture, found);
    return found;
}

HeadlessGame::HeadlessGame(platform::FrameSize size) : size_(size), surface_(size.width, size.height) {
    initRenderer(size_.width, size_.height);
}

HeadlessGame::~HeadlessGame() { Director::stop(); }

void HeadlessGame::wait(double seconds) {
    // Two seconds make 120 frames. A millisecond rounds to none and is raised to one, while zero
    // or less runs nothing.
    const long frames = std::max(std::lround(seconds / kFrameTime), seconds > 0 ? 1L : 0L);
    for (long frame = 0; frame < frames; ++frame) director().advance(kFrameTime);
}

void HeadlessGame::finger(TouchPhase phase, int id, Point at) {
    const Finger finger{id, at};
    director().touches(phase, {&finger, 1});
}

void HeadlessGame::loseContext() {
    surface_.replaceContext();
    // OpenGL objects die with their context, so the renderer has to be set up again in the new
    // one.
    initRenderer(size_.width, size_.height);
}

Image HeadlessGame::shot() const {
    director().paint();
    return surface_.read();
}

Node* HeadlessGame::popup() const {
    for (const auto& child : screen().children()) {
        if (dynamic_cast<Level_Completed*>(child.get()) || dynamic_cast<LanguageSelection*>(child.get()))
            return child.get();
    }
    return nullptr;
}
