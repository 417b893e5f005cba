#include "platform/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/services/Services.h"
#include "platform/Mp3.h"
#include "platform/Owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The clips' own format, so that loading one converts nothing.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 1;
constexpr int kBufferSamples = 2048;

constexpr int kEffectChannels = 16;
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kLoopForever = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

// While it lives, what is written to the standard error goes to a file of its own in memory.
class SetAside {
public:
    SetAside() : kept_(memfd_create("decoder complaints", MFD_CLOEXEC)) {
        std::fflush(stderr);
        if (kept_ >= 0) standardError_ = dup(STDERR_FILENO);
        if (standardError_ >= 0) dup2(kept_, STDERR_FILENO);
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;
    ~SetAside() {
        restore();
        if (kept_ >= 0) close(kept_);
    }

    // Ends it, and tells whether anything was written.
    bool anything() {
        restore();
        struct stat status {};
        return kept_ >= 0 && fstat(kept_, &status) == 0 && status.st_size > 0;
    }

private:
    void restore() {
        if (standardError_ < 0) return;
        std::fflush(stderr);
        dup2(standardError_, STDERR_FILENO);
        close(standardError_);
        standardError_ = -1;
    }

    int kept_;
    int standardError_ = -1;
};

// The clip's sound, when the file is a whole MP3 that the decoder takes without a complaint. Its
// complaints come a line for each bad frame, and for music on every loop, so a clip is decoded once with
// them set aside, and one that draws any is damaged.
Chunk decodeWhole(const fs::path& file) {
    const std::string bytes = engine::readFile(file).value_or("");
    if (!isWholeMp3(bytes)) return nullptr;
    SetAside complaints;
    Chunk sound(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return complaints.anything() ? nullptr : std::move(sound);
}

class MixerAudio final : public engine::AudioDevice {
public:
    ~MixerAudio() override {
        if (state_ != State::Open) return;
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const fs::path& file) override {
        if (!open()) return;
        music_.reset(isWholeMusic(file) ? Mix_LoadMUS(file.c_str()) : nullptr);
        if (!music_ || Mix_PlayMusic(music_.get(), kLoopForever) != 0)
            engine::reportDamagedAsset(file.filename());
    }

    void resumeMusic() override {
        if (state_ == State::Open) Mix_ResumeMusic();
    }

    void setMusicVolume(float volume) override {
        musicVolume_ = volume;
        applyVolumes();
    }

    void playEffect(const fs::path& file, unsigned id) override {
        Mix_Chunk* effect = open() ? load(file) : nullptr;
        const int channel = effect ? Mix_PlayChannel(kAnyFreeChannel, effect, 0) : -1;
        if (channel >= 0) idOnChannel_[channel] = id;
    }

    void stopEffect(unsigned id) override {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            if (idOnChannel_[channel] == id) Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override {
        if (state_ == State::Open) Mix_HaltChannel(kEveryChannel);
    }

    void setEffectsPaused(bool paused) override {
        if (state_ == State::Open) (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
    }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = volume;
        applyVolumes();
    }

private:
    enum class State { Untried, Open, Unavailable };

    bool open() {
        if (state_ != State::Untried) return state_ == State::Open;
        // The library may be a guest in another program, whose signals are its own.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) !=
            0) {
            engine::logError("no sound device, playing in silence: %s", Mix_GetError());
            state_ = State::Unavailable;
            return false;
        }
        state_ = State::Open;
        Mix_AllocateChannels(kEffectChannels);
        applyVolumes();
        return true;
    }

    void applyVolumes() const {
        if (state_ != State::Open) return;
        Mix_VolumeMusic(mixerVolume(musicVolume_));
        Mix_Volume(kEveryChannel, mixerVolume(effectsVolume_));
    }

    Mix_Chunk* load(const fs::path& file) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) entry->second = decodeWhole(file);
        if (!entry->second) engine::reportDamagedAsset(file.filename());
        return entry->second.get();
    }

    bool isWholeMusic(const fs::path& file) {
        const auto [entry, isNew] = wholeMusic_.try_emplace(file);
        if (isNew) entry->second = decodeWhole(file) != nullptr;
        return entry->second;
    }

    State state_ = State::Untried;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<fs::path, Chunk> effects_;
    std::map<fs::path, bool> wholeMusic_;  // by the decoder's verdict
    std::array<unsigned, kEffectChannels> idOnChannel_{};
};

}  // namespace

std::unique_ptr<engine::AudioDevice> makeMixerAudio() { return std::make_unique<MixerAudio>(); }

}  // namespace platform
