// The lists of the glacial mammoth (hrimfaxi), the forge lord (vulcanus) and the crow queen
// (morrigan).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kTusks;
using boss_moves::kTrunk;
using boss_moves::kFrostBlow;
using boss_moves::kShakeOff;
using boss_moves::kStampede;
using boss_moves::kHammer;
using boss_moves::kAnvil;
using boss_moves::kVent;
using boss_moves::kColumns;
using boss_moves::kLava;
using boss_moves::kScythe;
using boss_moves::kCrows;
using boss_moves::kBloodMark;
using boss_moves::kFlock;

// Used as the tusk radius when no usable tusks entry exists, so the trunk still has a near limit:
// 0.75 × 7.5 = 5.625 blocks.
constexpr float kTuskRadiusWithoutTusks = 7.5f;
constexpr float kTrunkFacingCosine = 0.7f;
constexpr float kAnvilHeightBlocks = 3.0f;
constexpr float kSquareRootOfTwo = 1.4142135f;
constexpr float kFlockReachBlocks = 20.0f;
constexpr float kBloodMarkLeastBlocks = 3.0f;

// The least distance of a row, waived for the forced move.
bool FarEnough(const ListTerms& t, float least, std::string_view name)
{
    return t.m.dist >= least || IsForced(t, name);
}

// `attackOnce` is the guard against repeats, since the lookup ignores the cool-down. It is raised
// here and no row of this list clears it.
bool TryShakeOff(ListTerms& t)
{
    const std::int32_t e = AnyPhaseMove(t, kShakeOff, "shake_off");
    creatures::BossState& state = t.step.boss.boss;
    if (e < 0 || !t.m.ground || state.attackOnce != 0) return false;
    state.attackOnce = 1;
    StartOnEntry(t.step, e, kShakeOff);
    return true;
}

bool TryStampede(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kStampede, "stampede");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // Forcing the move waives only the near limit; the far limit, height and sight still apply.
    // Sight is tested last because its first call traces a ray.
    if (!FarEnough(t, entry.min, "stampede") || t.m.dist > entry.max || std::fabs(t.m.dy) >= 4.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kStampede);
    return true;
}

bool TryTrunk(ListTerms& t, float tuskRadius)
{
    const std::int32_t e = PhaseMove(t, kTrunk, "trunk");
    if (e < 0 || !t.m.ground) return false;
    const bool forced = IsForced(t, "trunk");
    // With a tusk radius of 7.5 the trunk takes targets from 5.625 blocks outward, while the tusks
    // reach to 8. Where the two overlap the trunk wins, being tried first, provided the target
    // lies within about 45 degrees of the facing.
    if ((t.m.facing <= kTrunkFacingCosine && !forced) || (t.m.dist < 0.75f * tuskRadius && !forced) ||
        t.m.dist > AttackPointDistance(t.step) + EntryOf(t.step, e).radius + 0.8f || std::fabs(t.m.dy) >= 3.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kTrunk);
    return true;
}

bool TryFrostBlow(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kFrostBlow, "frost_blow");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    if (!FarEnough(t, entry.min, "frost_blow") || t.m.dist > entry.max || std::fabs(t.m.dy) >= 5.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kFrostBlow);
    return true;
}

// Tried even in the air.
bool TryTusks(ListTerms& t, float tuskRadius)
{
    const std::int32_t e = PhaseMove(t, kTusks, "tusks");
    // The height window goes both ways: a boss 6 blocks tall strikes at targets less than 7 above
    // or below its feet. Neither facing nor sight is asked for.
    if (e < 0 || t.m.dist > tuskRadius + 0.5f || std::fabs(t.m.dy) >= BodyTall(t.step) + 1.0f) return false;
    StartOnEntry(t.step, e, kTusks);
    return true;
}

bool TryLava(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kLava, "lava");
    if (e < 0 || !t.m.ground || t.m.dist > EntryOf(t.step, e).radius || std::fabs(t.m.dy) >= 4.0f) return false;
    StartOnEntry(t.step, e, kLava);
    creatures::Creature& boss = t.step.boss;
    // Must come before the log below, which reads the point back from `leapTarget`.
    AimLeapAt(t.step, GroundPointUnder(t.step, t.m.target));
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s hunde el puño: la sala se va a inundar de lava (islas alrededor de (%.0f, %.0f, "
                  "%.0f))",
                  t.step.species.id.c_str(), static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z));
    return true;
}

bool TryColumns(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kColumns, "columns");
    // There is no near limit, so a target at the boss's feet qualifies too.
    if (e < 0 || !t.m.ground || t.m.dist > EntryOf(t.step, e).max || std::fabs(t.m.dy) >= 4.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kColumns);
    return true;
}

// The vent blows out of the back: only at a target behind the boss.
bool TryVent(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kVent, "vent");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // An `angle` of 90 needs a `facing` of -0.707 or less, which is within 45 degrees of straight
    // behind. A target within 0.1 blocks counts as ahead, with `facing` 1, and fails such an
    // entry.
    const bool behind = t.m.facing <= -HalfAngleCosine(entry) && t.m.dist <= HalfBodyWidth(t.step) + entry.radius;
    // Forcing the vent waives the cone and the distance, but not the footing or the height limit
    // above.
    if (!behind && !IsForced(t, "vent")) return false;
    StartOnEntry(t.step, e, kVent);
    return true;
}

// The walk to the anvil lasts as long as its distance takes at the boss's pace, and two
// seconds more for the strike.
bool TryAnvil(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kAnvil, "anvil");
    creatures::Creature& boss = t.step.boss;
    // The target's distance, height and sight play no part in this row; what is measured is the
    // way to the anvil, and `anvilState` must be exactly 1.
    if (e < 0 || !t.m.ground || boss.boss.anvilState != 1) return false;
    const Vector3& anvil = boss.boss.anvilPoint;
    const BossAttack& entry = EntryOf(t.step, e);
    const float a = std::hypot(anvil.x - boss.position.x, anvil.z - boss.position.z);
    if (a > entry.max || std::fabs(anvil.y - boss.position.y) > kAnvilHeightBlocks) return false;
    // Only the way left until the anvil is within the part's reach counts. A boss already that
    // close has 0 to walk.
    const float walk = std::max(0.0f, a - PartReach(t.step.species, boss.scale) * kSquareRootOfTwo);
    // The floor of 0.5 keeps a very slow or halted boss from dividing by zero or nearly so.
    const float pace = std::max(0.5f, t.step.species.speed * boss.stats.speedFactor);
    // With 6 blocks to walk at a pace of 2 the step lasts 6 / 2 + 2 = 5 s. At the least pace of
    // 0.5, any walk over 5 blocks is cut to 12 s.
    StartBossAttack(t.step, e, kAnvil, std::clamp(walk / pace + 2.0f, 1.0f, 12.0f));
    AimLeapAt(t.step, anvil);
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s va a su yunque (a %.1f bloques)", t.step.species.id.c_str(), static_cast<double>(a));
    return true;
}

// Where the hammer comes down beside the boss, pulled in toward it as far as the target is
// close (never nearer than 2.5 blocks) and stopped by walls.
Vector3 HammerLandingPoint(const ListTerms& t)
{
    const creatures::Creature& boss = t.step.boss;
    // Uses the yaw toward the target, not the boss's present one, so the landing point is worked
    // out as if it had already turned.
    const float yaw = std::atan2(t.m.target.x - boss.position.x, t.m.target.z - boss.position.z);
    const Vector3 side = HandGroundPoint(t.step.species, boss.position, yaw, boss.scale);
    const Vector3 d{std::sin(yaw), 0.0f, std::cos(yaw)};
    // How far ahead of the boss the hand point lies along the way to the target; its sideways
    // offset is not part of this.
    const float a = (side.x - boss.position.x) * d.x + (side.z - boss.position.z) * d.z;
    // The distance to pull back. With `a` at 4, a target at 3 blocks gives 1, one at 1 block gives
    // 1.5 because of the 2.5 limit, and one at 9 gives 0. The inner min keeps the clamp's bounds
    // in order when `a` is under 2.5, and then nothing is pulled back.
    const float k = a - std::clamp(t.m.dist, std::min(2.5f, a), a);
    return creatures::TraceWalkXZ(t.step.world, boss.position, side - d * k);
}

bool TryHammer(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kHammer, "hammer");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 5.0f) return false;
    const Vector3 lands = HammerLandingPoint(t);
    // Measured from the landing point, not from the boss: a radius of 3 accepts a target less than
    // 4.5 blocks from where the hammer lands.
    const bool fits = std::hypot(lands.x - t.m.target.x, lands.z - t.m.target.z) < EntryOf(t.step, e).radius + 1.5f;
    if (!fits && !IsForced(t, "hammer")) return false;
    StartOnEntry(t.step, e, kHammer);
    return true;
}

bool TryFlock(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kFlock, "flock");
    // The range is a fixed 20 blocks, not the entry's `max`, and no sight line is needed.
    if (e < 0 || !t.m.ground || t.m.dist > kFlockReachBlocks || std::fabs(t.m.dy) >= 4.0f) return false;
    StartOnEntry(t.step, e, kFlock);
    return true;
}

bool TryBloodMark(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBloodMark, "blood_mark");
    // Only four fifths of the entry's `max` is used: a `max` of 20 starts the mark on targets from
    // 3 to 16 blocks away.
    if (e < 0 || !t.m.ground || !FarEnough(t, kBloodMarkLeastBlocks, "blood_mark") ||
        t.m.dist > 0.8f * EntryOf(t.step, e).max || std::fabs(t.m.dy) >= 6.0f || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kBloodMark);
    // Aims at the target itself, not at the ground under it as the lava row does.
    AimLeapAt(t.step, t.m.target);
    return true;
}

bool TryCrows(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCrows, "crows");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // Reached only when the flock and the blood mark did not start, so it covers targets they
    // turned down or that came while they were cooling down.
    if (!FarEnough(t, entry.min, "crows") || t.m.dist > entry.max || std::fabs(t.m.dy) >= 6.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kCrows);
    return true;
}

// Tried even in the air.
bool TryScythe(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kScythe, "scythe");
    // The only row of the morrigan list that does not need the ground, and the last one, so it
    // starts when the others have failed.
    if (e < 0 || t.m.dist > EntryOf(t.step, e).radius + 0.3f || std::fabs(t.m.dy) >= BodyTall(t.step) + 1.0f)
        return false;
    StartOnEntry(t.step, e, kScythe);
    return true;
}

}  // namespace

bool RunHrimfaxiList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // Looked up whatever its cool-down, so the trunk's near limit does not shift while the tusks
    // recharge.
    const std::int32_t tusks = FindBossAttackEntry(t.step, kTusks, false);
    const float tuskRadius = tusks >= 0 ? EntryOf(t.step, tusks).radius : kTuskRadiusWithoutTusks;
    // The `||` chain stops at the first row that starts, so this order is the priority and at most
    // one attack begins per call.
    return TryShakeOff(t) || TryStampede(t) || TryTrunk(t, tuskRadius) || TryFrostBlow(t) || TryTusks(t, tuskRadius);
}

bool RunVulcanusList(ListTerms& t)
{
    // Comes before the rows so that the ordinary blow is held back even when none of them starts.
    HoldOrdinaryBlow(t.step);
    return TryLava(t) || TryColumns(t) || TryVent(t) || TryAnvil(t) || TryHammer(t);
}

bool RunMorriganList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    return TryFlock(t) || TryBloodMark(t) || TryCrows(t) || TryScythe(t);
}

}  // namespace game
