#include "platform/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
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

bool isWhole(const fs::path& file) { return isWholeMp3(engine::readFile(file).value_or("")); }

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
        music_.reset(isWhole(file) ? Mix_LoadMUS(file.c_str()) : nullptr);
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
        if (isNew && isWhole(file)) entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) engine::reportDamagedAsset(file.filename());
        return entry->second.get();
    }

    State state_ = State::Untried;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<fs::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<unsigned, kEffectChannels> idOnChannel_{};
};

}  // namespace

std::unique_ptr<engine::AudioDevice> makeMixerAudio() { return std::make_unique<MixerAudio>(); }

}  // namespace platform
