/*
 * Emits, ages and draws particles by a recipe. Each update ages the living, emits those owed,
 * removes the dead, and switches updating off once emission is over and no particle is left.
 * Random values are fixed at birth, and draw computes the path from the age, so the frame rate
 * doesn't bend it. Without a recipe or texture, updating stays off.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneHost.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 500;
constexpr float kFadingShareOfLife = 0.3f;

float randomShare() {
    constexpr int kSteps = 1 << 16;
    return static_cast<float>(randomBelow(kSteps)) / kSteps;
}

float pick(ParticleRecipe::Range range) { return std::lerp(range.low, range.high, randomShare()); }

std::optional<ParticleRecipe> loadRecipe(const std::string& name) {
    const auto description = PropertyList::load(name);
    if (!description) return std::nullopt;
    auto recipe = ParticleRecipe::from(*description);
    if (!recipe) reportDamagedAsset(name);
    return recipe;
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& description) {
    const auto recipe = loadRecipe(description);
    if (!recipe) return;
    recipe_ = *recipe;
    texture_ = sceneHost().textures().load(recipe_.picture);
    owed_ = randomShare();  // so that slow emitters side by side don't drip in step
    setUpdating(texture_ != nullptr);
}

void ParticleSystem::update(double seconds) {
    for (Particle& particle : particles_) particle.age += static_cast<float>(seconds);

    // Tested before age_ moves on, so the frame that crosses the duration still earns in full.
    const bool emitting = recipe_.duration <= 0 || age_ < recipe_.duration;
    age_ += seconds;
    // At rate 30 and 60 frames a second, each frame earns 0.5, so every second frame emits one.
    if (emitting) owed_ += recipe_.rate * seconds;
    for (; owed_ >= 1; owed_ -= 1) emit();

    // Also removes particles born with a life of 0, so draw never divides by zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    setUpdating(emitting || !particles_.empty());
}

void ParticleSystem::emit() {
    // A birth over the limit is lost, not postponed, since update counts it as paid.
    if (particles_.size() == kMostParticles) return;
    const float angle = radians(pick(recipe_.angle));
    particles_.push_back({
        .emitterAtBirth = position(),
        .birthplace = {pick(recipe_.x), pick(recipe_.y)},
        .velocity = Point{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
        .size = pick(recipe_.size),
        .spin = pick(recipe_.spin),
        .life = pick(recipe_.life),
        .color = recipe_.colors[randomBelow(static_cast<int>(recipe_.colors.size()))],
    });
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) {
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float spent = age / particle.life;
        Point centre =
            particle.birthplace + particle.velocity * age - Point{0, recipe_.gravity * age * age / 2};
        // toTarget follows the emitter, so its move since birth is taken back: born at (10, 0)
        // with the emitter now at (30, 0), the particle shifts by (-20, 0).
        if (recipe_.trails) centre = centre + (particle.emitterAtBirth - position());

        const float turn = radians(particle.spin * age);
        // Size 10 with growth 0.5 is 7.5 at half of life.
        const Point across =
            Point{std::cos(turn), std::sin(turn)} * (particle.size * std::lerp(1.0f, recipe_.growth, spent));
        // Falls below 1 only in the last 30% of life: at 85% it is 0.15 / 0.3 = 0.5.
        const Color tint = particle.color.withAlpha(Color::channel((1 - spent) / kFadingShareOfLife));
        renderer.draw(texture_, kBlendOver, toTarget * Transform{across, {-across.y, across.x}, centre},
                      quadOver(Rect::around({}, {1, 1}), tint));
    }
}

}  // namespace engine
