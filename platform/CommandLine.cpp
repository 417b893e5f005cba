/*
 * Matches each argument against a table of options and passes its value to that option's function,
 * which stores or refuses it. The constructor fills in the shared options, and further ones have
 * to be added before read(). The first bad argument ends the reading with a usage status.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr int kLongestSide = 8192;

bool parseSize(std::string_view text, FrameSize& frame) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    // A part that is no number counts as 0 and fails the check below, so "1280x" is refused just
    // as "0x800" is.
    frame = {parseNumber<int>(text.substr(0, cross)).value_or(0),
             parseNumber<int>(text.substr(cross + 1)).value_or(0), true};
    return std::min(frame.width, frame.height) > 0 && std::max(frame.width, frame.height) <= kLongestSide;
}

auto storeIn(std::filesystem::path& directory) {
    // Assigns first and then tests, so an empty text is refused. The path is held by reference and
    // must outlive the option.
    return [&directory](std::string_view text) { return !(directory = text).empty(); };
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string summary, FrameSize& frame, HostOptions& host)
    : program_(std::move(program)), summary_(std::move(summary)), host_(host) {
    add({"--size", "WxH", "the size in pixels (default 1280x800, or less where the screen is smaller)",
         [&frame](std::string_view text) { return parseSize(text, frame); }});
    add({"--data-dir", "DIR", "where the settings and the finished picture go", storeIn(host.writable)});
    add({"--assets", "DIR", "the pictures and sounds (default: found from the program's place)",
         storeIn(host.assets)});
}

std::optional<int> CommandLine::read(int count, const char* const* arguments) const {
    for (int index = 1; index < count; ++index) {
        const std::string word = arguments[index];
        if (word == "--help") return printHelp();
        // A word without a leading dash is looked up under the empty name, which finds the one
        // argument that is no option, if the program added it.
        const Option* option = find(word.starts_with('-') ? word : "");
        if (!option) return refuse("unknown argument " + word);

        // Only a named option with a value moves on to the next word: "--size 800x600" takes
        // "800x600". A switch is handed its own name, and the plain argument is itself the value.
        const bool valueFollows = !option->name.empty() && !option->value.empty();
        if (valueFollows && ++index == count) return refuse(word + " needs " + option->value);
        if (!option->take(arguments[index])) {
            return refuse("bad " + (valueFollows ? word : option->value) + " '" + arguments[index] + "'");
        }
    }
    // Checked after the loop, so that --assets has had its effect, and --help works even without
    // the folder. With the error code, a failed lookup counts as no folder instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(host_.assets, error)) {
        return refuse("no assets folder at " + host_.assets.string());
    }
    return std::nullopt;
}

const CommandLine::Option* CommandLine::find(std::string_view name) const {
    // The first match wins, so an added option cannot replace a shared one of the same name.
    const auto found = std::ranges::find(options_, name, &Option::name);
    return found == options_.end() ? nullptr : &*found;
}

int CommandLine::printHelp() const {
    const Option* operand = find("");
    std::printf("usage: %s [OPTION...]%s\n%s\n\n", program_.c_str(),
                operand ? (" [" + operand->value + "]").c_str() : "", summary_.c_str());
    for (const Option& option : options_) {
        const std::string form = option.name + (option.name.empty() ? "" : " ") + option.value;
        std::printf("  %-16s %s\n", form.c_str(), option.help.c_str());
    }
    std::printf("  %-16s %s\n", "--help", "shows this");
    return 0;
}

int CommandLine::refuse(const std::string& reason) const {
    std::fprintf(stderr, "%s: %s (see --help)\n", program_.c_str(), reason.c_str());
    return kUsageStatus;
}

}  // namespace platform
