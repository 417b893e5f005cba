// Plays the two games as a child would: with real touches, and an unsteady hand.
#pragma once

#include <random>
#include <vector>

#include "tools/replay/HeadlessGame.h"

class SimulatedChild {
public:
    using Path = std::vector<engine::Point>;

    // How far the finger drifts off the line, and how far it goes in one move.
    static constexpr float kDrift = 10;
    static constexpr float kShortestMove = 2;
    static constexpr float kLongestMove = 14;

    SimulatedChild(HeadlessGame& game, unsigned seed) : game_(game), random_(seed) {}

    void tap(engine::Point at);
    // Exactly along the path, one move a frame, and up at its end.
    void drag(const Path& path);

    // In the chalk scene. The current stroke's drawn line in the window, from the hint dot on.
    Path strokeInWindow() const;
    // One try at the current stroke. True when it is finished.
    bool traceStroke();
    // Until no stroke is left. Returns the tries that each took; stops at one that `mostTries` don't finish.
    std::vector<int> tracePicture(int mostTries);
    bool strokesLeft() const;

    // In the colouring scene. Paints a dab, then taps the next-stage button.
    void paintStage();

private:
    Path unsteadily(const Path& line);

    HeadlessGame& game_;
    std::mt19937 random_;
};

// Points `step` apart along the line, both its ends among them.
SimulatedChild::Path evenly(const SimulatedChild::Path& line, float step);
