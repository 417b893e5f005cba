// The two directories that the game knows: its assets, which it reads, and the one it may write to.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Why a file gave no bytes.
enum class ReadFault { None, Absent, TooLarge, Unreadable };

struct FileRead {
    std::optional<std::string> bytes;
    ReadFault fault = ReadFault::None;
    std::error_code error;  // what the system said, when it is Unreadable
};

struct Files {
    std::filesystem::path assets;
    std::filesystem::path writable;

    // Both give nothing, after one log line, for an asset that is not there. Only a relative name that
    // stays inside the assets directory names an asset.
    std::optional<std::filesystem::path> findAsset(const std::string& name) const;
    std::optional<std::string> readAsset(const std::string& name) const;

    // Replaces a file of the writable directory all at once, so that a kill or a full disk leaves the old
    // one whole, and other processes that save the same file at the same time each leave a whole one. False,
    // when the old one stays, after a log line that says why the first time in a run that the file can't be
    // saved.
    bool save(const std::string& name, std::string_view bytes) const;

    // Saves what `change` makes of the file as it stands now, with the writable directory locked against
    // the same from other processes, so that none of them saves over a change that another has just made.
    // Nothing from `change` saves nothing, and gives false.
    using Change = std::function<std::optional<std::string>(const FileRead& now)>;
    bool update(const std::string& name, const Change& change) const;

    // The drafts that saves killed on their way left behind, of every file of the writable directory.
    void removeLeftDrafts() const;
};

// Reads at most the ceiling that the file's kind (its extension) allows, and calls a larger file too large
// rather than trust the size that it claims.
FileRead tryReadFile(const std::filesystem::path& file);
std::size_t sizeCeiling(const std::filesystem::path& file);
inline std::optional<std::string> readFile(const std::filesystem::path& file) {
    return tryReadFile(file).bytes;
}

}  // namespace engine
