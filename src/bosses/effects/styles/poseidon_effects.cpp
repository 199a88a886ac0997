// The trident colossus's gameplay: the crushing whirlpools set on a ring round it, and the
// golden rays that burn the floor piece by piece outward along its fan, each ray stopping
// where a wall cuts it. On a joined client the fan's clearance is measured first.
#include <algorithm>
#include <cmath>

#include "bosses/effects/effect_builders.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/beat_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kGoldenRays;
using boss_moves::kCrushingWhirlpools;

// The whirlpools, with the values a species without an entry gets.
constexpr std::uint32_t kWhirlpoolsWithoutEntry = 4;
constexpr std::uint32_t kMostWhirlpools = 6;
constexpr float kWhirlpoolOrbit = 11.0f;  // times the size scale
constexpr float kFirstPoolTurn = 0.3f;    // radians past the boss's heading
constexpr float kWhirlpoolSeconds = 7.0f;
constexpr float kWhirlpoolRadius = 6.0f;
constexpr float kWhirlpoolPull = 5.0f;
constexpr float kWhirlpoolDamage = 0.4f;
constexpr float kFirstDragSeconds = 0.5f;
constexpr float kDragStagger = 0.2f;  // seconds later for each next pool
constexpr float kSoundStagger = 0.3f;

// The rays burn 2.5-block pieces from 3 blocks in front of the boss, reaching
// max(4, radius) blocks at the end of the step.
constexpr std::uint32_t kMostRays = 7;
constexpr float kRayStart = 3.0f;
constexpr float kRayLeastReach = 4.0f;
constexpr float kRayPiece = 2.5f;
constexpr float kRayHalfWidth = 0.9f;
constexpr float kRayDamageShare = 0.15f;

void CastWhirlpools(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    if (!effects.newStep || boss.attackId != kCrushingWhirlpools || boss.attackStep != 1) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, kCrushingWhirlpools);
    const auto n = static_cast<std::int32_t>(
        std::clamp(entry != nullptr ? entry->count : kWhirlpoolsWithoutEntry, 1u, kMostWhirlpools));
    const float orbit = kWhirlpoolOrbit * boss.scale;
    const float seconds = entry != nullptr ? entry->seconds : kWhirlpoolSeconds;
    std::vector<creatures::Whirlwind>& pools = effects.context.creatures.bossEffects.whirlwinds;
    for (std::int32_t i = 0; i < n && pools.size() < creatures::kMaxWhirlwinds; ++i) {
        creatures::Whirlwind pool;
        pool.anchor = boss.position;
        pool.centre = creatures::RingPoint(boss.position, boss.Yaw(), orbit, i, n);
        pool.orbitAngle = boss.Yaw() + kFirstPoolTurn + static_cast<float>(i) * kTwoPi / static_cast<float>(n);
        pool.orbitRadius = orbit;
        pool.remaining = seconds;
        pool.total = seconds;
        pool.radius = entry != nullptr ? entry->radius : kWhirlpoolRadius;
        pool.pull = entry != nullptr ? entry->pull : kWhirlpoolPull;
        pool.damage = boss.stats.damage * (entry != nullptr ? entry->damage : kWhirlpoolDamage);
        pool.hitTimer = kFirstDragSeconds + kDragStagger * static_cast<float>(i);
        pool.soundTimer = kSoundStagger * static_cast<float>(i);
        pool.sourceLevel = boss.stats.level;
        pool.sourceId = boss.id;
        pools.push_back(pool);
    }
}

// Every ray of the fan burns the piece from near to far, cut at the ray's free length.
void BurnRayPieces(const CreatureEffects& effects, const BossAttack& entry, float near)
{
    const Creature& boss = effects.creature;
    const float far = near + kRayPiece;
    const auto rays = static_cast<std::int32_t>(std::clamp(entry.count, 1u, kMostRays));
    for (std::int32_t k = 0; k < rays; ++k) {
        Vector3 end;
        Vector3 direction;
        if (!AttackFanRay(boss, entry, k, 1.0f, kRayStart, end, direction)) continue;
        const float freeLength = HorizontalDistance(boss.position, end);
        if (freeLength <= near) continue;
        BuildBurningStrip(effects.context.creatures, effects.context.world, boss.position + direction * near,
                          boss.position + direction * std::min(far, freeLength), kRayHalfWidth, entry.burn,
                          boss.stats.damage * entry.damage * kRayDamageShare, boss.stats.level, boss.id, false, 0.0f);
    }
}

void BurnGoldenRays(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (boss.attackId != kGoldenRays || boss.attackStep != 1) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, kGoldenRays);
    if (entry == nullptr) return;
    float& burnt = boss.boss.styleMarks.beat.raysBurnt;
    // Reset on the step's first pass even when the point comes later, so a cast never
    // starts from the last cast's reach.
    if (effects.newStep) burnt = 0.0f;
    if (!StrikePointSet(boss)) return;
    const float reach = (std::max(kRayLeastReach, entry->radius) - kRayStart) * StepProgress(boss);
    while (burnt + kRayPiece <= reach) {
        const float near = burnt + kRayStart;
        burnt += kRayPiece;
        BurnRayPieces(effects, *entry, near);
    }
}

}  // namespace

void PoseidonHazards(const CreatureEffects& effects)
{
    RefreshFanClearanceOnClient(effects);
    CastWhirlpools(effects);
    BurnGoldenRays(effects);
}

}  // namespace game
