/*
 * Turns asset names into files and passes them to the device, if there is one.
 */
#include "engine/services/Audio.h"

#include <algorithm>

#include "engine/services/Services.h"

namespace engine {

void Audio::playMusic(const std::string& name) {
    const auto file = files().findAsset(name);
    // A missing file leaves the music that is playing alone; findAsset() has already logged it.
    if (!file) return;
    logLine("music %s", name.c_str());
    if (device_) device_->playMusic(*file);
}

void Audio::resumeMusic() {
    if (device_) device_->resumeMusic();
}

unsigned Audio::playEffect(const std::string& name) {
    const auto file = files().findAsset(name);
    if (!file) return 0;
    logLine("sound %s", name.c_str());
    // Counted before use, so the first id is 1 and 0 can mean a missing clip. It counts without a
    // device too, so callers see the same ids in silence.
    ++lastId_;
    if (device_) device_->playEffect(*file, lastId_);
    return lastId_;
}

void Audio::stopEffect(unsigned id) {
    if (device_ && id != 0) device_->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (device_) device_->stopAllEffects();
}

void Audio::setEffectsPaused(bool paused) {
    if (device_) device_->setEffectsPaused(paused);
}

void Audio::setMusicVolume(float volume) {
    if (device_) device_->setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}

void Audio::setEffectsVolume(float volume) {
    if (device_) device_->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
