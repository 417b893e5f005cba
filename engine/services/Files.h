// The two directories that the game knows: its assets, which it reads, and the one it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Files {
    std::filesystem::path assets;
    std::filesystem::path writable;

    // Both give nothing, after one log line, for an asset that is not there.
    std::optional<std::filesystem::path> findAsset(const std::string& name) const;
    std::optional<std::string> readAsset(const std::string& name) const;

    // Replaces a file of the writable directory all at once, so that a kill or a full disk leaves the old
    // one whole. False, after a log line that says why, when the old one stays.
    bool save(const std::string& name, std::string_view bytes) const;
};

std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace engine
