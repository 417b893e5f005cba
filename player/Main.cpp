// pibblo: the game in a desktop window.
#include <iostream>

#include "Classes/authoring/DrawingRND.h"
#include "Classes/authoring/findthepixcel.h"
#include "player/Player.h"

namespace {

struct Options {
    platform::FrameSize frame;
    platform::HostOptions host{.seed = {}, .verbose = false};
    bool fullscreen = false;
    // Stays null unless a developer scene is asked for; play then leaves the game at its usual
    // start.
    void (*openScene)() = nullptr;
};

// Returns whether a scene is set, so an unknown name alone gives false.
bool chooseScene(std::string_view name, Options& options) {
    if (name == "recorder") options.openScene = goTo<DrawingRND>;
    if (name == "capture") options.openScene = goTo<findthepixcel>;
    options.host.verbose = true;  // the log is all that these scenes are for
    return options.openScene != nullptr;
}

// A value is the exit status with which main ends before a window is opened; an empty result lets
// the game start.
std::optional<int> readOptions(int count, char** arguments, Options& options) {
    platform::CommandLine commandLine(
        "pibblo", "A drawing game for young children. Escape goes back; Ctrl-drag pinches.", options.frame,
        options.host);
    commandLine.add({"--fullscreen", "", "fills the screen",
                     [&](std::string_view) { return options.fullscreen = true; }});
    commandLine.add({"--verbose", "", "shows the whole log, not only errors",
                     [&](std::string_view) { return options.host.verbose = true; }});
    commandLine.add({"--scene", "NAME", "starts a developer scene: recorder or capture",
                     [&](std::string_view name) { return chooseScene(name, options); }});
    return commandLine.read(count, arguments);
}

// The order matters: Player needs both the window and the installed services. It is declared after
// the window, so it is destroyed first, while the window that it refers to still exists.
void play(const Options& options) {
    const Window window(options.frame, options.fullscreen);
    platform::installServices(options.host);
    // Without a picture the window just keeps its default icon.
    if (auto icon = engine::loadPicture("icon.png")) window.setIcon(std::move(*icon));
    Player player(window);
    // Runs after Player's constructor has set up the renderer and before the first frame.
    if (options.openScene) options.openScene();
    player.run();
    engine::audio() = {};  // the sound card is given back while SDL is still whole
}

}  // namespace

// The try covers the whole body, so a failure to open the window ends here too, as a message and
// status 1.
int main(int count, char** arguments) try {
    Options options;
    if (const auto status = readOptions(count, arguments, options)) return *status;
    play(options);
    // By now play has returned, and its window and context are gone.
    SDL_Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pibblo: " << error.what() << '\n';
    return 1;
}
