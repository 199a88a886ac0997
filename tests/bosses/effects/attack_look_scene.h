// One boss in the boss test world, shown through the whole attack-effects pass with a
// particle system to count what it emits: the local player stands where the test puts him
// (beside the boss unless moved), the boss's attack is set directly and each pass runs as the
// creature tick runs it, one fixed step at a time. The pass's sounds go to the idle engine.
#pragma once

#include <cstdint>
#include <functional>

#include "bosses/effects/attack_effects_pass.h"
#include "bosses/effects/boss_effects_scene.h"
#include "world/particle_system.h"

namespace effects_testing {

struct AttackLookScene : EffectsBossScene {
    ParticleSystem particles;

    explicit AttackLookScene(const char* id = "jefe_prueba") : EffectsBossScene(id)
    {
        creatures.particles = &particles;
        PlaceLocalPlayer({0.5f, kFloor, 4.5f});
    }

    void Pass(float dt = kStep) { game::UpdateAttackEffects(creatures, dt, world, species); }

    // Passes with the attack clock moved on by dt before each, as the boss script moves it.
    void RunAttack(std::int32_t passes, float dt = kStep)
    {
        for (std::int32_t i = 0; i < passes; ++i) {
            Boss().attackElapsed += dt;
            Pass(dt);
        }
    }

    // The particles emitted so far that the predicate picks.
    std::size_t CountParticles(const std::function<bool(const Particle&)>& pick) const
    {
        std::size_t n = 0;
        for (const Particle& p : particles.particles) n += pick(p) ? 1 : 0;
        return n;
    }
    std::size_t CountParticlesOf(BlockId colour) const
    {
        return CountParticles([colour](const Particle& p) { return p.block == colour; });
    }
};

}  // namespace effects_testing
