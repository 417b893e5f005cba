// A node that emits short-lived pictures, as a description file says. Without its file it emits nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

class ParticleSystem final : public Node {
public:
    // It starts emitting with its first frame.
    explicit ParticleSystem(const std::string& description);

private:
    struct Particle {
        Point emitterAtBirth;
        Point birthplace;
        Point velocity;
        float size;
        float spin;
        float life;
        Color color;
        float age = 0;
    };

    void update(double seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;
    void emit();

    ParticleRecipe recipe_;
    Retained<Texture> texture_;
    std::vector<Particle> particles_;
    double age_ = 0;
    double owed_ = 0;  // particles that the rate has earned and that are not born yet
};

}  // namespace engine
