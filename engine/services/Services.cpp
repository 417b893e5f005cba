/*
 * Holds the one set of services and the helpers that log, format and call the platform side
 * through it. The log and platform pointers are used unchecked, so they must be filled in before
 * anything here logs or calls out.
 */
#include "engine/services/Services.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string formattedList(const char* format, va_list arguments) {
    char* characters = nullptr;
    if (vasprintf(&characters, format, arguments) < 0) throw std::bad_alloc();
    // vasprintf() allocates with malloc, so free() must release it, even if building the string
    // throws.
    const std::unique_ptr<char, void (*)(void*)> owned(characters, std::free);
    return characters;
}

void reportAsset(const char* fault, const std::string& name) {
    // Missing and damaged assets share one set, so a name reported as one is not reported again as
    // the other. `second` is true only on the first insertion.
    if (services().reportedAssets.insert(name).second) logError("%s asset %s", fault, name.c_str());
}

}  // namespace

Services& services() {
    // Built on the first call, so it doesn't depend on the order in which other files' statics are
    // set up.
    static Services theServices;
    return theServices;
}

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formattedList(format, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    services().log->write(Log::Level::Info, formattedList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    services().log->write(Log::Level::Error, formattedList(format, arguments));
    va_end(arguments);
}

bool expect(bool holds, const char* message, const char* sourceFile) {
    if (!holds) logError("%s: %s", sourceFile, message);
    return holds;
}

void reportMissingAsset(const std::string& name) { reportAsset("missing", name); }
void reportDamagedAsset(const std::string& name) { reportAsset("damaged", name); }

void showMessageBox(const std::string& title, const std::string& text) {
    // The descriptor must match the arguments: two strings in, nothing back.
    services().platform->call({kEngineActivity, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
                              {title, text});
}

std::string deviceLanguageCode() {
    return services()
        .platform->callForText({kEngineActivity, "deviceLanguage", "()Ljava/lang/String;"})
        .value_or("");
}

}  // namespace engine
