#include "engine/services/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/services/Services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

// Onto the disk itself: after a power cut, a renamed file that was only in the cache would be empty.
std::error_code writeThrough(const fs::path& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const OpenFile file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

std::optional<fs::path> Files::findAsset(const std::string& name) const {
    fs::path file = assets / name;
    std::error_code error;
    if (fs::is_regular_file(file, error)) return file;
    reportMissingAsset(name);
    return std::nullopt;
}

std::optional<std::string> Files::readAsset(const std::string& name) const {
    const auto file = findAsset(name);
    if (!file) return std::nullopt;
    auto bytes = readFile(*file);
    if (!bytes) reportDamagedAsset(name);
    return bytes;
}

bool Files::save(const std::string& name, std::string_view bytes) const {
    const fs::path file = writable / name;
    const fs::path draft = writable / (name + ".draft");
    std::error_code error;
    fs::create_directories(writable, error);
    if (!error) error = writeThrough(draft, bytes);
    if (!error) fs::rename(draft, file, error);
    if (!error) return true;

    logError("cannot save %s: %s", file.c_str(), error.message().c_str());
    fs::remove(draft, error);
    return false;
}

}  // namespace engine
