/*
 * Turns outlines into finger touches on a headless game, one frame per move. For a chalk stroke,
 * the outline is taken to window coordinates, cut into uneven steps, pushed off the line by a
 * wandering drift and dragged; the game's own stroke counter then tells whether the try succeeded.
 * The random generator is shared by all strokes, so each try differs from the last.
 */
#include "tools/replay/SimulatedChild.h"

#include "Classes/chalk/Chalk_Effect.h"

using namespace engine;

namespace {

using Path = SimulatedChild::Path;

constexpr float kJump = 100;  // a longer step of an outline is on no line
constexpr float kTremor = 4;
constexpr double kBetweenStrokes = 0.5;

// Steps are measured along the line, and what is left of one carries round a corner. With step 4
// on 0, 10, 20 the points are 0, 4, 8, 12, 16, 20. The line needs a point, and steps must be
// positive or the loop doesn't end.
template <class NextStep>
Path walk(const Path& line, NextStep nextStep) {
    Path path{line.front()};
    float toGo = nextStep();
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Point along = line[index] - line[index - 1];
        for (; toGo < length(along); toGo += nextStep())
            path.push_back(line[index - 1] + normalised(along) * toGo);
        toGo -= length(along);
    }
    path.push_back(line.back());
    return path;
}

}  // namespace

Path evenly(const Path& line, float step) {
    return walk(line, [step] { return step; });
}

void SimulatedChild::tap(Point at) { drag({at}); }

// The path needs at least one point. With just one, the finger goes down and up with no frame
// between.
void SimulatedChild::drag(const Path& path) {
    game_.finger(TouchPhase::Began, 0, path.front());
    for (std::size_t index = 1; index < path.size(); ++index) {
        game_.wait(HeadlessGame::kFrameTime);
        game_.finger(TouchPhase::Moved, 0, path[index]);
    }
    game_.finger(TouchPhase::Ended, 0, path.back());
}

Path SimulatedChild::strokeInWindow() const {
    const Chalk_Effect& chalk = *game_.screenAs<Chalk_Effect>();
    const int stroke = chalk.currentStroke();
    // Strokes count from 1, and each starts after the end of the one before: with ends 9 and 19,
    // stroke 2 starts at 10.
    const int first = stroke == 1 ? 0 : chalk.strokeEnds()[stroke - 2] + 1;
    Path line{chalk.hintInWindow()};
    for (int index = first; index < chalk.strokeEnds()[stroke - 1]; ++index) {
        const Point at = chalk.outline().at(index);
        if (index > first && distance(chalk.outline().at(index - 1), at) > kJump) break;
        line.push_back(chalk.boardToWindow().apply(at));
    }
    return line;
}

Path SimulatedChild::unsteadily(const Path& line) {
    std::uniform_real_distribution<float> move(kShortestMove, kLongestMove);
    std::uniform_real_distribution<float> tremor(-kTremor, kTremor);
    Path path = walk(line, [&] { return move(random_); });
    Point drift;
    // Starts at 1, so the finger still lands exactly on the line's first point.
    for (std::size_t index = 1; index < path.size(); ++index) {
        drift = drift + Point{tremor(random_), tremor(random_)};
        // The tremors add up, so the drift is pulled back to kDrift: (12, 16), 20 long, becomes
        // (6, 8).
        if (length(drift) > kDrift) drift = normalised(drift) * kDrift;
        path[index] = path[index] + drift;
    }
    return path;
}

bool SimulatedChild::traceStroke() {
    const Chalk_Effect& chalk = *game_.screenAs<Chalk_Effect>();
    const int stroke = chalk.currentStroke();
    drag(unsteadily(strokeInWindow()));
    game_.wait(kBetweenStrokes);
    return chalk.currentStroke() > stroke;
}

bool SimulatedChild::strokesLeft() const {
    // A hint outside the design area means that no stroke is left.
    return Rect{{}, kDesignSize}.contains(game_.screenAs<Chalk_Effect>()->hintInWindow());
}

std::vector<int> SimulatedChild::tracePicture(int mostTries) {
    std::vector<int> tries;
    while (strokesLeft()) {
        tries.push_back(1);
        while (!traceStroke()) {
            // Compares before it counts up, so a stroke given up after 3 tries is listed as 4, one
            // more than `mostTries`.
            if (tries.back()++ == mostTries) return tries;
        }
    }
    return tries;
}

void SimulatedChild::paintStage() {
    drag(unsteadily({{400, 400}, {460, 420}}));
    game_.wait(kBetweenStrokes);
    // The button stands lower while the fold-out is open.
    tap(spritesShowing("setting_back.png").at(0)->position());
}
