/*
 * Fires one burst with its sound: ResetParticle notes what is wanted, and ResetTimer reads the
 * notes once the delay has run out.
 */
#include "Classes/menus/ParticleSetup.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

constexpr int kBurstZ = 10000;
constexpr int kColourBurstSound = ParticleSetup::kBurstSounds;

}  // namespace

// There is one set of notes, so a call made before the timer fires changes the burst already
// waiting.
void ParticleSetup::ResetParticle(bool completion, Point at, float delay) {
    complete_burst = completion;
    burst_point = at;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    // randomBelow(3) gives 0 to 2, hence particle1 to particle3 for a completion.
    audio().playEffect(
        formatted("particle%d.mp3", complete_burst ? randomBelow(kBurstSounds) + 1 : kColourBurstSound));
    const char* description = complete_burst ? "Complete_Particle.plist" : "Color_Particle.plist";
    ParticleSystem* burst = addChild(make<ParticleSystem>(description), kBurstZ);
    burst->setScale(designScale());
    burst->setPosition(complete_burst ? design({512, 768}) : burst_point);
}
