#include "engine/services/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

#include "engine/core/Image.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kMegabyte = 1024 * kKilobyte;

// Rows of four bytes a pixel and a filter byte, stored without any compression, and room for the chunks
// around them: no whole PNG that a texture takes is larger.
constexpr std::size_t kLargestPicture =
    kLongestImageSide * (1 + 4 * std::size_t{kLongestImageSide}) + kMegabyte;

struct Ceiling {
    std::string_view extension;
    std::size_t bytes;
};

// A settings file holds a few numbers, a property list the texts of a few screens or one particle recipe,
// and a clip lasts less than a minute.
constexpr Ceiling kCeilings[] = {
    {".xml", 64 * kKilobyte}, {".plist", kMegabyte}, {".png", kLargestPicture}, {".mp3", 8 * kMegabyte}};
constexpr std::size_t kOtherCeiling = kLargestPicture;

constexpr std::size_t kReadStep = 64 * kKilobyte;
constexpr std::string_view kDraftEnding = ".draft";
constexpr int kDraftTries = 100;

// Closes the file with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

std::error_code lastError() { return {errno, std::generic_category()}; }

FileRead fault(ReadFault why, std::error_code error = {}) { return {std::nullopt, why, error}; }

FileRead failedRead(int code) {
    // A path through a file in place of a directory can't name a file either.
    if (code == ENOENT || code == ENOTDIR) return fault(ReadFault::Absent);
    return fault(ReadFault::Unreadable, std::error_code(code, std::generic_category()));
}

bool isPlainName(const fs::path& name) {
    if (name.empty() || name.has_root_path()) return false;
    return std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

bool isDraftOf(const std::string& name, const fs::path& file) {
    const std::string other = file.filename();
    return other.starts_with(name + '.') && other.ends_with(kDraftEnding);
}

// Each save writes a draft that is its own and stays locked until it is renamed, so that a draft that
// nobody holds is one that a killed process left behind.
void removeLeftDrafts(const fs::path& directory, const std::string& name) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!isDraftOf(name, entry->path())) continue;
        const Descriptor draft(open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        std::error_code ignored;
        if (draft && flock(draft.get(), LOCK_EX | LOCK_NB) == 0) fs::remove(entry->path(), ignored);
    }
}

// As unique as mkstemp makes it, with the permissions of any other file that the game writes.
Descriptor makeDraft(const fs::path& directory, const std::string& name, fs::path& draft,
                     std::error_code& error) {
    std::random_device entropy;
    for (int attempt = 0; attempt < kDraftTries; ++attempt) {
        draft = directory / formatted("%s.%08x%s", name.c_str(), entropy(), kDraftEnding.data());
        Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file && errno == EEXIST) continue;
        if (!file) break;
        // Another save may have found it unlocked, taken it for a left one and removed it before the lock.
        struct stat status {};
        flock(file.get(), LOCK_EX);
        if (fstat(file.get(), &status) == 0 && status.st_nlink > 0) return file;
    }
    error = errno == 0 ? std::make_error_code(std::errc::file_exists) : lastError();
    draft.clear();  // whatever stands there now is not this save's
    return Descriptor(-1);
}

// Onto the disk itself: after a power cut, a renamed file that was only in the cache would be empty.
std::error_code writeThrough(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file) == 0 ? std::error_code() : lastError();
}

// The rename itself lives in the directory, which a power cut may otherwise take back.
std::error_code flushDirectory(const fs::path& directory) {
    const Descriptor folder(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder && fsync(folder.get()) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::size_t sizeCeiling(const fs::path& file) {
    const auto* found = std::ranges::find(kCeilings, file.extension().native(), &Ceiling::extension);
    return found == std::end(kCeilings) ? kOtherCeiling : found->bytes;
}

FileRead tryReadFile(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) return failedRead(errno);
    if (S_ISDIR(status.st_mode)) return failedRead(EISDIR);

    // A file that claims more than its ceiling is damaged, and so is one that grows past it while it is read.
    const std::size_t ceiling = sizeCeiling(path);
    if (std::cmp_greater(status.st_size, ceiling)) return fault(ReadFault::TooLarge);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
    while (bytes.size() <= ceiling) {
        const std::size_t before = bytes.size();
        bytes.resize(before + std::min(kReadStep, ceiling + 1 - before));
        const ssize_t read = ::read(file.get(), bytes.data() + before, bytes.size() - before);
        bytes.resize(before + static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        if (read < 0 && errno != EINTR) return failedRead(errno);
        if (read == 0) return {std::move(bytes), ReadFault::None, {}};
    }
    return fault(ReadFault::TooLarge);
}

std::optional<fs::path> Files::findAsset(const std::string& name) const {
    std::error_code error;
    if (isPlainName(name) && fs::is_regular_file(assets / name, error)) return assets / name;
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
    fs::path draft;
    std::error_code error;
    fs::create_directories(writable, error);
    if (!error) removeLeftDrafts(writable, name);
    const Descriptor written = error ? Descriptor(-1) : makeDraft(writable, name, draft, error);
    if (!error) error = writeThrough(written.get(), bytes);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        logError("cannot save %s: %s", file.c_str(), error.message().c_str());
        if (!draft.empty()) fs::remove(draft, error);
        return false;
    }
    if (const auto unflushed = flushDirectory(writable))
        logError("saved %s, but a power cut may yet undo it: %s", file.c_str(), unflushed.message().c_str());
    return true;
}

}  // namespace engine
