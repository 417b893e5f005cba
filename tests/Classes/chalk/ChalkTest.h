// The fixture of the chalk scene's tests: a board, a steady finger, and names for the things on it.
#pragma once

#include "Classes/chalk/Chalk_Effect.h"
#include "engine/services/Services.h"
#include "tests/support/GameTest.h"

class ChalkTest : public GameTest {
protected:
    using Path = SimulatedChild::Path;

    static constexpr double kOpening = 5.5;
    static constexpr int kCoveredZ = 1;
    static constexpr int kRaisedZ = 15;

    void openAndWait(int picture) {
        open<Chalk_Effect>(picture);
        wait(kOpening);
    }

    Chalk_Effect& chalk() const { return *game->screenAs<Chalk_Effect>(); }

    static engine::Sprite& piece(int number) {
        return sprite(engine::formatted("Chalk_Effect_Images_%d_%d.png", object_check, number));
    }
    static engine::Sprite& preview() {
        return sprite(engine::formatted("Chalk_Effect_Images_%d_5_dummy.png", object_check));
    }
    // The markers in their order, then the hint dot.
    static std::vector<engine::Sprite*> dots() { return sprites("drawing_main_Point_Dot.png"); }
    static engine::Sprite& gear() { return sprite("setting_setting.png"); }
    static bool onBoard(Point at) { return engine::Rect{{}, kDesignSize}.contains(at); }

    Path stroke() const { return evenly(child->strokeInWindow(), 6); }
    Path firstHalf() const {
        Path path = stroke();
        path.resize(path.size() / 2);
        return path;
    }

    // Leaves the finger down, and takes no time.
    void follow(const Path& path) {
        down(path.front());
        for (const Point at : path) move(at);
    }

    // No time passes after the last of them.
    void finishStrokes(int count) {
        for (int done = 0; done < count; ++done) {
            wait(0.2);
            const int before = chalk().currentStroke();
            const Path path = stroke();
            follow(path);
            up(path.back());
            ASSERT_EQ(chalk().currentStroke(), before + 1) << "picture " << object_check;
        }
    }

    // The pixels within 12 units of a place that the two pictures don't share.
    static int changedAround(Point at, const engine::Image& before, const engine::Image& after) {
        int changed = 0;
        for (int y = -12; y <= 12; ++y) {
            for (int x = -12; x <= 12; ++x) {
                const Point near = at + Point{static_cast<float>(x), static_cast<float>(y)};
                changed += pixel(before, near) != pixel(after, near);
            }
        }
        return changed;
    }

    // The clips started since the last call.
    Lines newSounds() {
        constexpr std::string_view kPrefix = "sound ";
        Lines clips;
        for (; linesHeard_ < record.log.size(); ++linesHeard_) {
            const std::string& line = record.log[linesHeard_];
            if (line.starts_with(kPrefix)) clips.push_back(line.substr(kPrefix.size()));
        }
        return clips;
    }

private:
    std::size_t linesHeard_ = 0;
};
