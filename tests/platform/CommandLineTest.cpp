/*
 * Feeds argument lists to the option parser and checks what it stores, prints and returns: no
 * status for a good line, 0 for help and `kUsageStatus` for a bad one. The fixture builds a new
 * parser for each `read`, bound to its own fields, and captures both output streams around the
 * call. A separate test steers the choice of the writable directory through the environment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

using namespace platform;
using testing::HasSubstr;

namespace {

class Options : public testing::Test {
protected:
    // `host` starts afresh with each call, through the assignment among the constructor's
    // arguments. `frame` and `loud` keep what an earlier call in the same test left in them.
    std::optional<int> read(std::vector<const char*> words) {
        CommandLine commandLine("game", "Plays.", frame, host = {});
        commandLine.add({"--loud", "", "a switch", [this](std::string_view) { return loud = true; }});
        // Stands in for argv[0], so the options begin at index 1 as they do in a real process.
        words.insert(words.begin(), "game");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const auto status = commandLine.read(static_cast<int>(words.size()), words.data());
        complaint = testing::internal::GetCapturedStderr();
        help = testing::internal::GetCapturedStdout();
        return status;
    }

    FrameSize frame;
    HostOptions host;
    bool loud = false;
    std::string help;
    std::string complaint;
};

TEST_F(Options, GoodOnesAreTakenInSilence) {
    EXPECT_EQ(read({"--size", "640x400", "--loud", "--data-dir", "saved", "--assets", "."}), std::nullopt);
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 400);
    EXPECT_TRUE(loud);
    EXPECT_EQ(host.writable, "saved");
    EXPECT_EQ(host.assets, ".");
    EXPECT_EQ(help + complaint, "");
}

TEST_F(Options, HelpNamesThemAllEvenWithoutAssets) {
    EXPECT_EQ(read({"--assets", "/nowhere", "--help"}), 0);
    for (const char* option : {"--size WxH", "--data-dir DIR", "--assets DIR", "--loud", "--help"}) {
        EXPECT_THAT(help, HasSubstr(option));
    }
}

TEST_F(Options, ABadOneGivesOneLineThatNamesIt) {
    const std::vector<const char*> cases[] = {
        {"--quiet"},          {"stray"},
        {"--size"},           {"--size", "640"},
        {"--size", "0x400"},  {"--size", "640x400x3"},
        {"--size", "-64x40"}, {"--size", "99999999999x1"},
        {"--size", "9000x1"}, {"--assets", "/nowhere"},
        {"--data-dir", ""},
    };
    for (const auto& words : cases) {
        EXPECT_EQ(read(words), kUsageStatus) << words.back();
        // The pattern has to match the whole text, so a second line or a missing line end fails.
        EXPECT_THAT(complaint, AllOf(testing::MatchesRegex("game: [^\n]+\n"), HasSubstr(words.back())));
    }
}

TEST(WritableDirectory, FollowsTheXdgRules) {
    const std::filesystem::path home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultWritableDirectory(), "/data/pibblo");
    // A relative value counts as if none were set, and the path falls back to the one under the
    // home directory.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultWritableDirectory(), home / ".local/share/pibblo");
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
