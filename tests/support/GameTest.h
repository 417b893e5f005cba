// The fixture of every test that needs the game: a fresh launch with the real assets and real GL.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "Classes/Globals.h"
#include "tests/support/Checks.h"
#include "tests/support/Recorders.h"
#include "tools/replay/SimulatedChild.h"
#include "tools/replay/TemporaryDirectory.h"

class GameTest : public testing::Test {
protected:
    using Point = engine::Point;

    GameTest() { launch(); }

    // Ends the running game and starts it as a new process would: only the writable directory is kept.
    // At the default size one unit of the design space is one pixel of a shot.
    void launch(platform::FrameSize size = {1024, 768},
                const std::filesystem::path& assets = platform::defaultAssetsDirectory());

    template <class NextScreen>
    NextScreen& open(int picture = object_check) {
        object_check = picture;
        game->open<NextScreen>();
        return *game->screenAs<NextScreen>();
    }

    template <class Kind>
    bool showing() const {
        return game->screenAs<Kind>() != nullptr;
    }

    void wait(double seconds) { game->wait(seconds); }
    void down(Point at, int id = 0) { game->finger(engine::TouchPhase::Began, id, at); }
    void move(Point at, int id = 0) { game->finger(engine::TouchPhase::Moved, id, at); }
    void up(Point at, int id = 0) { game->finger(engine::TouchPhase::Ended, id, at); }
    void cancel(Point at, int id = 0) { game->finger(engine::TouchPhase::Cancelled, id, at); }
    void tap(Point at) { child->tap(at); }

    static std::vector<engine::Sprite*> sprites(const std::string& picture) {
        return spritesShowing(picture);
    }
    // The first of them. Throws when there is none.
    static engine::Sprite& sprite(const std::string& picture) { return *sprites(picture).at(0); }
    static Point centreInWindow(const engine::Node& node) {
        return node.toWindow().apply(node.contentSize().centre());
    }

    static engine::Color pixel(const engine::Image& image, Point at) { return pixelAt(image, at); }
    std::optional<engine::Image> savedPicture() const;
    int logged(const std::string& line) const {
        return static_cast<int>(std::ranges::count(record.log, line));
    }

    TemporaryDirectory data;
    Record record;
    std::optional<HeadlessGame> game;
    std::optional<SimulatedChild> child;
};
