// An OpenGL ES 2 context with a surface that needs no display. It is current for as long as it lives.
#pragma once

#include "engine/core/Image.h"

class OffscreenSurface {
public:
    // Throws std::runtime_error where EGL has no such surface.
    OffscreenSurface(int width, int height);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    // Destroys the context, with everything in it, and makes a new one current.
    void replaceContext();
    engine::Image read() const;

private:
    void makeContext();
    void destroyContext();

    int width_;
    int height_;
    // EGL's handles; its header stays out of this one, because it brings the window system's macros along.
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};
