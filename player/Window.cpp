#include "player/Window.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

void require(bool succeeded, const std::string& otherwise) {
    if (!succeeded) throw std::runtime_error(otherwise + ": " + SDL_GetError());
}

// Where a window's inside may go: the usable area of its display, less the frame that the window manager
// puts around it (known once the window is mapped).
std::optional<SDL_Rect> room(SDL_Window* window) {
    SDL_Rect usable{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return SDL_Rect{usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
}

}  // namespace

platform::FrameSize fitWithin(platform::FrameSize room) {
    const platform::FrameSize shape;
    const double scale = std::min({1.0, static_cast<double>(room.width) / shape.width,
                                   static_cast<double>(room.height) / shape.height});
    return {std::max(1, static_cast<int>(shape.width * scale)),
            std::max(1, static_cast<int>(shape.height * scale))};
}

Window::Video::Video() {
    // Mouse and touch screen each speak for themselves, or every tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "no display");

    // Without a display SDL falls back on a driver that shows nothing, where nobody could play or quit.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
}

Window::Window(platform::FrameSize size, bool fullscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("Pibblo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    require(window_ != nullptr, "cannot open a window");
    if (!size.chosen && !fullscreen) fitIntoScreen();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    require(context_ != nullptr, "no OpenGL ES 2 on this display");
    SDL_GL_SetSwapInterval(1);
}

// The frame is known only once the window is mapped, so the window is fitted to the usable area first, and
// again once its frame can be subtracted.
void Window::fitIntoScreen() const {
    for (int pass = 0; pass < 2; ++pass) {
        const auto area = room(window_.get());
        if (!area) return;
        const platform::FrameSize fitted = fitWithin({area->w, area->h});
        SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
        SDL_SetWindowPosition(window_.get(), area->x + (area->w - fitted.width) / 2,
                              area->y + (area->h - fitted.height) / 2);
        SDL_PumpEvents();
    }
}

void Window::setIcon(engine::Image icon) const {
    const int pitch = icon.width * static_cast<int>(sizeof(engine::Color));
    const platform::Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

platform::FrameSize Window::pixels() const {
    platform::FrameSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

engine::Size Window::extent() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}
