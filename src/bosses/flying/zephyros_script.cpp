// The sky lord circles its nearest player low in its hall and, after a pause of one to two
// seconds, casts meteor rain, twin tornadoes, a gravity well under a player who stands still,
// or the celestial arc's beam from the bow in its left hand.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/flying/celestial_terms.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "bosses/flying/zephyros_steps.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kCelestialArc;
using boss_moves::kGravityWell;
using boss_moves::kTwinTornadoes;
using boss_moves::kMeteorRain;

// The same pause goes to the attack starters and to RestedChoiceDue in RunZephyrosScript, so both
// must keep using this one value.
constexpr float kBasePause = 1.0f;
// Limits meteor rain and the tornadoes; the well and the arc take their range from their own
// attack entries.
constexpr float kReach = 40.0f;
constexpr float kOnGroundGap = 1.5f;
constexpr float kStillSpeed = 2.0f;  // blocks per second: slower counts as standing
constexpr float kIdleCircleShare = 0.45f;
constexpr float kHomeShare = 0.3f;
constexpr float kLeastHomeSpeed = 1.5f;

Vector3 ChestOf(const Vector3& feet) { return feet + Vector3{0.0f, 1.0f, 0.0f}; }

// The slot must already be known to be 0 or more: a slot of -1 would turn into a huge index in the
// cast, so callers return on a negative slot first.
const BossAttack& EntryAt(const FlyingBossFrame& frame, std::int32_t slot)
{
    return BossAttackAt(frame.step.species.boss.attacks, static_cast<std::size_t>(slot));
}

// Needs no line of sight and has no least distance. True means the attack has already been
// started, not just that it could be.
bool TryDistant(FlyingBossFrame& frame, std::uint8_t id, const char* name)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, id, name);
    if (slot < 0 || frame.targetDistance > kReach) return false;
    StartRestedFlyerAttack(frame, slot, id, EntryAt(frame, slot).windup, kBasePause);
    return true;
}

bool TryGravityWell(FlyingBossFrame& frame)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, kGravityWell, "gravity_well");
    if (slot < 0) return false;
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    const Vector3 ground = FlyerGroundPoint(step.world, frame.target);
    // The speed is the last half-second sample, so it can lag behind what the player does now.
    // Moving 0.9 blocks in that half second gives 1.8 and counts as still; 1 block gives 2.0 and
    // does not.
    const bool still = frame.target.y - ground.y < kOnGroundGap && boss.boss.targetSpeed < kStillSpeed;
    // A forced move skips the stillness test but still has to be within the entry's max range and
    // pass the sight test below.
    if (!(still || ForcedFlyerMove() == "gravity_well") || EntryAt(frame, slot).max < frame.targetDistance) return false;
    if (!creatures::HasLineOfSight(step.world, WeakPointPosition(boss, step.species), ChestOf(frame.target))) {
        return false;
    }
    StartRestedFlyerAttack(frame, slot, kGravityWell, EntryAt(frame, slot).windup, kBasePause);
    ShowStrikePoint(frame, ground);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el monolito late: un círculo de gravedad en (%.0f, %.0f, %.0f) (te movías a %.1f "
                  "bloques/s)",
                  step.species.id.c_str(), static_cast<double>(ground.x), static_cast<double>(ground.y),
                  static_cast<double>(ground.z), static_cast<double>(boss.boss.targetSpeed));
    }
    return true;
}

bool TryCelestialArc(FlyingBossFrame& frame)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, kCelestialArc, "celestial_arc");
    if (slot < 0) return false;
    const BossAttack& entry = EntryAt(frame, slot);
    const float d = frame.targetDistance;
    // Forcing the move lifts the minimum distance but not the maximum.
    if ((d < entry.min && ForcedFlyerMove() != "celestial_arc") || d > entry.max) return false;
    const BossStep& step = frame.step;
    const Vector3 chest = ChestOf(frame.target);
    if (!creatures::HasLineOfSight(step.world, LeftHandTipPoint(step.boss, step.species), chest)) return false;
    StartRestedFlyerAttack(frame, slot, kCelestialArc, entry.windup, kBasePause);
    // The anchor is the chest point that the sight test just used, taken at the moment the attack
    // starts.
    step.boss.boss.flying.anchorPoint = chest;
    return true;
}

// The first of the four moves that may start now.
bool ChooseSkyLordAttack(FlyingBossFrame& frame)
{
    // Each call starts its attack when it returns true, so the short circuit keeps a second one
    // from starting over it. The order is also the priority: the arc gets its turn after the other
    // three have refused.
    return TryDistant(frame, kMeteorRain, "meteor_rain") || TryDistant(frame, kTwinTornadoes, "twin_tornadoes") ||
           TryGravityWell(frame) || TryCelestialArc(frame);
}

// Pairs each id with its step function. An attack added to ChooseSkyLordAttack needs its pair here
// too, and the array size must grow with it.
constexpr std::array<CelestialAttack, 4> kSkyLordAttacks{{{kCelestialArc, RunCelestialArc},
                                                           {kGravityWell, RunGravityWell},
                                                           {kTwinTornadoes, RunTwinTornadoes},
                                                           {kMeteorRain, RunMeteorRain}}};

}  // namespace

// Every path moves or acts and returns true: going home when not engaged, circling while no attack
// runs or starts, otherwise running the current attack.
bool RunZephyrosScript(FlyingBossFrame& frame)
{
    // The move direction starts at zero and is filled in by HallFlyToward.
    CelestialStep call{frame, Vector3{}};
    creatures::Creature& boss = frame.step.boss;
    // Runs before the branches so that sampling goes on while idle, attacking or going home, and
    // TryGravityWell reads a speed that is kept up to date.
    SampleTargetSpeed(frame);
    if (!frame.engaged) {
        StandDownFromFight(frame);
        // A flight speed of 10 gives 3 blocks per second; a flight speed of 4 would give 1.2, so
        // the floor of 1.5 applies.
        HallFlyToward(call, boss.homePoint, std::max(kLeastHomeSpeed, kHomeShare * frame.flightSpeed), 1.0f);
        // Comes after the flight step because the slab to break is measured from the boss's
        // position, which that step has just changed.
        BreakSkyLordPath(call);
        return true;
    }
    // Id 0 means no attack is running. When a choice succeeds the condition is false, so the new
    // attack gets its first step below in this same call.
    if (boss.attackId == 0 && !(RestedChoiceDue(frame, kBasePause) && ChooseSkyLordAttack(frame))) {
        HallCircle(call, kIdleCircleShare);
        BreakSkyLordPath(call);
        return true;
    }
    RunCelestialAttack(call, BreakSkyLordPath, kSkyLordAttacks);
    return true;
}

}  // namespace game
