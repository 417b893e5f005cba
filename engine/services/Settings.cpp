#include "engine/services/Settings.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

#include "engine/services/Services.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.xml";

Settings::Values load() {
    const auto file = files().writable / kFileName;
    const auto text = readFile(file);
    if (!text) return {};
    auto values = Settings::parse(*text);
    if (!values) logError("damaged settings in %s: using the defaults", file.c_str());
    return values.value_or(Settings::Values{});
}

}  // namespace

std::optional<Settings::Values> Settings::parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.child("settings")) return std::nullopt;
    Values values;
    for (const pugi::xml_node setting : document.child("settings").children("setting")) {
        const std::string_view digits = setting.attribute("value").value();
        const char* end = digits.data() + digits.size();
        const auto read = std::from_chars(digits.data(), end, values[setting.attribute("key").value()]);
        if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    }
    return values;
}

Settings::Values& Settings::values() {
    if (!values_) values_ = load();
    return *values_;
}

void Settings::setInt(const std::string& key, int value) {
    values()[key] = value;
    unsaved_ = true;
}

void Settings::flush() {
    if (!unsaved_) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values()) {
        pugi::xml_node setting = root.append_child("setting");
        setting.append_attribute("key") = key.c_str();
        setting.append_attribute("value") = value;
    }
    std::ostringstream text;
    document.save(text, "  ");
    unsaved_ = !files().save(kFileName, text.str());
}

}  // namespace engine
