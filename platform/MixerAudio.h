// Music and effects through SDL2_mixer.
#pragma once

#include <memory>

#include "engine/services/Seams.h"

namespace platform {

// Opens the sound card when the first clip is played, which keeps that wait out of the start. Without a
// sound card it logs one line and stays silent.
std::unique_ptr<engine::AudioDevice> makeMixerAudio();

}  // namespace platform
