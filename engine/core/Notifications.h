// Named announcements, for whoever wants to hear of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

constexpr std::string_view kCameToForeground = "event_come_to_foreground";
constexpr std::string_view kCameToBackground = "event_come_to_background";

// There is no way to stop observing, so whatever an observer captures must live as long as this
// object.
class Notifications {
public:
    void observe(std::string_view name, std::function<void()> observer) {
        observers_.emplace_back(name, std::move(observer));
    }

    void post(std::string_view name) const {
        // Observers run in the order they registered. None may call observe from here, as growing
        // the vector would invalidate this loop.
        for (const auto& [observed, observer] : observers_) {
            if (observed == name) observer();
        }
    }

private:
    std::vector<std::pair<std::string, std::function<void()>>> observers_;
};

}  // namespace engine
