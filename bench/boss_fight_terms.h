// What the boss fight benches share: bosses and players placed round a ring, and the lists the
// session drains after every creature step.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/state/attack_cycle.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

// Point i of n evenly spaced round the centre at the radius, at height y.
inline Vector3 RingPointAround(const Vector3& centre, float radius, std::int32_t i, std::int32_t n, float y)
{
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    return Vector3{centre.x + radius * std::sin(a), y, centre.z + radius * std::cos(a)};
}

// Empties what the session takes after every creature step; answers the player hits taken.
inline std::size_t DrainBossStepLists(creatures::CreatureWorld& cw)
{
    const std::size_t hits = cw.playerHits.size();
    cw.playerHits.clear();
    cw.pendingSummons.clear();
    cw.changeRequests.explosions.clear();
    cw.changeRequests.brokenBlocks.clear();
    cw.changeRequests.bossBreaks.clear();
    return hits;
}

// A boss with no attack running starts its next entry in turn at once, aimed at the target;
// answers whether it started one.
inline bool StartNextBossAttack(bosses_testing::BossScene& scene, creatures::Creature& boss, std::uint32_t& nextEntry,
                                const Vector3& target)
{
    if (boss.attackId != 0) return false;
    const game::CreatureSpecies& s = scene.species[boss.speciesIndex];
    const auto usable = static_cast<std::uint32_t>(
        std::min<std::size_t>(s.boss.attacks.size(), static_cast<std::size_t>(game::kMaxBossAttackEntries)));
    const std::uint32_t slot = nextEntry++ % usable;
    boss.leapTarget = target;
    boss.boss.attackAim = target;
    game::BossStep step = scene.StepOf(boss);
    game::StartBossAttack(step, static_cast<std::int32_t>(slot), s.boss.attacks[slot].kind, s.boss.attacks[slot].windup);
    return true;
}
