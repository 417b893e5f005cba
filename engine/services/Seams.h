// What the engine needs of the machine it runs on. The real backends are in platform/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Image.h"

namespace engine {

class Log {
public:
    enum class Level { Info, Error };

    virtual ~Log() = default;
    virtual void write(Level level, std::string_view line) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;
    // One line of UTF-8, shaped, in white. `size` is in pixels.
    virtual Image set(const std::string& text, const std::string& font, float size) = 0;
};

// Volumes run from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Loops, in place of any earlier music.
    virtual void playMusic(const std::filesystem::path& file) = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::filesystem::path& file, unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// Calls to the platform side's classes. Whatever the platform side lacks is skipped.
class PlatformCalls {
public:
    // A static method, in the terms of the native-call interface.
    struct Method {
        const char* owner;
        const char* name;
        const char* descriptor;
    };
    using Argument = std::variant<bool, int, std::string>;

    virtual ~PlatformCalls() = default;

    // Drops any result. False when the class or the method is missing.
    virtual bool call(const Method& method, std::initializer_list<Argument> arguments) = 0;
    // Calls the method `name`, without arguments or result, on the instance of its owner that `getter`
    // returns.
    virtual void callOnInstance(const Method& getter, const char* name) = 0;
    virtual std::optional<std::string> callForText(const Method& method) = 0;
};

}  // namespace engine
