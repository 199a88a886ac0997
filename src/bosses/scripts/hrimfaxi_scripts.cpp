// The frost mammoth: two tusk sweeps, the trunk that seizes, lifts and throws a player, the
// freezing breath, the shake that throws its ice crust off, and the stampede that may break
// through the room's wall.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_points.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/scripts/wall_breach.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kTusks;
using boss_moves::kTrunk;
using boss_moves::kFrostBlow;
using boss_moves::kShakeOff;
using boss_moves::kStampede;

constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectSeized = 25;
constexpr std::uint8_t kEffectFrozen = 26;

constexpr float kRounding = 1e-4f;   // keeps the last half-block step of a walk inside it
constexpr float kHeightSlack = 1.0f;  // a sweep reaches the body's height and a block more
constexpr float kNearAnyFacing = 0.5f;
const Vector3 kUp{0.0f, 1.0f, 0.0f};

// Tusks.
constexpr float kTuskTurnRate = 3.0f;
constexpr float kTuskTurnShare = 0.8f;
constexpr float kSweepSeconds = 0.35f;
constexpr float kSweepAt = 0.12f;
constexpr float kShortestRecover = 0.2f;

// Trunk.
constexpr float kTrunkTurnRate = 4.0f;
constexpr float kTrunkTurnShare = 0.7f;
// The square of 1.8 blocks, compared with d * d.
constexpr float kGrabReachSq = 3.24f;
constexpr float kGrabHeight = 1.8f;
constexpr float kShortestHold = 0.3f;
constexpr float kHoldAfterThrow = 1.4f;  // the seized player is held through lift and throw
constexpr float kLiftSeconds = 0.45f;
constexpr float kThrowSeconds = 0.55f;
constexpr float kAfterThrowSeconds = 0.6f;
constexpr float kMissSeconds = 0.8f;
constexpr float kLowestLift = 2.0f;
constexpr float kTipBeyond = 0.8f;
constexpr float kFirstClear = 1.0f;
constexpr float kLastClear = 7.0f;
constexpr float kClearStep = 0.5f;
constexpr float kThrowReach = 3.0f;
constexpr float kThrowChest = 0.9f;
// Shorter than the 0.6 seconds the closing step gets after a throw, so the marker's time runs out
// before the attack ends.
constexpr float kMarkerSeconds = 0.5f;
// NextBossStep moves one on from this number, so a miss lands in step 4, TrunkClosing, past hold,
// lift and throw. It must follow any change to the order of kTrunkSteps.
constexpr std::uint8_t kTrunkMissStep = 3;

// Frost blow.
constexpr float kBlowTurnRate = 3.0f;
constexpr float kBlowingTurnRate = 0.8f;
constexpr float kShortestBlow = 0.4f;
constexpr float kPuffSeconds = 0.2f;
constexpr float kBlowHeight = 4.0f;
constexpr float kAfterBlowSeconds = 0.7f;

// Shake off.
constexpr float kShakeTurnRate = 1.5f;
constexpr float kShakeHeight = 6.0f;
constexpr float kAfterShakeSeconds = 0.9f;

// Stampede.
constexpr float kStampedeTurnRate = 5.0f;
constexpr float kStampedeTurnShare = 0.8f;
constexpr float kSlowestStampede = 0.5f;
constexpr float kShortestCharge = 0.3f;
constexpr float kLongestCharge = 4.0f;
constexpr float kStuckAfter = 0.2f;
constexpr float kStuckShare = 0.3f;
constexpr float kBlockedSeconds = 0.12f;
constexpr float kFrontBeyond = 1.0f;
constexpr float kWidthShare = 0.6f;
constexpr float kSideBeyond = 1.0f;
constexpr float kContactHeight = 3.0f;
constexpr float kContactRise = 1.5f;
constexpr float kShortestAfterCharge = 0.4f;

// Tusks.

void TuskSweep(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const Vector3 facing = BossFacing(step);
    const float c = std::cos(0.5f * entry.angle * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset = player.point - boss.position;
        const float d = HorizontalLength(offset);
        if (d > entry.radius || std::fabs(player.point.y - boss.position.y) > terms.height + kHeightSlack) continue;
        if (d > kNearAnyFacing && Dot(offset, facing) / d < c) continue;
        // A wall between the chest and the player stops the tusks, even inside the arc.
        if (!SeesPlayer(step, terms.chest, player.point)) continue;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s barre con los colmillos a un jugador a %.1f bloques", step.species.id.c_str(),
                      static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, terms.chest, HitDamage(step, terms), kEffectNone, 0.0f);
    }
}

ScriptEnd TusksWindUp(const BossStep& step, const ScriptTerms& terms)
{
    TurnWhileShare(step, terms.target, kTuskTurnRate, kTuskTurnShare);
    if (StepTimeUp(step.boss)) {
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, kSweepSeconds);
    }
    return ScriptEnd::kHandled;
}

// Runs as both step 1 and step 2, so the attack sweeps twice. No hit bit is taken, and a player
// who stays in the arc can be struck by each sweep.
ScriptEnd TusksSweep(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (OnceAt(boss, kSweepAt)) TuskSweep(step, terms);
    if (StepTimeUp(boss)) {
        // The second sweep strikes through the same OnceAt test, so the flag must be cleared
        // between the two.
        boss.boss.attackFlag = 0;
        // Step 1 leads to another sweep of 0.35 seconds; step 2 leads to the recovery, at least
        // 0.2 seconds even when the entry gives 0.
        NextBossStep(step, boss.attackStep == 1 ? kSweepSeconds : std::max(kShortestRecover, terms.entry->recover));
    }
    return ScriptEnd::kHandled;
}

// Trunk: the attack clock counts every step of the attack.

// The first player in order within reach of the trunk's tip is seized; true when one was.
bool GrabWithTrunk(const BossStep& step, const BossAttack& entry)
{
    Vector3 mouth;
    Vector3 tip;
    if (!TrunkSweep(step.boss, step.species, mouth, tip)) return false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalLength(player.point - tip);
        // The height is taken to a point one block above the player's position, so a tip level
        // with the feet counts as a block off.
        if (d * d > kGrabReachSq || std::fabs(player.point.y + 1.0f - tip.y) > kGrabHeight) continue;
        // Strikes for no damage and holds longer than the steps need: with entry.seconds at 1 the
        // hold is 2.4 seconds, while hold, lift and throw take 1 + 0.45 + 0.55 = 2. If those steps
        // grow, kHoldAfterThrow must grow too.
        BossHitPlayer(step, player.point, tip, 0.0f, kEffectSeized,
                      std::max(kShortestHold, entry.seconds) + kHoldAfterThrow);
        return true;
    }
    return false;
}

// The throw from the raised trunk: as far as the way ahead is clear, less a block.
void ThrowFromTrunk(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const Vector3 tip = boss.position + Vector3{0.0f, std::max(kLowestLift, terms.entry->height), 0.0f} +
                        facing * (AttackPointDistance(step) + kTipBeyond);
    float clear = kFirstClear;
    // Tries the way ahead from 1 to 7 blocks in half-block steps and stops at the first point out
    // of sight.
    for (float d = kFirstClear; d <= kLastClear + kRounding; d += kClearStep) {
        if (!creatures::HasLineOfSight(step.world, tip, tip + facing * d)) break;
        clear = d;
    }
    // Blocked at 4 blocks, the last clear step is 3.5 and the throw goes 2.5; with all 7 clear it
    // goes 6. Blocked at once, clear stays 1 and the throw still goes 1.
    const float distance = std::max(1.0f, clear - 1.0f);
    Vector3 landing = tip + facing * distance;
    // The tip hangs in the air, so the landing takes the ground's height, looked for from a block
    // above the boss's position, with the boss's own height to fall back on.
    landing.y = GroundHeightOr(step, landing.x, boss.position.y + 1.0f, landing.z, boss.position.y);
    SetAttackMarker(boss, landing);
    // leapStart and the marker are the two ends of the flight and the zeroed clock is its start,
    // so the three are set together.
    boss.leapStart = tip;
    boss.boss.attackClock = 0.0f;
    const float damage = HitDamage(step, terms);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 chest = player.point + Vector3{0.0f, kThrowChest, 0.0f};
        // The seized player is not remembered from the grab: whoever has a chest within 3 blocks
        // of the tip, height included, takes the damage, seized or not.
        if ((chest - tip).Length() > kThrowReach) continue;
        BossHitPlayer(step, player.point, boss.position + kUp, damage, kEffectNone, 0.0f);
    }
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s te lanza con la trompa a %.1f bloques", step.species.id.c_str(),
                  static_cast<double>(clear));
    }
}

// The grab is tried once, as the reach ends. A catch goes on to the hold, a miss jumps to the
// closing step.
ScriptEnd TrunkReach(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    boss.boss.attackClock += step.dt;
    TurnWhileShare(step, terms.target, kTrunkTurnRate, kTrunkTurnShare);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (GrabWithTrunk(step, *terms.entry)) {
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s te agarra con la trompa", step.species.id.c_str());
        NextBossStep(step, std::max(kShortestHold, terms.entry->seconds));
    } else {
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: la trompa no te alcanza", step.species.id.c_str());
        boss.attackStep = kTrunkMissStep;
        NextBossStep(step, kMissSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd TrunkHold(const BossStep& step, const ScriptTerms& /*terms*/)
{
    step.boss.boss.attackClock += step.dt;
    if (StepTimeUp(step.boss)) NextBossStep(step, kLiftSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd TrunkLift(const BossStep& step, const ScriptTerms& terms)
{
    step.boss.boss.attackClock += step.dt;
    if (StepTimeUp(step.boss)) {
        ThrowFromTrunk(step, terms);
        NextBossStep(step, kThrowSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd TrunkThrown(const BossStep& step, const ScriptTerms& /*terms*/)
{
    // Held at zero for the whole 0.55 seconds, so the closing step starts its count afresh and the
    // marker stands about 1.05 seconds in all.
    step.boss.boss.attackClock = 0.0f;
    if (StepTimeUp(step.boss)) NextBossStep(step, kAfterThrowSeconds);
    return ScriptEnd::kHandled;
}

// The closing step takes the thrown player's marker down half a second in.
ScriptEnd TrunkClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    CountThrowClock(step.boss, step.dt, kMarkerSeconds);
    // Leaves the ending to RunSteppedAttack, where the earlier steps move on by themselves and
    // answer kHandled.
    return ScriptEnd::kEndWhenTimeUp;
}

// Frost blow.

void FrostPuff(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    // The cone opens from the mouth, not from the body's centre, while the height limit below is
    // measured from the boss's position.
    const Vector3 mouth = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    const Vector3 facing = BossFacing(step);
    const float c = std::cos(0.5f * entry.angle * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        const Vector3 offset = player.point - mouth;
        const float d = HorizontalLength(offset);
        if (d > entry.radius || std::fabs(player.point.y - boss.position.y) > kBlowHeight) continue;
        if (d > kNearAnyFacing && Dot(offset, facing) / d < c) continue;
        if (!SeesPlayer(step, mouth, player.point)) continue;
        // Marked only after all the tests have passed, so a player spared by one puff, behind a
        // wall or out of the cone, can still be frozen by a later one. After that the blow leaves
        // them alone.
        TakeHitBit(boss, player.index);
        BossHitPlayer(step, player.point, mouth, HitDamage(step, terms), kEffectFrozen, entry.slowSeconds);
    }
}

ScriptEnd FrostTurn(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kBlowTurnRate);
    if (StepTimeUp(boss)) {
        boss.boss.hitMask = 0;
        // Zero makes the first tick of blowing puff at once instead of after 0.2 seconds.
        boss.boss.attackTally = 0.0f;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s sopla nieve helada", step.species.id.c_str());
        NextBossStep(step, std::max(kShortestBlow, terms.entry->seconds));
    }
    return ScriptEnd::kHandled;
}

ScriptEnd FrostBlowing(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Much slower than the wind-up's rate of 3, so the cone trails a moving target, and later
    // puffs may catch players the first one missed.
    TurnBossToward(step, terms.target, kBlowingTurnRate);
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // Set afresh rather than added to, so the gap between puffs is 0.2 seconds or slightly
        // more, depending on the tick; 2 seconds hold about ten puffs at most.
        boss.boss.attackTally = kPuffSeconds;
        FrostPuff(step, terms);
    }
    if (StepTimeUp(boss)) NextBossStep(step, kAfterBlowSeconds);
    return ScriptEnd::kHandled;
}

// Shake off: the boss turns toward its target in every step.

ScriptEnd ShakeCrustOff(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kShakeTurnRate);
    // Nothing strikes until the wind-up ends. The blow then falls once, in the tick that changes
    // the step, on players all round: neither the arc nor the line of sight is tested.
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (HorizontalDistance(player.point, boss.position) > terms.entry->radius) continue;
        if (std::fabs(player.point.y - boss.position.y) > kShakeHeight) continue;
        BossHitPlayer(step, player.point, terms.chest, HitDamage(step, terms), kEffectNone, 0.0f);
    }
    if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s se sacude el hielo: la costra sale volando", step.species.id.c_str());
    NextBossStep(step, kAfterShakeSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd ShakeClosing(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kShakeTurnRate);
    return ScriptEnd::kEndWhenTimeUp;
}

// Stampede: its clock counts in every step and takes the icicles' marker down half a second in.

// The players in the charging body's way, each at most once a charge.
void TrampleAhead(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const float front = AttackPointDistance(step) + kFrontBeyond;
    // Wider than half the body: scale 2 and width 2 give 2.4 + 1 = 3.4 blocks to each side.
    const float halfWidth = boss.scale * step.species.width * kWidthShare + kSideBeyond;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        const Vector3 offset = player.point - boss.position;
        const float along = Dot(offset, facing);
        // With the facing along +z, along is the offset's z and across the size of its x. Players
        // behind the boss's centre have a negative along and are left alone.
        const float across = std::fabs(offset.x * facing.z - offset.z * facing.x);
        if (along < 0.0f || along > front || across > halfWidth) continue;
        if (std::fabs(player.point.y - boss.position.y) > kContactHeight) continue;
        TakeHitBit(boss, player.index);
        BossHitPlayer(step, player.point, boss.position + Vector3{0.0f, kContactRise, 0.0f}, HitDamage(step, terms),
                      kEffectNone, 0.0f);
    }
}

// Where the run ends the icicles fall round the target; a run stopped by a wall breaks it
// when the boss may break its room.
void EndCharge(const BossStep& step, const ScriptTerms& terms, bool blocked)
{
    Creature& boss = step.boss;
    // The marker goes where the target stands as the run ends, which may be far from the boss.
    SetAttackMarker(boss, {terms.target.x, GroundHeightOr(step, terms.target.x, terms.target.y, terms.target.z,
                                                          terms.target.y),
                           terms.target.z});
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s embiste %s: caen los carámbanos", step.species.id.c_str(),
                  blocked ? "contra la pared" : "hasta el final");
    }
    // Comes after the marker is set, so the landing height is read before the wall breaks.
    if (blocked && step.definition.breakRoom) BreachRoomWall(step, BossFacing(step), kStampedeBreach);
    NextBossStep(step, std::max(kShortestAfterCharge, terms.entry->recover));
}

ScriptEnd StampedeAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    CountThrowClock(boss, step.dt, kMarkerSeconds);
    TurnWhileShare(step, terms.target, kStampedeTurnRate, kStampedeTurnShare);
    if (StepTimeUp(boss)) {
        // Fixes the heading for the run: StampedeCharge drives along the yaw and does not turn
        // toward the target.
        SnapToAim(boss);
        // The floor of 0.5 also keeps the division below from zero. BossSlowFactor is left out
        // here but counts in the charge, so a slowed boss covers less ground in the same time.
        const float v = std::max(kSlowestStampede, WalkSpeed(step) * terms.entry->speed);
        boss.boss.hitMask = 0;
        boss.boss.attackValue = 0.0f;
        // A max of 18 at 6 blocks a second gives 3 seconds; 60 would give 10 and is cut to 4.
        NextBossStep(step, std::clamp(terms.entry->max / v, kShortestCharge, kLongestCharge));
    }
    return ScriptEnd::kHandled;
}

ScriptEnd StampedeCharge(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    CountThrowClock(boss, step.dt, kMarkerSeconds);
    const float speed = WalkSpeed(step) * terms.entry->speed * BossSlowFactor(boss);
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    // A run just starting could pass for a stuck one, so the reading is held at zero for the first
    // 0.2 seconds. After that TrackStuck gets the ground covered and the speed asked for.
    if (boss.attackElapsed > kStuckAfter) {
        TrackStuck(step, moved, speed, kStuckShare);
    } else {
        boss.boss.attackValue = 0.0f;
    }
    TrampleAhead(step, terms);
    // The reading must pass 0.12 before the run counts as blocked, so a brief snag does not end
    // it.
    const bool blocked = boss.boss.attackValue > kBlockedSeconds;
    if (blocked || StepTimeUp(boss)) EndCharge(step, terms, blocked);
    return ScriptEnd::kHandled;
}

ScriptEnd StampedeClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    CountThrowClock(step.boss, step.dt, kMarkerSeconds);
    return ScriptEnd::kEndWhenTimeUp;
}

// The place in each table is the attackStep number, so inserting a step moves those after it. The
// test for step 1 in TusksSweep and kTrunkMissStep depend on these places.
constexpr AttackStepSpec kTusksSteps[] = {{TusksWindUp}, {TusksSweep}, {TusksSweep}};
constexpr AttackStepSpec kTrunkSteps[] = {{TrunkReach}, {TrunkHold}, {TrunkLift}, {TrunkThrown}, {TrunkClosing}};
constexpr AttackStepSpec kFrostBlowSteps[] = {{FrostTurn}, {FrostBlowing}};
constexpr AttackStepSpec kShakeOffSteps[] = {{ShakeCrustOff}, {ShakeClosing}};
// The charge alone sets the second field to false, and it is the one step that drives the body
// itself, with DriveBossBody.
constexpr AttackStepSpec kStampedeSteps[] = {{StampedeAim}, {StampedeCharge, false}, {StampedeClosing}};

// Ties each attack id to its steps; a new attack needs a row here as well as its own step table.
constexpr SteppedAttack kHrimfaxiAttacks[] = {
    {kTusks, kTusksSteps},         {kTrunk, kTrunkSteps},       {kFrostBlow, kFrostBlowSteps},
    {kShakeOff, kShakeOffSteps}, {kStampede, kStampedeSteps},
};

}  // namespace

ScriptEnd HrimfaxiScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kHrimfaxiAttacks);
}

}  // namespace game
