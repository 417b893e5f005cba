// Music and sound effects by their asset names. Without a device the game plays in silence.
#pragma once

#include <memory>
#include <string>

#include "engine/services/Seams.h"

namespace engine {

class Audio {
public:
    Audio() = default;
    explicit Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    // Loops, in place of any earlier music.
    void playMusic(const std::string& name);
    void resumeMusic();

    // Plays the clip once. Returns the id to stop it by, or 0 when the clip is missing.
    unsigned playEffect(const std::string& name);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);

    // Volumes are held to 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<AudioDevice> device_;
    unsigned lastId_ = 0;
};

}  // namespace engine
