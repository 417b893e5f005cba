// The fixture for the game's own nodes on their own: the launched game, with an empty scene in place of its
// screens.
#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/OnStage.h"

constexpr double kFrame = HeadlessGame::kFrameTime;

class GameStageTest : public GameTest, protected OnStage {
protected:
    GameStageTest() { clearStage(); }

    static engine::Retained<engine::MenuItem> button(Point centre, int& activations) {
        return OnStage::button(centre, activations, "Main_play.png");
    }

    engine::Color shown(Point at) const { return pixel(game->shot(), at); }
};
