// The ways in which a file goes bad.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

inline std::string truncated(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// Leaves the start alone, so that a reader gets past its first checks.
inline std::string garbled(std::string bytes) {
    std::minstd_rand random;
    for (std::size_t index = bytes.size() / 4; index < bytes.size(); index += 3) {
        bytes[index] = static_cast<char>(random());
    }
    return bytes;
}

inline std::string emptied(std::string /*bytes*/) { return {}; }

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// While it lives no file grows past `room` bytes, and the write that tries calls `onOverflow`.
class FullDisk {
public:
    explicit FullDisk(void (*onOverflow)(int), rlim_t room = 20)
        : handlerBefore_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &limitBefore_);
        const rlimit limit{room, limitBefore_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limitBefore_);
        std::signal(SIGXFSZ, handlerBefore_);
    }

private:
    void (*handlerBefore_)(int);
    rlimit limitBefore_{};
};
