// The desktop window, with its OpenGL ES 2 context current.
#pragma once

#include <SDL.h>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "platform/CommandLine.h"
#include "platform/Owned.h"

// Logged once a window has something to show; scripts and the benchmark wait for it.
constexpr const char* kFirstFrameLine = "first frame shown";

// The largest size of the default window's shape that fits into `room`, and never larger than the default.
platform::FrameSize fitWithin(platform::FrameSize room);

class Window {
public:
    // Throws std::runtime_error where there is no display, or no OpenGL ES 2 on it. A size that was not
    // chosen shrinks until the window and its frame fit the screen's usable area.
    Window(platform::FrameSize size, bool fullscreen);

    void setIcon(engine::Image icon) const;
    platform::FrameSize pixels() const;
    // In the units of the mouse, which a dense screen makes larger than pixels.
    engine::Size extent() const;
    void present() const { SDL_GL_SwapWindow(window_.get()); }

private:
    void fitIntoScreen() const;

    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    platform::Owned<SDL_Window, SDL_DestroyWindow> window_;
    platform::Owned<void, SDL_GL_DeleteContext> context_;
};
