/*
 * Stands in for the log, the sound card and the platform side, and notes what they are asked in a
 * `Record`. `installRecorders` puts one recorder of each kind into the services. All three hold a
 * reference to the same `Record`, which the caller owns and has to keep alive for as long as they
 * are installed.
 */
#include "tests/support/Recorders.h"

#include <sstream>

#include "engine/services/Services.h"

using namespace engine;

namespace {

class RecordingLog final : public Log {
public:
    explicit RecordingLog(Record& record) : record_(record) {}

    void write(Level level, std::string_view line) override {
        record_.log.emplace_back(line);
        if (level == Level::Error) record_.errors.emplace_back(line);
    }

private:
    Record& record_;
};

// Keeps the present state of the sound, not its history: an effect enters the map when played and
// leaves it when stopped. One that would have ended by itself stays in.
class RecordingAudio final : public AudioDevice {
public:
    explicit RecordingAudio(Record& record) : record_(record) {}

    void playMusic(const std::filesystem::path& /*file*/) override {}
    void resumeMusic() override {}
    void setMusicVolume(float volume) override { record_.musicVolume = volume; }
    void playEffect(const std::filesystem::path& file, unsigned id) override {
        // The name without its folder, so a test needn't know where the assets lie. Playing under
        // an id already in the map replaces that entry.
        record_.effectsNotStopped[id] = file.filename();
    }
    void stopEffect(unsigned id) override { record_.effectsNotStopped.erase(id); }
    void stopAllEffects() override { record_.effectsNotStopped.clear(); }
    void setEffectsPaused(bool paused) override { record_.effectsPaused = paused; }
    void setEffectsVolume(float volume) override { record_.effectsVolume = volume; }

private:
    Record& record_;
};

class RecordingPlatform final : public PlatformCalls {
public:
    explicit RecordingPlatform(Record& record) : record_(record) {}

    bool call(const Method& method, std::initializer_list<Argument> arguments) override {
        std::ostringstream line;
        line << method.name;
        for (const Argument& argument : arguments)
            std::visit([&](const auto& value) { line << ' ' << value; }, argument);
        record_.platformCalls.push_back(line.str());
        return true;
    }

    // Notes the name of the call alone; the getter leaves no trace in the record.
    void callOnInstance(const Method& /*getter*/, const char* name) override {
        record_.platformCalls.emplace_back(name);
    }
    // Gives the same answer whichever method is asked, and the question itself isn't recorded.
    std::optional<std::string> callForText(const Method& /*method*/) override {
        return record_.deviceLanguage;
    }

private:
    Record& record_;
};

}  // namespace

void installRecorders(Record& record) {
    services().log = std::make_unique<RecordingLog>(record);
    services().audio = Audio(std::make_unique<RecordingAudio>(record));
    services().platform = std::make_unique<RecordingPlatform>(record);
}
