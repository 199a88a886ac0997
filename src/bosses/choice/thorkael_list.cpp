// The storm knight's (thorkael) list: javelins, tesla coils under an open sky, the lightning
// step to a spark behind the target and the halberd storm. A search that fails puts its
// move on a two-second cool-down, so it runs at most that often.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {
namespace {

using boss_moves::kHalberdStorm;
using boss_moves::kLightningStep;
using boss_moves::kTeslaCoils;
using boss_moves::kPlasmaJavelins;

constexpr float kFailedSearchSeconds = 2.0f;
constexpr float kSparkAheadBlocks = 2.5f;
// An eighth of a full turn in radians, so the eight steps of a ring in FindSparkPoint go once
// round without repeating a direction.
constexpr float kSparkRingStep = 0.785398f;
constexpr float kSparkHeightBlocks = 2.0f;
constexpr float kStepSureBlocks = 10.0f;
constexpr float kStepChance = 0.35f;
constexpr float kBlockedSeconds = 0.5f;

// The index goes unchecked into the cool-down array, and a negative one would turn huge in the
// cast, so callers must have turned away e < 0 first.
void CoolSearch(const ListTerms& t, std::int32_t entry)
{
    t.step.boss.boss.attackCooldowns[static_cast<std::size_t>(entry)] = kFailedSearchSeconds;
}

// Being forced lifts only the distance limit; ground, height and sight still have to hold. A
// refusal here sets no cool-down, so the javelins can be tried again at the next run of the list.
bool TryPlasmaJavelins(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kPlasmaJavelins, "plasma_javelins");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 6.0f ||
        (t.m.dist > EntryOf(t.step, e).max && !IsForced(t, "plasma_javelins")) || !BossSeesTarget(t.step, t.m.target))
        return false;
    StartOnEntry(t.step, e, kPlasmaJavelins);
    return true;
}

// Being forced skips only the sky test, and the 26-block limit stays. The column scan comes after
// the cheap range tests, and its failure is the one refusal here that costs the cool-down.
bool TryTeslaCoils(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kTeslaCoils, "tesla_coils");
    if (e < 0 || !t.m.ground || t.m.dist > 26.0f || std::fabs(t.m.dy) >= 4.0f) return false;
    const Vector3 ground = GroundPointUnder(t.step, t.m.target);
    if (!IsForced(t, "tesla_coils") && !SkyOpenAbove(t.step, ground)) {
        CoolSearch(t, e);
        return false;
    }
    StartOnEntry(t.step, e, kTeslaCoils);
    AimLeapAt(t.step, ground);
    creatures::Creature& boss = t.step.boss;
    boss.boss.attackStart = boss.position;
    const BossAttack& entry = EntryOf(t.step, e);
    boss.boss.attackRadius = FitRingRadius(boss, entry, t.step.world);
    // The clamp to two to four coils shapes only this message; the entry keeps its own count.
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s: salen %u bobinas alrededor de (%.0f, %.0f, %.0f), a %.1f bloques del centro (un "
                  "jugador a %.1f)",
                  t.step.species.id.c_str(), std::clamp(entry.count, 2u, 4u), static_cast<double>(ground.x),
                  static_cast<double>(ground.y), static_cast<double>(ground.z),
                  static_cast<double>(boss.boss.attackRadius), static_cast<double>(t.m.dist));
    return true;
}

// Needs a distance between a least and entry.max. The least is 1.5 blocks when forced, otherwise
// entry.min but never under 4: a min of 3 gives 4, a min of 6 stays 6. The upper limit holds even
// when forced.
bool TryLightningStep(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kLightningStep, "lightning_step");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 5.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    const bool forced = IsForced(t, "lightning_step");
    const float least = forced ? 1.5f : std::max(4.0f, entry.min);
    if (t.m.dist < least || t.m.dist > entry.max) return false;
    // From 10 blocks on the step is certain. Nearer, it takes a 35% roll, more than half a second
    // of being blocked, or being forced. The roll is drawn only when the distance has not already
    // settled the matter.
    const bool goes = t.m.dist >= kStepSureBlocks || t.step.creatures.RandomUnit() < kStepChance ||
                      t.m.blocked > kBlockedSeconds || forced;
    Vector3 spark;
    // A lost roll is cooled just like a search without a result. Otherwise the roll would be
    // repeated at every run of the list and soon succeed, making the 35% meaningless. The spark is
    // read only after FindSparkPoint returns true, since it is not filled in otherwise.
    if (!goes || !FindSparkPoint(t.step, t.m.target, t.m.dist, spark)) {
        CoolSearch(t, e);
        return false;
    }
    StartOnEntry(t.step, e, kLightningStep);
    AimLeapAt(t.step, spark);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s: una chispa detrás de un jugador (a %.1f bloques de él): el paso de rayo llega en "
                  "%.1f s",
                  t.step.species.id.c_str(),
                  static_cast<double>(std::hypot(spark.x - t.m.target.x, spark.z - t.m.target.z)),
                  static_cast<double>(entry.windup));
    return true;
}

// The reach grows with the boss: at scale 2 with an entry radius of 3 it is 2 * 4.5 + 3 = 12
// blocks. Being forced lifts that reach but neither the height limit nor the need to see the
// target.
bool TryHalberdStorm(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kHalberdStorm, "halberd_storm");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 6.0f ||
        (t.m.dist > t.step.boss.scale * 4.5f + EntryOf(t.step, e).radius && !IsForced(t, "halberd_storm")) ||
        !BossSeesTarget(t.step, t.m.target))
        return false;
    StartOnEntry(t.step, e, kHalberdStorm);
    return true;
}

// A point counts only if the boss's scaled body fits there and a line one block above both points
// is clear, so the boss arrives neither inside blocks nor behind a wall from the target.
bool SparkStandsAt(const BossStep& step, const Vector3& target, const Vector3& point)
{
    return creatures::BoxIsFree(step.world, point, step.boss.scale * step.species.width, BodyTall(step)) &&
           creatures::HasLineOfSight(step.world, target + Vector3{0.0f, 1.0f, 0.0f}, point + Vector3{0.0f, 1.0f, 0.0f});
}

}  // namespace

// Looks at the single column over the point. Water, leaves and passable blocks do not count as a
// roof.
bool SkyOpenAbove(const BossStep& step, const Vector3& ground)
{
    // Rounded down rather than cut off, so that -0.5 falls in block -1 and not in block 0.
    const auto x = static_cast<std::int32_t>(std::floor(ground.x));
    const auto z = static_cast<std::int32_t>(std::floor(ground.z));
    const auto y = static_cast<std::int32_t>(std::floor(ground.y));
    // The height to be clear grows with the boss: scale 1 gives 18.5, rounded up to 19 blocks, and
    // scale 2 gives 31. The scan starts one above the ground's own block.
    const auto h = static_cast<std::int32_t>(std::ceil(12.0f * step.boss.scale + 6.5f));
    for (std::int32_t by = y + 1; by <= y + h; ++by) {
        const BlockId id = step.world.GetBlock(x, by, z);
        if (id != blocks::kAir && !IsWaterBlock(id) && !IsPassableBlock(id) && !IsLeavesBlock(id)) return false;
    }
    return true;
}

// Behind the target as seen from the boss, 2.5 blocks on; else the first free ground round
// that point, one to three blocks out, that the target can see.
bool FindSparkPoint(const BossStep& step, const Vector3& target, float dist, Vector3& spark)
{
    const creatures::Creature& boss = step.boss;
    // Makes u a unit direction, provided dist is the horizontal distance from boss to target. With
    // the boss at (0, 0), the target at (6, 8) and dist 10, u is (0.6, 0.8) and the point aimed
    // for is (7.5, 10). The floor of 0.1 avoids dividing by zero when the two coincide.
    const float share = 1.0f / std::max(0.1f, dist);
    const Vector3 u{(target.x - boss.position.x) * share, 0.0f, (target.z - boss.position.z) * share};
    const Vector3 first = GroundPointUnder(step, creatures::TraceWalkXZ(step.world, target, target + u * kSparkAheadBlocks));
    if (SparkStandsAt(step, target, first)) {
        spark = first;
        return true;
    }
    // Up to 24 places, the nearest ring first, so the spark stays as close to the wanted point as
    // the ground allows.
    for (std::int32_t r = 1; r <= 3; ++r) {
        for (std::int32_t k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * kSparkRingStep;
            const Vector3 c = first + Vector3{std::sin(a), 0.0f, std::cos(a)} * static_cast<float>(r);
            float ground = first.y;
            // Ground more than two blocks off the first point's height is passed over, which keeps
            // the spark from landing far down a drop.
            if (!FindGroundBelow(step, c.x, first.y, c.z, ground) || std::fabs(ground - first.y) > kSparkHeightBlocks)
                continue;
            const Vector3 point{c.x, ground, c.z};
            if (SparkStandsAt(step, target, point)) {
                spark = point;
                return true;
            }
        }
    }
    return false;
}

// The order is the priority: the first move that starts ends the chain, so at most one starts per
// run. False means none did.
bool RunThorkaelList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    return TryPlasmaJavelins(t) || TryTeslaCoils(t) || TryLightningStep(t) || TryHalberdStorm(t);
}

}  // namespace game
