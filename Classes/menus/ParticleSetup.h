// A transparent layer that fires particle bursts, each with its sound.
#pragma once

#include "Classes/Screen.h"

class ParticleSetup final : public Screen<ParticleSetup> {
public:
    static constexpr int kBurstSounds = 3;  // "particle1.mp3" and on; the colour burst has the last

    void init() { setTouchEnabled(true); }

    // The completion burst falls from the top centre; the colour burst goes off at the point.
    void ResetParticle(bool completion, engine::Point at, float delay);

private:
    void ResetTimer();

    bool complete_burst = false;
    engine::Point burst_point;
};
