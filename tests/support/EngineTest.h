// The fixture of the engine's own tests: recording services over fresh folders, and nothing of the game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/Checks.h"
#include "tests/support/Recorders.h"
#include "tools/replay/TemporaryDirectory.h"

class EngineTest : public testing::Test {
protected:
    using Point = engine::Point;

    // The assets there are: a white square, 40 pixels across, and a burst of those squares.
    static constexpr const char* kPicture = "picture.png";
    static constexpr const char* kBurst = "burst.plist";

    EngineTest();

    static engine::Color pixel(const engine::Image& image, Point at) { return pixelAt(image, at); }
    int logged(const std::string& line) const {
        return static_cast<int>(std::ranges::count(record.log, line));
    }

    TemporaryDirectory assets;
    TemporaryDirectory data;
    Record record;
};
