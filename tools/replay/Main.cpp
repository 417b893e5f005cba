// pibblo-replay: plays the game without a window, from a script or through a pipe.
#include <fstream>
#include <iostream>

#include "tools/replay/Script.h"
#include "tools/replay/TemporaryDirectory.h"

namespace {

int fail(const std::string& reason, int status) {
    std::cerr << "pibblo-replay: " << reason << '\n';
    return status;
}

// The options are taken by value, so a scratch directory can be filled in here without the
// caller's copy changing. That directory is declared before the game and so outlives it.
int replay(platform::FrameSize frame, platform::HostOptions host, std::istream& script) {
    // Settings left by an earlier run would make the same script give another run.
    std::optional<TemporaryDirectory> scratch;
    if (host.writable.empty()) host.writable = scratch.emplace().path();
    // Has to come before the game, which needs the services to launch, and after the directory is
    // settled.
    platform::installServices(host);
    HeadlessGame game(frame);
    const auto badLine = runScript(game, script, std::cout);
    return badLine ? fail(*badLine, platform::kUsageStatus) : 0;
}

}  // namespace

int main(int count, char** arguments) try {
    platform::FrameSize frame;
    platform::HostOptions host{.writable = {}, .seed = 1, .audible = false};
    std::string scriptFile;

    platform::CommandLine commandLine(
        "pibblo-replay", "Plays Pibblo without a window. Without --data-dir it keeps nothing.", frame, host);
    commandLine.add({"--seed", "N", "of the random numbers (default 1)", [&](std::string_view text) {
                         // Text that is not a number leaves the seed empty, and the false that
                         // follows reports the argument as bad.
                         return (host.seed = platform::parseNumber<std::uint32_t>(text)).has_value();
                     }});
    // A second script is refused because the name is already set, and the assignment is then
    // skipped. An empty name is refused as well.
    commandLine.add(
        {"", "SCRIPT", "the commands, one a line (default: standard input)",
         [&](std::string_view text) { return scriptFile.empty() && !(scriptFile = text).empty(); }});
    if (const auto status = commandLine.read(count, arguments)) return *status;
    if (scriptFile.empty()) return replay(frame, host, std::cin);

    std::ifstream script(scriptFile);
    // On Linux a directory can be opened as a stream without an error, and would then look like an
    // empty script.
    if (!script || std::filesystem::is_directory(scriptFile))
        return fail("cannot read " + scriptFile, platform::kUsageStatus);
    return replay(frame, host, script);
} catch (const std::exception& error) {
    // Catches what is thrown anywhere in main, including while a script is running. Status 1 sets
    // this apart from a bad script or command line, which ends with kUsageStatus.
    return fail(error.what(), 1);
}
