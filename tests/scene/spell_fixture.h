/*
 * Supplies the shared scene for the spell tests: a simple set of creatures, flat stone ground, and
 * helpers that prepare a system and advance it in fixed steps. Prepare comes first, then spells or
 * projectiles are added, and then the step helpers hand the world and the creatures to
 * UpdateParticles. The creatures answer queries from their list and record pushes for the test to
 * read afterwards. World and creatures may each be null.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"
#include "scene/spells/spell_step.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace spell_testing {

constexpr float kStep = 1.0f / 60.0f;

// Creatures as spheres of radius 0.5 at fixed centres, ids 1 and up (id 0 means "none" to the
// spells); removing one makes it unknown. Radial pushes are recorded.
class BallCreatures : public game::HitTargets {
public:
    struct Ball {
        std::int32_t id = 0;
        Vector3 centre;
        // Dead balls stay in the list, because an id is the position plus one and erasing a ball
        // would shift the others.
        bool alive = true;
    };
    struct Push {
        Vector3 centre;
        float radius, push, swirl, lift;
    };
    static constexpr float kBodyRadius = 0.5f;
    std::vector<Ball> balls;
    std::vector<Push> pushes;

    std::int32_t Add(const Vector3& centre)
    {
        const std::int32_t id = static_cast<std::int32_t>(balls.size()) + 1;
        balls.push_back({id, centre, true});
        return id;
    }
    // The id must have come from Add; unlike in GetEntityCentre, nothing checks it here.
    void Kill(std::int32_t id) { balls[static_cast<std::size_t>(id - 1)].alive = false; }

    bool GetEntityCentre(std::int32_t id, Vector3& centre) const override
    {
        if (id < 1 || id > static_cast<std::int32_t>(balls.size())) return false;
        const Ball& ball = balls[static_cast<std::size_t>(id - 1)];
        if (!ball.alive) return false;
        centre = ball.centre;
        return true;
    }
    void CollectEntitiesInRadius(const Vector3& centre, float radius, std::vector<std::int32_t>& ids) const override
    {
        for (const Ball& ball : balls) {
            // Reach is measured to the edge of the body, so a radius of 2 finds centres up to 2.5
            // away. Ids are appended without clearing the list.
            if (ball.alive && (ball.centre - centre).Length() <= radius + kBodyRadius) ids.push_back(ball.id);
        }
    }
    bool RayPickEntity(const Vector3& origin, const Vector3& direction, float length, std::int32_t& id,
                       float& distance) const override
    {
        bool hit = false;
        for (const Ball& ball : balls) {
            if (!ball.alive) continue;
            const Vector3 offset = ball.centre - origin;
            const float along = Dot(offset, direction);
            // With a direction of length 1 this is the squared distance from the centre to the
            // ray: an offset of {0, 0.2, 20} along z gives 400.04 - 400 = 0.04, under the limit of
            // 0.25.
            const float miss = Dot(offset, offset) - along * along;
            if (along < 0.0f || along > length || miss > kBodyRadius * kBodyRadius) continue;
            // hit is tested first because distance belongs to the caller and may be unset until
            // the first hit. On a tie the ball added first stays.
            if (!hit || along < distance) {
                hit = true;
                id = ball.id;
                distance = along;
            }
        }
        return hit;
    }
    void ApplyRadialImpulse(const Vector3& centre, float radius, float push, float swirl, float lift) override
    {
        pushes.push_back({centre, radius, push, swirl, lift});
    }
};

// Stone below y 60 over the columns -2..1 in x and z (blocks -64..63), air above.
inline void AddStoneGround(World& world)
{
    const auto fill = [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        // The top full layer is y 59, so the surface lies at 60.0.
        return y < 60 ? blocks::kStone : blocks::kAir;
    };
    for (std::int32_t cx = -2; cx < 2; ++cx)
        for (std::int32_t cz = -2; cz < 2; ++cz) world_testing::AddColumn(world, cx, cz, fill, 0b11u << kSlotOfYZero);
}

// A system with its lists prepared as a session prepares them (no device).
inline void Prepare(SpellEffectSystem& system, bool remote = false)
{
    CreateParticleGpuResources(system, nullptr);
    system.remote = remote ? 1 : 0;
}

inline void Steps(SpellEffectSystem& system, int count, World* world, game::HitTargets* creatures)
{
    for (int i = 0; i < count; ++i) UpdateParticles(system, kStep, world, nullptr, creatures);
}

// Every hit of the steps, in order.
inline std::vector<SpellHit> StepsCollectingHits(SpellEffectSystem& system, int count, World* world,
                                                 game::HitTargets* creatures)
{
    std::vector<SpellHit> all;
    for (int i = 0; i < count; ++i) {
        UpdateParticles(system, kStep, world, nullptr, creatures);
        // The hits must be copied after each step, as the list holds only those of the latest one.
        all.insert(all.end(), system.hits.begin(), system.hits.end());
    }
    return all;
}

inline int CountMotion(const SpellEffectSystem& system, std::uint8_t motion)
{
    int n = 0;
    for (const SpellParticle& p : system.particles) n += p.motion == motion ? 1 : 0;
    return n;
}

}  // namespace spell_testing
