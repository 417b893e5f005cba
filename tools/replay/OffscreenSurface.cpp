/*
 * Draws with OpenGL ES 2 into an EGL pbuffer instead of a window, and copies the result out as an
 * image. Display, configuration and surface are set up once and stay; the context on top of them
 * can be destroyed and made again. A setup step that fails throws.
 */
#include "tools/replay/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/services/Services.h"

namespace {

// Asks EGL for its error only after a failure. A call that succeeds but finds nothing shows up as
// 0x3000, EGL_SUCCESS.
void require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(engine::formatted("EGL gives no %s (error 0x%x)", what, eglGetError()));
}

// Kept for the whole process: ending it would unload the driver, which takes long to load again.
EGLDisplay surfacelessDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "surfaceless display");
    return display;
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height)
    : width_(width), height_(height), display_(surfacelessDisplay()) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as well.
    require(eglChooseConfig(display_, wanted, &config_, 1, &found) && found == 1,
            "OpenGL ES 2 configuration");

    const EGLint dimensions[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, dimensions);
    require(surface_ != EGL_NO_SURFACE, "surface of that size");
    makeContext();
}

OffscreenSurface::~OffscreenSurface() {
    destroyContext();
    eglDestroySurface(display_, surface_);
}

void OffscreenSurface::replaceContext() {
    destroyContext();
    makeContext();
}

void OffscreenSurface::makeContext() {
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Shares with no other context, so textures and programs of an earlier one don't carry over.
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    require(context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, surface_, surface_, context_), "context");
}

void OffscreenSurface::destroyContext() {
    // Released first, because EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

engine::Image OffscreenSurface::read() const {
    engine::Image image(width_, height_);
    // Drawing may have left another framebuffer bound; 0 is the surface itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first, so rows swap about the middle: of 5 rows, 0 changes with 4, 1
    // with 3, and 2 stays.
    for (int row = 0; row < image.height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + image.width,
                         &image.at(0, image.height - 1 - row));
    }
    return image;
}
