// A new, empty directory that goes with this object.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

// Makes the directory on construction and deletes it with all its contents on destruction.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "pibblo-XXXXXX";
        // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make " + name);
        path_ = name;
    }

    // A copy would delete the same directory a second time.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    ~TemporaryDirectory() {
        // Takes the error instead of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
