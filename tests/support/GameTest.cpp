/*
 * Starts the game anew inside the test's own process, where globals outlive a game and have to be
 * put back by hand.
 */
#include "tests/support/GameTest.h"

#include "engine/services/Services.h"

using namespace engine;

namespace {

// Those that the launch doesn't set itself.
void resetGlobals() {
    object_check = which_level = point = drawing_main_scroll = 0;
    No_Chalk_level = No_Color_level = 0;
    Chalk_Levles_open = Select_level_page = IsScaleWithAnimation = isLanguageByDevice = false;
    sound_on = true;
    ScalePixels = 100;
    LanguageID = kEnglish;
}

}  // namespace

void GameTest::launch(platform::FrameSize size, const std::filesystem::path& assets) {
    // The old game ends first, while the services and globals it ran with are still in place.
    game.reset();
    record = {};
    resetGlobals();
    platform::installServices({.assets = assets, .writable = data.path(), .seed = 1, .audible = false});
    // Has to follow `installServices`, which would otherwise put its own services over the
    // recorders.
    installRecorders(record);
    child.emplace(game.emplace(size), 1);
}

std::optional<Image> GameTest::savedPicture() const {
    return decodePng(readFile(data.path() / "Image_Save.png").value_or(""));
}
