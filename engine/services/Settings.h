// The key-value store: a few numbers and flags that outlive the process, in the writable directory.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/services/Files.h"

namespace engine {

class Settings {
public:
    using Values = std::map<std::string, int>;

    // Nothing when the text is not a whole settings file.
    static std::optional<Values> parse(std::string_view text);

    // An absent key reads 0, or false.
    bool has(const std::string& key) { return values().contains(key); }
    int getInt(const std::string& key) { return has(key) ? values().at(key) : 0; }
    bool getBool(const std::string& key) { return getInt(key) != 0; }

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
    // Writes what was set since the last write over what the file holds now, so that another game on the
    // same folder keeps its own changes; unless the file could not be read: then what is set lasts for the
    // run only.
    void flush();

private:
    Values& values();
    Values load();
    void cannotRead(const std::filesystem::path& file, const std::error_code& error);
    std::optional<std::string> merged(const FileRead& now);

    std::optional<Values> values_;  // read when first needed
    Values unsaved_;
    bool keepFile_ = false;
};

}  // namespace engine
