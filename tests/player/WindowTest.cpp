#include <gtest/gtest.h>

#include "player/Window.h"

namespace {

TEST(WindowTest, TheDefaultWindowKeepsItsShapeAndShrinksOnlyToFitTheScreen) {
    struct Case {
        platform::FrameSize room, fitted;
    };
    const Case cases[] = {
        {{1920, 1050}, {1280, 800}},  // a large screen gets the default, never more
        {{1280, 800}, {1280, 800}},   // exactly the default
        {{1280, 771}, {1233, 771}},   // a 1280 by 800 screen less a title bar
        {{1024, 740}, {1024, 640}},   // narrower than the default's shape
        {{800, 1250}, {800, 500}},    // a portrait screen
        {{0, 0}, {1, 1}},             // no room at all: still a window
    };
    for (const auto& [room, fitted] : cases) {
        const platform::FrameSize size = fitWithin(room);
        EXPECT_EQ(size.width, fitted.width) << room.width << "x" << room.height;
        EXPECT_EQ(size.height, fitted.height) << room.width << "x" << room.height;
    }
}

}  // namespace
