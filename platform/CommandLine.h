// Reads the options that the game's programs share, and whatever options each adds.
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"

namespace platform {

constexpr int kUsageStatus = 2;

// Nothing unless the whole text is one number of that type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return number;
}

struct FrameSize {
    int width = 1280;
    int height = 800;
    bool chosen = false;  // by --size, rather than left at the default

    bool operator==(const FrameSize&) const = default;
};

class CommandLine {
public:
    struct Option {
        std::string name;   // empty for the one argument that is no option
        std::string value;  // what the help calls its value; empty for a switch
        std::string help;
        std::function<bool(std::string_view)> take;  // false refuses the value
    };

    // Comes with --size, --data-dir, --assets and --help, which write to `frame` and `host`.
    CommandLine(std::string program, std::string summary, FrameSize& frame, HostOptions& host);

    void add(Option option) { options_.push_back(std::move(option)); }

    // The status to end the program with, after the help or one line on what is wrong; nothing to go on.
    std::optional<int> read(int count, const char* const* arguments) const;

private:
    const Option* find(std::string_view name) const;
    int printHelp() const;
    int refuse(const std::string& reason) const;

    std::string program_;
    std::string summary_;
    const HostOptions& host_;
    std::vector<Option> options_;
};

}  // namespace platform
