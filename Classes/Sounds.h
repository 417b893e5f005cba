// The clips and volumes that several screens use.
#pragma once

#include "engine/services/Services.h"

constexpr float kMusicVolume = 0.2f;

inline void playButtonSound() { engine::audio().playEffect("other button.mp3"); }
inline void playTapSound() { engine::audio().playEffect("tap button.mp3"); }
