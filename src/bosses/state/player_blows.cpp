/*
 * Decides which players a boss's blow reaches and queues a hit event for each, and counts the
 * creatures that stand with the boss. The sweep and the cone test players in the shared
 * BossPlayers order and pass those they reach to BossHitPlayer, which adds to the world's
 * playerHits and leaves the player's health alone. They differ in repetition: a sweep is limited
 * by the boss's attackFlag, while a cone keeps no record and hits again on every call.
 */
#include "bosses/state/player_blows.h"

#include <algorithm>
#include <cmath>

#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "creatures/ai/world_traces.h"
#include "bosses/geometry/body_points.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr float kChestRaise = 0.9f;
constexpr float kSourceNear = 0.6f;
constexpr float kTowardSource = 0.5f;
constexpr float kShortestSweepSq = 0.01f;
constexpr float kSweepRadiusPerScale = 0.35f;
constexpr float kSweepRadiusBase = 1.0f;
constexpr float kSweepOvershoot = 1.15f;
constexpr float kSweepBelow = 2.5f;
constexpr float kConeHeightMargin = 1.0f;
constexpr float kConeUnderBoss = 0.3f;
constexpr float kConeCosine = 0.5f;  // 60 degrees either side
constexpr float kSightRaise = 1.0f;
constexpr std::uint8_t kEliteRank = 2;
constexpr float kEliteNear = 48.0f;

float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

void BossHitPlayer(const BossStep& step, const Vector3& player, const Vector3& source, float damage,
                   std::uint8_t effectKind, float effectAmount)
{
    const Vector3 aim = player + Vector3{0.0f, kChestRaise, 0.0f};
    const Vector3 toSource = source - aim;
    const float gap = toSource.Length();
    creatures::PlayerHitEvent event;
    event.attacker = step.boss.id;
    event.damage = damage;
    event.attackerLevel = step.boss.stats.level;
    // The hit point lies half a block from the chest toward the source: a gap of 4 scales the
    // vector by 0.125, to a length of 0.5. At 0.6 or less the source itself is used, which also
    // avoids dividing by a zero gap.
    event.point = gap > kSourceNear ? aim + toSource * (kTowardSource / gap) : source;
    event.kind = DamageKind::kPhysical;
    event.projectile = 0;
    event.sideEffect = effectKind;
    event.sideEffectSeconds = effectAmount;
    step.creatures.playerHits.push_back(event);
    LogBossStep(step, "pega con");
}

// Tests the strip from the boss to its attack point and a little beyond. The first player in order
// inside it takes the blow, not the nearest. The result is also true when the flag was set before
// the call, and no sweep can hit again until the flag is cleared.
bool SweepHitPlayers(const BossStep& step, float damageFactor)
{
    creatures::Creature& boss = step.boss;
    const Vector3 p = boss.position;
    const Vector3 a = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    const float ax = a.x - p.x;
    const float az = a.z - p.z;
    // An attack point straight above the boss has no horizontal length; the minimum keeps the
    // division below from being by zero.
    const float lengthSq = std::max(kShortestSweepSq, ax * ax + az * az);
    const float radius = boss.scale * kSweepRadiusPerScale + kSweepRadiusBase;
    const float tallest = step.species.height * boss.scale;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (boss.boss.attackFlag != 0) break;
        const Vector3& q = player.point;
        // t is the player's place along the strip, 0 at the boss and 1 at the attack point. With
        // the attack point 4 blocks away, the strip ends at 4 × 1.15 = 4.6 blocks.
        const float t = std::clamp(((q.x - p.x) * ax + (q.z - p.z) * az) / lengthSq, 0.0f, kSweepOvershoot);
        const Vector3 closest{p.x + ax * t, p.y, p.z + az * t};
        if (HorizontalDistance(q, closest) > radius || q.y - p.y > tallest || p.y - q.y > kSweepBelow) continue;
        boss.boss.attackFlag = 1;
        BossHitPlayer(step, q, a, damageFactor * boss.stats.damage, 0, 0.0f);
    }
    return boss.boss.attackFlag != 0;
}

// Each player in range, in front of the boss and in sight of its chest is hit, so one call can
// queue several events.
void ConeHitPlayers(const BossStep& step, float damageFactor, float range)
{
    const creatures::Creature& boss = step.boss;
    const Vector3 chest = BossChestPoint(step);
    const Vector3 facing = BossFacing(step);
    const float farthest = range + BossBodyReach(step);
    const float heightSpan = boss.scale * step.species.height + kConeHeightMargin;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3& q = player.point;
        const float dx = q.x - boss.position.x;
        const float dz = q.z - boss.position.z;
        const float m = std::hypot(dx, dz);
        if (m > farthest || std::fabs(q.y - boss.position.y) > heightSpan) continue;
        // The facing has length 1, so the quotient is the cosine of the angle. Facing +z, an
        // offset of (1, 2) gives 0.89 and is hit, while (2, 1) gives 0.45 and is not. Within 0.3
        // blocks the angle is skipped, which also avoids dividing by zero.
        if (m > kConeUnderBoss && (facing.x * dx + facing.z * dz) / m < kConeCosine) continue;
        if (!creatures::HasLineOfSight(step.world, chest, q + Vector3{0.0f, kSightRaise, 0.0f})) continue;
        BossHitPlayer(step, q, chest, damageFactor * boss.stats.damage, 0, 0.0f);
    }
}

std::uint32_t CountBossMinions(const BossStep& step)
{
    const creatures::Creature& boss = step.boss;
    std::uint32_t count = 0;
    for (const creatures::Creature& other : step.creatures.creatures) {
        if (other.removed != 0 || other.awake == 0 || other.id == boss.id) continue;
        const bool called = other.summonTag == boss.id;
        // An untagged one-off elite within 48 blocks counts as well; one that carries another
        // summoner's tag does not.
        const bool loneElite = other.oneOff != 0 && other.summonTag == 0 && other.stats.rank == kEliteRank &&
                               HorizontalDistance(other.position, boss.position) <= kEliteNear;
        if (called || loneElite) ++count;
    }
    // Summons still waiting to appear are included, so the count already covers them before the
    // creatures exist.
    for (const creatures::PendingSummon& summon : step.creatures.pendingSummons) {
        if (summon.summoner == boss.id) ++count;
    }
    return count;
}

}  // namespace game
