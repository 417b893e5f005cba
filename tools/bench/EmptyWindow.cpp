// The floor for the game's start: the player's window with nothing in it, and none of the game's libraries.
#include <GLES2/gl2.h>

#include <cstdio>
#include <exception>

#include "player/Window.h"

int main() try {
    const Window window({}, false);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    std::fprintf(stderr, "%s\n", kFirstFrameLine);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
