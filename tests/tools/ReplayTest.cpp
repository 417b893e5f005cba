// The two programs as other programs drive them: through their command lines, pipes and exit statuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/services/Services.h"
#include "tools/replay/TemporaryDirectory.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Each test gets a fresh fixture, so files left by one test are never seen by the next. Within a
// test the directory stays: run() overwrites in, out and log, while files the program writes
// itself remain for file() to read.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string log;
    };

    // In the scratch directory, with `input` on standard input.
    Outcome run(const std::string& command, const std::string& input = "") {
        // The unnamed stream closes at the end of the statement, so the input is fully written
        // before the shell opens it.
        std::ofstream(scratch.path() / "in") << input;
        const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        // Handed over through the environment, so spaces or quotes in either path need no escaping
        // in the shell line.
        setenv("PROGRAMS", programs.c_str(), 1);
        setenv("SCRATCH", scratch.path().c_str(), 1);
        const std::string line = R"(cd "$SCRATCH" && PATH="$PROGRAMS:$PATH" )" + command + " <in >out 2>log";
        const int status = std::system(line.c_str());
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code.
        return {WEXITSTATUS(status), file("out"), file("log")};
    }

    std::string file(const std::string& name) const {
        // A file that cannot be read counts as empty, so a missing output shows up as a failed
        // comparison.
        return engine::readFile(scratch.path() / name).value_or("");
    }

    TemporaryDirectory scratch;
};

TEST_F(Programs, TheReplayAnswersInJsonAndLogsApart) {
    const Outcome outcome = run("pibblo-replay",
                                "state  # before any time has passed\n\n"
                                "open chalk 1\nwait 3.5\nstate\n"
                                "open colouring 31\nwait 2\nstate\noutline\n"
                                "open title\nwait 7\ndown 0 200 700\nstate\n");
    EXPECT_EQ(outcome.status, 0);
    // Five input lines ask for something and five lines come back; the note, the blank line and
    // open, wait and down print nothing. The picture number outlives its scene: it is still 31
    // after the title is opened.
    EXPECT_EQ(outcome.output, R"({"scene":"SplashScreen","popup":null,"language":10,"picture":0}
{"scene":"Chalk_Effect","popup":null,"language":10,"picture":1,"stroke":1,"hint":[239.5,380.0]}
{"scene":"drawing_main","popup":null,"language":10,"picture":31,"stage":2}
{"points":[]}
{"scene":"new_main_screen","popup":"LanguageSelection","language":10,"picture":31}
)");
    // The newlines at both ends make this match a whole log line, not a part of one.
    EXPECT_THAT(outcome.log, HasSubstr("\nsound let's draw on the lines .mp3\n"));
    EXPECT_THAT(outcome.log, HasSubstr("\nmusic Tandrel_Screen 1.mp3\n"));
}

TEST_F(Programs, TheSeedDecidesTheRun) {
    const auto shotWith = [&](const std::string& seed) {
        run("pibblo-replay --size 320x200 --seed " + seed, "wait 9\nshot the title.png\n");
        // Both seeds write to the same name, so the bytes are read back before the next run
        // replaces them.
        return file("the title.png");
    };
    const std::string shot = shotWith("5");
    // Two missing shots would both read as empty and compare equal, so the first has to decode at
    // the requested size.
    EXPECT_EQ(engine::decodePng(shot).value_or(engine::Image()).width, 320);
    EXPECT_TRUE(shotWith("5") == shot);
    EXPECT_FALSE(shotWith("6") == shot);
}

TEST_F(Programs, ABadLineEndsTheReplayWithItsNumber) {
    constexpr std::pair<const char*, const char*> kBadLines[] = {
        {"jump", "unknown command 'jump'"},
        {"wait -1", "expected seconds, not '-1'"},
        {"down 0 nan 5", "expected X, not 'nan'"},
        {"move 0 5", "expected Y"},
        {"open chalk 32", "expected a picture from 1 to 31, not '32'"},
        {"state now", "unexpected 'now'"},
        {"outline", "only the chalk and colouring scenes have an outline"},
        {"shot nowhere/a.png", "cannot write nowhere/a.png"},
    };
    for (const auto& [line, reason] : kBadLines) {
        // The bad line stands second, between a good line and a state. The 2 in the message shows
        // that lines count from 1, and the empty output shows that the state after it never ran.
        const Outcome outcome = run("pibblo-replay", engine::formatted("wait 0\n%s\nstate\n", line));
        EXPECT_EQ(outcome.status, 2) << line;
        EXPECT_EQ(outcome.output, "") << line;
        EXPECT_THAT(outcome.log, EndsWith(engine::formatted("line 2: %s\n", reason)));
    }
}

TEST_F(Programs, WhatKeepsThemFromStartingIsOneLine) {
    constexpr std::pair<const char*, const char*> kFailures[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere pibblo",
         "pibblo: no display"},
        {"pibblo --assets nowhere", "pibblo: no assets folder at nowhere"},
        {"pibblo --scene title", "pibblo: bad --scene 'title'"},
        {"pibblo-replay nowhere.txt", "pibblo-replay: cannot read nowhere.txt"},
    };
    for (const auto& [command, line] : kFailures) {
        const Outcome outcome = run(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.log, StartsWith(line));
        // StartsWith lets the line go on after the expected text; the count makes sure that no
        // second line follows.
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

}  // namespace
