// A seeded storm of fingers, back keys, pauses and lost contexts, through the replay protocol.
// PIBBLO_STORM_EVENTS=125000 makes the eight storms a million events.
#include <random>
#include <sstream>

#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "engine/services/Services.h"
#include "tests/support/GameTest.h"
#include "tools/replay/Script.h"

namespace {

constexpr int kFingers = 5;

// Buttons, boards and thumbnails of all the screens, which chance alone would seldom hit.
constexpr engine::Point kHotSpots[] = {
    {200, 705}, {510, 200}, {750, 260}, {815, 715}, {510, 490}, {360, 384}, {690, 384}, {80, 720},
    {970, 520}, {60, 520},  {210, 530}, {100, 700}, {100, 600}, {100, 600}, {100, 500}, {100, 400},
    {124, 700}, {380, 730}, {950, 360}, {950, 240}, {910, 153}, {420, 270}, {605, 270}, {108, 671},
};

// The test parameter seeds the only source of chance, so a failing seed can be run again. Whatever
// is chosen becomes script text for run(), which prints the lines when they are refused.
class Storm : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to bound - 1, so the bound must be positive. Raw mt19937 output is fixed by the
    // standard, while the library's distributions may differ between platforms.
    int below(int bound) { return static_cast<int>(random_() % bound); }
    // x runs from -38 to 1061 and y from -36 to 803, so some touches land beyond the lower and
    // left edges.
    Point anywhere() { return {static_cast<float>(below(1100) - 38), static_cast<float>(below(840) - 36)}; }
    Point hotSpot() { return kHotSpots[below(std::size(kHotSpots))]; }

    void run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream answers;
        // A failed assertion leaves only this function; the callers carry on until the main loop
        // sees HasFailure().
        ASSERT_EQ(runScript(*game, script, answers), std::nullopt) << lines;
        // The last line has no newline of its own: three joined commands hold two newlines and
        // count as 3.
        events += static_cast<int>(std::ranges::count(lines, '\n')) + 1;
    }

    std::string finger(const char* verb, int id, Point at) {
        // Remembered so that a later up, cancel or small move starts where this finger was last
        // put.
        fingers_[id] = at;
        return engine::formatted("%s %d %.2f %.2f", verb, id, at.x, at.y);
    }

    // A stretch of honest play, so that the storm also reaches later strokes, later stages and the popup.
    void playOn(int id) {
        if (showing<drawing_main>()) {
            run(finger("down", id, {400, 400}) + "\n" + finger("move", id, {420, 410}) + "\n" +
                finger("up", id, {420, 410}));
            run("wait 0.3\n" + finger("down", id, {100, 600}) + "\n" + finger("up", id, {100, 600}) +
                "\nwait 0.2");
        } else if (showing<Chalk_Effect>() && child->strokesLeft()) {
            const SimulatedChild::Path path = evenly(child->strokeInWindow(), 25);
            run(finger("down", id, path.front()));
            // About one point in 40 gives way to a disturbance, which may even change the scene.
            // The path is a copy, so the rest of it is still played.
            for (const Point at : path) run(below(40) == 0 ? disturbance() : finger("move", id, at));
            run("wait 0.2");
        }
    }

    std::string anyScene() {
        constexpr const char* kScenes[] = {"title", "levels", "recorder", "capture"};
        // Of eight equal chances, 0 to 3 pick a plain scene, 4 and 5 chalk, 6 and 7 colouring.
        const int kind = below(8);
        if (kind < 4) return engine::formatted("open %s", kScenes[kind]);
        return engine::formatted("open %s %d", kind < 6 ? "chalk" : "colouring", 1 + below(kPictureCount));
    }

    std::string disturbance() {
        const int id = below(kFingers);
        // The limits below are cumulative thousandths: a roll of 5 loses the context, and 80 to
        // 229 put a finger down, a 15% chance. Resume is ten times as likely as pause, so the game
        // seldom stays paused for long.
        const int roll = below(1000);
        if (roll < 2) return anyScene();
        if (roll < 4) return "back";
        if (roll < 6) return "lose-context";
        if (roll < 10) return "pause";
        if (roll < 50) return "resume";
        if (roll < 80) return finger("cancel", id, fingers_[id]);
        if (roll < 230) return finger("down", id, below(3) == 0 ? anywhere() : hotSpot());
        if (roll < 430) return finger("up", id, fingers_[id]);
        if (roll < 450) return finger("move", id, anywhere());
        // The difference of two random points, scaled down, drifts the finger by at most about 33
        // units across and 25 up or down.
        if (roll < 800) return finger("move", id, fingers_[id] + (anywhere() - anywhere()) * 0.03f);
        return engine::formatted("wait %.2f", below(10) == 0 ? below(400) / 100.0 : below(20) / 100.0);
    }

    // The storm can stop at any moment, so every finger is cancelled, down or not, and a pause
    // that may still hold is ended before the game is played properly.
    void calmDown() {
        for (int id = 0; id < kFingers; ++id) run(finger("cancel", id, fingers_[id]));
        run("resume");
    }

    int events = 0;

private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    Point fingers_[kFingers];
};

TEST_P(Storm, LeavesAGameThatCanBeFinished) {
    const char* wanted = std::getenv("PIBBLO_STORM_EVENTS");
    // A round of honest play counts many events at once, so the total can be overshot.
    for (const int total = wanted ? std::atoi(wanted) : 4000; events < total && !HasFailure();) {
        below(12) == 0 ? playOn(below(kFingers)) : run(disturbance());
        if (below(200) == 0) game->shot();
        // Emptied each round so that a long storm does not pile it up; the errors are kept for the
        // check at the end.
        record.log.clear();
    }
    calmDown();

    // First the picture that the storm left half done, if it left one.
    const bool midPicture = (showing<Chalk_Effect>() || showing<drawing_main>()) && !game->popup();
    // Odd seeds finish with chalk, even ones with colouring.
    if (!midPicture) run(engine::formatted("open %s 1", GetParam() % 2 ? "chalk" : "colouring"));
    wait(6);
    if (showing<Chalk_Effect>()) {
        // The two fingers start about 1216 units apart and end less than 2 apart, which undoes any
        // zoom left by the storm.
        down({20, 20}), down({1000, 740}, 1), move({21, 21}, 1), up({20, 20}), up({21, 21}, 1);  // zooms out
        child->tracePicture(4);
    }
    for (int stage = 1; stage <= kStageCount && showing<drawing_main>(); ++stage) child->paintStage();
    wait(2.5);
    EXPECT_NE(game->popup(), nullptr);
    EXPECT_THAT(record.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seed, Storm, testing::Range(1, 9), testing::PrintToStringParamName());

}  // namespace
