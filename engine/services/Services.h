// Where the engine and the game find sound, files, settings, the log, chance and the platform side.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Seams.h"
#include "engine/services/Settings.h"

namespace engine {

// Filled in by whoever hosts the engine, before the director starts.
struct Services {
    std::unique_ptr<Log> log;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Typesetter> typesetter;
    std::unique_ptr<PlatformCalls> platform;
    Audio audio;
    Files files;
    Settings settings;
    std::set<std::string> reportedAssets = {};
    std::set<std::string> reportedSaves = {};  // files that could not be saved, said once a run
};

Services& services();
inline Audio& audio() { return services().audio; }
inline Files& files() { return services().files; }
inline Settings& settings() { return services().settings; }

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
// For a broken expectation that the game can live with: logs it and carries on. Returns `holds`.
bool expect(bool holds, const char* message, const char* sourceFile);
// One line for each asset, however often the game asks for it.
void reportMissingAsset(const std::string& name);
void reportDamagedAsset(const std::string& name);

// From 0 to `bound` - 1.
inline int randomBelow(int bound) { return static_cast<int>(services().random->next() % bound); }

// The engine's own classes on the platform side.
constexpr const char* kEngineActivity = "com/quillory/engine/EngineActivity";
constexpr const char* kEngineSurfaceView = "com/quillory/engine/EngineSurfaceView";

void showMessageBox(const std::string& title, const std::string& text);
// Two letters, such as "en"; empty when the platform side doesn't tell.
std::string deviceLanguageCode();

}  // namespace engine
