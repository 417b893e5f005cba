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

// What the system has no error number for.
class NotAFile : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int /*code*/) const override { return "not a regular file"; }
};

std::error_code notAFile() {
    static const NotAFile category;
    return {1, category};
}

FileRead notARegularFile(const struct stat& status) {
    return S_ISDIR(status.st_mode)
               ? fault(ReadFault::Unreadable, std::make_error_code(std::errc::is_a_directory))
               : fault(ReadFault::Unreadable, notAFile());
}

FileRead failedRead(int code) {
    // A path through a file in place of a directory can't name a file either.
    if (code == ENOENT || code == ENOTDIR) return fault(ReadFault::Absent);
    return fault(ReadFault::Unreadable, std::error_code(code, std::generic_category()));
}

bool isPlainName(const fs::path& name) {
    if (name.empty() || name.has_root_path()) return false;
    return std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

// A draft of `name`, or of any file when `name` is empty.
bool isDraftOf(const std::string& name, const fs::path& file) {
    const std::string other = file.filename();
    return other.ends_with(kDraftEnding) && (name.empty() || other.starts_with(name + '.'));
}

// Each save writes a draft that is its own and stays locked until it is renamed, so that a draft that
// nobody holds is one that a killed process left behind.
void removeDrafts(const fs::path& directory, const std::string& name) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!isDraftOf(name, entry->path())) continue;
        const Descriptor draft(open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat status {};
        std::error_code ignored;
        if (draft && fstat(draft.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            flock(draft.get(), LOCK_EX | LOCK_NB) == 0)
            fs::remove(entry->path(), ignored);
    }
}

int waitForLock(int file) {
    int locked = 0;
    do {
        locked = flock(file, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    return locked;
}

// As unique as mkstemp makes it, with the permissions of any other file that the game writes.
Descriptor makeDraft(const fs::path& directory, const std::string& name, fs::path& draft,
                     std::error_code& error) {
    std::random_device entropy;
    error = std::make_error_code(std::errc::file_exists);
    for (int attempt = 0; attempt < kDraftTries; ++attempt) {
        draft = directory / formatted("%s.%08x%s", name.c_str(), entropy(), kDraftEnding.data());
        Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file && errno == EEXIST) continue;
        if (!file) {
            error = lastError();
            break;
        }
        // An unlocked draft is any other save's to remove, so a folder that can't be locked can't be saved
        // in.
        std::error_code ignored;
        if (waitForLock(file.get()) != 0) {
            error = lastError();
            fs::remove(draft, ignored);
            break;
        }
        struct stat status {};
        if (fstat(file.get(), &status) != 0) {
            error = lastError();
            fs::remove(draft, ignored);
            continue;
        }
        // Another save may have found it unlocked, taken it for a left one and removed it before the lock.
        if (status.st_nlink > 0) {
            error.clear();
            return file;
        }
    }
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
    // Opening a pipe, a socket or a device may wait for ever, so only a regular file is opened, and what was
    // opened is looked at again in case another took the name in between; nothing that opens waits.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return failedRead(errno);
    if (!S_ISREG(status.st_mode)) return notARegularFile(status);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file || fstat(file.get(), &status) != 0) return failedRead(errno);
    if (!S_ISREG(status.st_mode)) return notARegularFile(status);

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
    if (!error) removeDrafts(writable, name);
    const Descriptor written = error ? Descriptor(-1) : makeDraft(writable, name, draft, error);
    if (!error) error = writeThrough(written.get(), bytes);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        // A folder that stays read-only would say so at every flush; the next save tries again all the same.
        if (services().reportedSaves.insert(file).second)
            logError("cannot save %s: %s", file.c_str(), error.message().c_str());
        if (!draft.empty()) fs::remove(draft, error);
        return false;
    }
    if (const auto unflushed = flushDirectory(writable))
        logError("saved %s, but a power cut may yet undo it: %s", file.c_str(), unflushed.message().c_str());
    return true;
}

bool Files::update(const std::string& name, const Change& change) const {
    std::error_code error;
    fs::create_directories(writable, error);
    // Held until the save has renamed its draft into place. A folder that can't be locked still gets the
    // change made over the file as it stands now, which loses no more than two saves at the same moment.
    const Descriptor folder(open(writable.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) waitForLock(folder.get());
    const auto bytes = change(tryReadFile(writable / name));
    return bytes && save(name, *bytes);
}

void Files::removeLeftDrafts() const { removeDrafts(writable, ""); }

}  // namespace engine
