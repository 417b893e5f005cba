#include "engine/services/Settings.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

#include "engine/services/Services.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.xml";

}  // namespace

Settings::Values Settings::load() {
    const auto file = files().writable / kFileName;
    const FileRead read = tryReadFile(file);
    if (read.fault == ReadFault::Unreadable) {
        // Empty settings saved over it would lose every stored choice to what may be a passing fault.
        logError("cannot read settings in %s (%s): using the defaults, and saving none this run",
                 file.c_str(), read.error.message().c_str());
        keepFile_ = true;
    }
    if (read.fault == ReadFault::TooLarge)
        logError("damaged settings in %s, larger than %zu bytes: using the defaults", file.c_str(),
                 sizeCeiling(file));
    if (!read.bytes) return {};
    auto values = Settings::parse(*read.bytes);
    if (!values) logError("damaged settings in %s: using the defaults", file.c_str());
    return values.value_or(Settings::Values{});
}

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
    if (!unsaved_ || keepFile_) return;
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
