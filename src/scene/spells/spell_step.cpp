/*
 * Advances the live spell effects by dt seconds, all inside one shared SpellEffectSystem.
 * UpdateParticles first publishes the hits queued since the last step, then runs projectiles, fire
 * whirls and zones, and ages the short-lived records around and after them. The order matters:
 * whirls and zones emit particles that the later particle pass moves in the same step, and whirl
 * debris is trimmed against whirl ages that have already advanced. The next call overwrites hits
 * and blasts, so they have to be read between calls.
 */
#include "scene/spells/spell_step.h"

#include <array>
#include <chrono>
#include <cmath>

#include "core/vector_math.h"
#include "scene/spells/spell_lists.h"
#include "scene/spells/spell_projectiles.h"
#include "scene/spells/spell_zones.h"

namespace {

constexpr float kWhirlFadeIn = 0.35f;
constexpr float kWhirlFadeOut = 0.7f;
constexpr float kWhirlSpeed = 2.2f;
constexpr float kWhirlGroundProbeSeconds = 0.1f;
constexpr int kWhirlGroundProbeUp = 6;
constexpr float kGroundMarkLingerSeconds = 0.4f;
constexpr float kGraveHandSeconds = 1.1f;

void StepFireWhirl(SpellEffectSystem& system, std::size_t index, float dt, const World* world,
                   game::HitTargets* creatures)
{
    FireWhirl& whirl = system.fireWhirls[index];
    whirl.age += dt;
    if (whirl.age >= whirl.duration) {
        // An id of 0 marks the slot as free. The slot stays in the list, because debris refers to
        // its whirl by index.
        whirl.id = 0;
        return;
    }
    const float f = FadeInOut(whirl.age, whirl.duration, kWhirlFadeIn, kWhirlFadeOut);
    whirl.groundTimer -= dt;
    float target = whirl.position.y;
    if (whirl.groundTimer <= 0.0f) {
        whirl.groundTimer = kWhirlGroundProbeSeconds;
        target = SurfaceHeightBelow(world, whirl.position, kWhirlGroundProbeUp);
    }
    whirl.position.x += whirl.drift.x * kWhirlSpeed * dt;
    whirl.position.z += whirl.drift.z * kWhirlSpeed * dt;
    whirl.position.y += (target - whirl.position.y) * (1.0f - std::exp(-6.0f * dt));

    // The debt carries fractions of a particle into the next step. At power 1 and full fade the
    // rate is 780 a second, so a step of 1/60 s owes 13.
    whirl.emitDebt += (whirl.power * 520.0f + 260.0f) * dt * f;
    const float powerFactor = 0.8f + 0.4f * whirl.power;
    while (whirl.emitDebt >= 1.0f) {
        if (system.whirlParticles.size() >= kWhirlParticleCap) {
            // At the cap the debt is cut to one, so a long wait does not end in a burst once there
            // is room again.
            if (whirl.emitDebt > 1.0f) whirl.emitDebt = 1.0f;
            break;
        }
        whirl.emitDebt -= 1.0f;
        WhirlParticle particle;
        particle.slot = static_cast<std::uint16_t>(index);
        particle.angle = system.NextRandom() * kTwoPi;
        particle.height = system.NextRandom() * 0.4f;
        particle.radiusFactor = system.Range(0.55f, 1.15f);
        particle.angularSpeed = system.Range(4.5f, 7.5f);
        particle.riseSpeed = system.Range(2.2f, 3.6f) * powerFactor;
        particle.size = system.Range(0.12f, 0.26f) * powerFactor;
        particle.drift = system.Range(-0.12f, 0.12f);
        system.whirlParticles.push_back(particle);
    }

    const Vector3 at = whirl.position;
    // Adding a random draw before truncating rounds by chance and needs no stored debt: at 1/60 s
    // and full fade 1.5 flames are owed, which gives 1 or 2 about equally often.
    const int flames = static_cast<int>(system.NextRandom() + 90.0f * dt * f);
    for (int i = 0; i < flames; ++i) {
        const float a = system.NextRandom() * kTwoPi;
        const float r = system.Range(0.6f, 1.2f) * f * whirl.radius;
        const float h = system.NextRandom();
        const float c = std::cos(a);
        const float s = std::sin(a);
        // Size and life are drawn into locals first, because C++ leaves the evaluation order of
        // function arguments open and both draws come from the same random source.
        const float size = system.Range(0.12f, 0.22f);
        const float life = system.Range(0.3f, 0.6f);
        // The velocity is 1.5 outward along (c, s) plus 3 along the tangent (-s, c), the way the
        // debris angles grow; at angle 0 that is 1.5 in x and 3 in z.
        system.EmitParticle({at.x + r * c, at.y + 0.1f, at.z + r * s},
                            {1.5f * c - 3.0f * s, 2.0f * h + 1.0f, 1.5f * s + 3.0f * c}, life, size, kMotionGlow,
                            kFireElement);
        if (system.NextRandom() < 0.35f) {
            const float puffSize = system.Range(0.3f, 0.55f);
            const float puffLife = system.Range(1.5f, 2.5f);
            system.EmitParticle({at.x + 1.2f * whirl.radius * c, at.y + f * whirl.height, at.z + 1.2f * whirl.radius * s},
                                {1.2f * c, 1.4f, 1.2f * s}, puffLife, puffSize, kMotionPuff, kFireElement);
        }
        if (system.NextRandom() < 0.25f) {
            const float sparkSize = system.Range(0.05f, 0.09f);
            const float sparkLife = system.Range(1.0f, 1.6f);
            system.EmitParticle({at.x + whirl.radius * c, at.y + 0.8f * f * whirl.height, at.z + whirl.radius * s},
                                {3.0f * c - 6.0f * s, 2.0f, 3.0f * s + 6.0f * c}, sparkLife, sparkSize, kMotionSpark,
                                kFireElement);
        }
    }
    // The strengths are multiplied by dt, so their sum over a second does not depend on the step
    // length. The last two also follow the fade.
    if (creatures != nullptr) {
        creatures->ApplyRadialImpulse({at.x, at.y + 1.0f, at.z}, 1.8f * whirl.radius + 1.0f, -4.0f * dt,
                                      14.0f * dt * f, 11.0f * dt * f);
    }
}

// Changes the velocity first, then moves with the new value. Motions without a case, such as
// kMotionLine, keep a constant velocity; the zone emitters rely on this to bring a particle to a
// chosen point at the end of its life.
void MoveParticle(SpellParticle& particle, float dt)
{
    Vector3& v = particle.velocity;
    switch (particle.motion) {
    case kMotionGlow: {
        v = v * (1.0f - 2.2f * dt);
        const std::uint8_t e = particle.element;
        // Fire rises, ice and lightning sink, other elements drift up gently. Against the damping
        // above, fire levels off near 3.5 / 2.2, about 1.6 units a second.
        v.y += (e == kFireElement ? 3.5f : (e == kIceElement || e == kLightningElement) ? -2.0f : 1.2f) * dt;
        break;
    }
    case kMotionPuff:
        v = v * (1.0f - 1.2f * dt);
        v.y += 0.8f * dt;
        break;
    case kMotionSpark:
        v.y -= 12.0f * dt;
        break;
    default:
        break;
    }
    particle.position = particle.position + v * dt;
}

}  // namespace

void UpdateParticles(SpellEffectSystem& system, float dt, World* world,
                     ParticleSystem* blockParticles, game::HitTargets* creatures)
{
    const auto started = std::chrono::steady_clock::now();
    system.world = world;
    system.blasts.clear();
    // Comes before the dt check, so queued hits are delivered even by a zero step; clearing the
    // queue keeps them from being delivered twice.
    system.hits.assign(system.pendingHits.begin(), system.pendingHits.end());
    system.pendingHits.clear();
    // Written this way round, the test also rejects NaN. The counters and updateMs then keep their
    // previous values.
    if (!(dt > 0.0f)) return;
    system.clock += dt;

    // Runs before the zones, so a shard added by a blizzard further down makes its first move in
    // the next step.
    if (!system.projectiles.empty()) UpdateSpellProjectiles(system, dt, world, blockParticles, creatures);

    for (std::size_t i = 0; i < system.fireWhirls.size(); ++i) {
        if (system.fireWhirls[i].id != 0) StepFireWhirl(system, i, dt, world, creatures);
    }

    SwapRemoveIf(system.groundMarks, [dt](GroundMark& mark) {
        mark.age += dt;
        return mark.age >= mark.duration + kGroundMarkLingerSeconds;
    });
    // The predicates age an entry as well as judge it, so each must run once per entry. Arcs
    // struck by the zone pass below are not aged until the next step.
    SwapRemoveIf(system.arcs, [dt](LightningArc& arc) {
        arc.remaining -= dt;
        return arc.remaining <= 0.0f;
    });

    UpdateSpellZones(system, dt, world, creatures);

    SwapRemoveIf(system.graveHands, [dt](GraveHand& hand) {
        hand.age += dt;
        return hand.age >= kGraveHandSeconds;
    });

    // A whirl's debris rises to its faded height; a freed whirl's debris goes at once.
    std::array<float, kFireWhirlSlots> limits{};
    for (std::size_t i = 0; i < system.fireWhirls.size() && i < kFireWhirlSlots; ++i) {
        const FireWhirl& whirl = system.fireWhirls[i];
        if (whirl.id != 0) limits[i] = FadeInOut(whirl.age, whirl.duration, kWhirlFadeIn, kWhirlFadeOut) * whirl.height;
    }
    SwapRemoveIf(system.whirlParticles, [dt, &limits](WhirlParticle& particle) {
        particle.angle += dt * particle.angularSpeed;
        particle.height += dt * particle.riseSpeed;
        // A slot number outside the array gets the limit 0, which removes the debris at once.
        const float limit = particle.slot < kFireWhirlSlots ? limits[particle.slot] : 0.0f;
        return particle.height >= limit;
    });

    SwapRemoveIf(system.particles, [dt](SpellParticle& particle) {
        particle.life -= dt;
        if (particle.life <= 0.0f) return true;
        MoveParticle(particle, dt);
        return false;
    });

    SwapRemoveIf(system.flashes, [dt](EffectFlash& flash) {
        flash.remaining -= dt;
        return flash.remaining <= 0.0f;
    });

    system.particleCount = static_cast<std::uint32_t>(system.particles.size());
    system.whirlParticleCount = static_cast<std::uint32_t>(system.whirlParticles.size());
    system.projectileCount = static_cast<std::uint32_t>(system.projectiles.size());
    system.activeWhirls = 0;
    for (const FireWhirl& whirl : system.fireWhirls) system.activeWhirls += whirl.id != 0 ? 1u : 0u;
    const auto elapsed = std::chrono::steady_clock::now() - started;
    system.updateMs =
        static_cast<float>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1.0e6f;
}
