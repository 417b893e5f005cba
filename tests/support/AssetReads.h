// A folder of the game's assets of its own, which counts how often each file in it is opened: what the
// game reads from the disk, and what it takes from memory instead.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "tools/replay/TemporaryDirectory.h"

class AssetReads {
public:
    explicit AssetReads(const std::filesystem::path& assets) {
        namespace fs = std::filesystem;
        for (const auto& file : fs::directory_iterator(assets)) {
            std::error_code linked;
            fs::create_hard_link(file.path(), folder_.path() / file.path().filename(), linked);
            if (linked) fs::copy(file.path(), folder_.path() / file.path().filename());
        }
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ < 0 || inotify_add_watch(watch_, folder_.path().c_str(), IN_OPEN) < 0)
            throw std::system_error(errno, std::generic_category(), "cannot watch the assets");
    }

    AssetReads(const AssetReads&) = delete;
    AssetReads& operator=(const AssetReads&) = delete;
    ~AssetReads() { close(watch_); }

    const std::filesystem::path& folder() const { return folder_.path(); }

    // Since the last `forget`.
    int of(const std::string& name) {
        takeEvents();
        return opened_[name];
    }
    void forget() {
        takeEvents();
        opened_.clear();
    }

private:
    void takeEvents() {
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        for (ssize_t length; (length = read(watch_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0) ++opened_[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    TemporaryDirectory folder_;
    int watch_ = -1;
    std::map<std::string, int> opened_;
};
