/*
 * Holds integer settings in memory and stores them as XML. The first access through values() reads
 * the file, and each set goes into that map and into a second one of unsaved changes. flush()
 * passes merged() to the file service's update(), where the unsaved changes are laid over what the
 * file then holds and turned into the text to write. Once a read has failed as unreadable, flush()
 * writes nothing more for the life of the object.
 */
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
    if (read.fault == ReadFault::Unreadable) cannotRead(file, read.error);
    if (read.fault == ReadFault::TooLarge)
        logError("damaged settings in %s, larger than %zu bytes: using the defaults", file.c_str(),
                 sizeCeiling(file));
    // Without bytes the store starts empty, and every getInt() reads 0.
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
        // The number is parsed straight into the map entry that the key creates, so a repeated key
        // ends with its last value.
        const auto read = std::from_chars(digits.data(), end, values[setting.attribute("key").value()]);
        // One bad value refuses the whole text. "12x" stops at the x, short of the end, and a
        // missing value attribute reads as empty text, which is no number.
        if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    }
    return values;
}

void Settings::cannotRead(const std::filesystem::path& file, const std::error_code& error) {
    // Empty settings saved over it would lose every stored choice to what may be a passing fault.
    logError("cannot read settings in %s (%s): using the defaults, and saving none this run", file.c_str(),
             error.message().c_str());
    keepFile_ = true;
}

Settings::Values& Settings::values() {
    if (!values_) values_ = load();
    return *values_;
}

void Settings::setInt(const std::string& key, int value) {
    values()[key] = value;
    unsaved_[key] = value;
}

// What the file holds now, read under the folder's lock, with this game's changes over it. A damaged file
// gives way to what this game holds, as it did when it was first read.
std::optional<std::string> Settings::merged(const FileRead& now) {
    if (now.fault == ReadFault::Unreadable) {
        cannotRead(files().writable / kFileName, now.error);
        return std::nullopt;
    }
    // Taking the file's values first lets changes made by others show up here too. If the file
    // holds a=1 and b=2 and this game set b=3, the result is a=1 and b=3.
    if (auto current = now.bytes ? Settings::parse(*now.bytes) : std::nullopt) values_ = std::move(*current);
    for (const auto& [key, value] : unsaved_) values()[key] = value;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values()) {
        pugi::xml_node setting = root.append_child("setting");
        setting.append_attribute("key") = key.c_str();
        setting.append_attribute("value") = value;
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void Settings::flush() {
    if (unsaved_.empty() || keepFile_) return;
    // The changes are forgotten only once update() reports success; otherwise they stay for a
    // later flush().
    if (files().update(kFileName, [this](const FileRead& now) { return merged(now); })) unsaved_.clear();
}

}  // namespace engine
