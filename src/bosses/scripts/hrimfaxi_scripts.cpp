// The frost mammoth: two tusk sweeps, the trunk that seizes, lifts and throws a player, the
// freezing breath, the shake that throws its ice crust off, and the stampede that may break
// through the room's wall.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_points.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/script_pieces.h"
#include "bosses/scripts/wall_breach.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

constexpr std::uint8_t kTusks = 86;
constexpr std::uint8_t kTrunk = 87;
constexpr std::uint8_t kFrostBlow = 88;
constexpr std::uint8_t kShakeOff = 89;
constexpr std::uint8_t kStampede = 90;

constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectSeized = 25;
constexpr std::uint8_t kEffectFrozen = 26;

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
constexpr float kMarkerSeconds = 0.5f;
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

void TuskSweep(const BossStep& step, const ScriptTerms& terms, const BossAttack& entry)
{
    const Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const float c = std::cos(0.5f * entry.angle * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset = FlatOffset(boss.position, player.point);
        const float d = HorizontalLength(offset);
        if (d > entry.radius || std::fabs(player.point.y - boss.position.y) > terms.height + kHeightSlack) continue;
        if (d > kNearAnyFacing && Dot(offset, facing) / d < c) continue;
        if (!SeesPlayer(step, terms.chest, player.point)) continue;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s barre con los colmillos a un jugador a %.1f bloques", step.species.id.c_str(),
                      static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, terms.chest, EntryDamage(step, entry), kEffectNone, 0.0f);
    }
}

ScriptEnd Tusks(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        if (boss.attackElapsed < kTuskTurnShare * boss.attackDuration) TurnBossToward(step, terms.target, kTuskTurnRate);
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kSweepSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
    case 2:
        if (OnceAt(boss, kSweepAt)) TuskSweep(step, terms, entry);
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, boss.attackStep == 1 ? kSweepSeconds : std::max(kShortestRecover, entry.recover));
        }
        return ScriptEnd::kHandled;
    default:
        return ScriptEnd::kEndWhenTimeUp;
    }
}

// The first player in order within reach of the trunk's tip is seized; true when one was.
bool GrabWithTrunk(const BossStep& step, const BossAttack& entry)
{
    Vector3 mouth;
    Vector3 tip;
    if (!TrunkSweep(step.boss, step.species, mouth, tip)) return false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset = FlatOffset(tip, player.point);
        if (Dot(offset, offset) > kGrabReachSq || std::fabs(player.point.y + 1.0f - tip.y) > kGrabHeight) continue;
        BossHitPlayer(step, player.point, tip, 0.0f, kEffectSeized,
                      std::max(kShortestHold, entry.seconds) + kHoldAfterThrow);
        return true;
    }
    return false;
}

// The throw from the raised trunk: as far as the way ahead is clear, less a block.
void ThrowFromTrunk(const BossStep& step, const BossAttack& entry)
{
    Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const Vector3 tip = boss.position + Vector3{0.0f, std::max(kLowestLift, entry.height), 0.0f} +
                        facing * (AttackPointDistance(step) + kTipBeyond);
    float clear = kFirstClear;
    for (float d = kFirstClear; d <= kLastClear + 1e-4f; d += kClearStep) {
        if (!creatures::HasLineOfSight(step.world, tip, tip + facing * d)) break;
        clear = d;
    }
    const float distance = std::max(1.0f, clear - 1.0f);
    Vector3 landing = tip + facing * distance;
    landing.y = GroundHeightOr(step, landing.x, boss.position.y + 1.0f, landing.z, boss.position.y);
    SetAttackMarker(boss, tip, landing);
    boss.boss.attackClock = 0.0f;
    const float damage = EntryDamage(step, entry);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 chest = player.point + Vector3{0.0f, kThrowChest, 0.0f};
        if ((chest - tip).Length() > kThrowReach) continue;
        BossHitPlayer(step, player.point, boss.position + kUp, damage, kEffectNone, 0.0f);
    }
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s te lanza con la trompa a %.1f bloques", step.species.id.c_str(),
                  static_cast<double>(clear));
    }
}

ScriptEnd Trunk(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    boss.boss.attackClock += step.dt;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        if (boss.attackElapsed < kTrunkTurnShare * boss.attackDuration) TurnBossToward(step, terms.target, kTrunkTurnRate);
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        if (GrabWithTrunk(step, entry)) {
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s te agarra con la trompa", step.species.id.c_str());
            NextBossStep(step, std::max(kShortestHold, entry.seconds));
        } else {
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: la trompa no te alcanza", step.species.id.c_str());
            boss.attackStep = kTrunkMissStep;
            NextBossStep(step, kMissSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kLiftSeconds);
        return ScriptEnd::kHandled;
    case 2:
        if (StepTimeUp(boss)) {
            ThrowFromTrunk(step, entry);
            NextBossStep(step, kThrowSeconds);
        }
        return ScriptEnd::kHandled;
    case 3:
        boss.boss.attackClock = 0.0f;
        if (StepTimeUp(boss)) NextBossStep(step, kAfterThrowSeconds);
        return ScriptEnd::kHandled;
    default:
        if (boss.attackAnimating != 0 && boss.boss.attackClock > kMarkerSeconds) boss.attackAnimating = 0;
        return ScriptEnd::kEndWhenTimeUp;
    }
}

void FrostPuff(const BossStep& step, const BossAttack& entry)
{
    Creature& boss = step.boss;
    const Vector3 mouth = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    const Vector3 facing = BossFacing(step);
    const float c = std::cos(0.5f * entry.angle * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const std::uint32_t bit = BossPlayerBit(player.index);
        if ((boss.boss.hitMask & bit) != 0) continue;
        const Vector3 offset = FlatOffset(mouth, player.point);
        const float d = HorizontalLength(offset);
        if (d > entry.radius || std::fabs(player.point.y - boss.position.y) > kBlowHeight) continue;
        if (d > kNearAnyFacing && Dot(offset, facing) / d < c) continue;
        if (!SeesPlayer(step, mouth, player.point)) continue;
        boss.boss.hitMask |= bit;
        BossHitPlayer(step, player.point, mouth, EntryDamage(step, entry), kEffectFrozen, entry.slowSeconds);
    }
}

ScriptEnd FrostBlow(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kBlowTurnRate);
        if (StepTimeUp(boss)) {
            boss.boss.hitMask = 0;
            boss.boss.attackTally = 0.0f;
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s sopla nieve helada", step.species.id.c_str());
            NextBossStep(step, std::max(kShortestBlow, entry.seconds));
        }
        return ScriptEnd::kHandled;
    case 1:
        TurnBossToward(step, terms.target, kBlowingTurnRate);
        boss.boss.attackTally -= step.dt;
        if (boss.boss.attackTally <= 0.0f) {
            boss.boss.attackTally = kPuffSeconds;
            FrostPuff(step, entry);
        }
        if (StepTimeUp(boss)) NextBossStep(step, kAfterBlowSeconds);
        return ScriptEnd::kHandled;
    default:
        return ScriptEnd::kEndWhenTimeUp;
    }
}

ScriptEnd ShakeOff(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    TurnBossToward(step, terms.target, kShakeTurnRate);
    if (boss.attackStep != 0) return ScriptEnd::kEndWhenTimeUp;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (HorizontalDistance(player.point, boss.position) > entry.radius) continue;
        if (std::fabs(player.point.y - boss.position.y) > kShakeHeight) continue;
        BossHitPlayer(step, player.point, terms.chest, EntryDamage(step, entry), kEffectNone, 0.0f);
    }
    if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s se sacude el hielo: la costra sale volando", step.species.id.c_str());
    NextBossStep(step, kAfterShakeSeconds);
    return ScriptEnd::kHandled;
}

// The players in the charging body's way, each at most once a charge.
void TrampleAhead(const BossStep& step, const BossAttack& entry)
{
    Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const float front = AttackPointDistance(step) + kFrontBeyond;
    const float halfWidth = boss.scale * step.species.width * kWidthShare + kSideBeyond;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const std::uint32_t bit = BossPlayerBit(player.index);
        if ((boss.boss.hitMask & bit) != 0) continue;
        const Vector3 offset = FlatOffset(boss.position, player.point);
        const float along = Dot(offset, facing);
        const float across = std::fabs(offset.x * facing.z - offset.z * facing.x);
        if (along < 0.0f || along > front || across > halfWidth) continue;
        if (std::fabs(player.point.y - boss.position.y) > kContactHeight) continue;
        boss.boss.hitMask |= bit;
        BossHitPlayer(step, player.point, boss.position + Vector3{0.0f, kContactRise, 0.0f}, EntryDamage(step, entry),
                      kEffectNone, 0.0f);
    }
}

// Where the run ends the icicles fall round the target; a run stopped by a wall breaks it
// when the boss may break its room.
void EndCharge(const BossStep& step, const ScriptTerms& terms, const BossAttack& entry, bool blocked)
{
    Creature& boss = step.boss;
    Vector3 mark = terms.target;
    mark.y = GroundHeightOr(step, mark.x, mark.y, mark.z, terms.target.y);
    SetAttackMarker(boss, boss.position, mark);
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s embiste %s: caen los carámbanos", step.species.id.c_str(),
                  blocked ? "contra la pared" : "hasta el final");
    }
    if (blocked && step.definition.breakRoom) BreachRoomWall(step, BossFacing(step), kStampedeBreach);
    NextBossStep(step, std::max(kShortestAfterCharge, entry.recover));
}

ScriptEnd Stampede(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    boss.boss.attackClock += step.dt;
    if (boss.attackAnimating != 0 && boss.boss.attackClock > kMarkerSeconds) boss.attackAnimating = 0;
    switch (boss.attackStep) {
    case 0:
        SettleBossBody(step);
        if (boss.attackElapsed < kStampedeTurnShare * boss.attackDuration) {
            TurnBossToward(step, terms.target, kStampedeTurnRate);
        }
        if (StepTimeUp(boss)) {
            boss.view.yaw = boss.targetYaw;
            const float v = std::max(kSlowestStampede, step.species.speed * entry.speed);
            boss.boss.hitMask = 0;
            boss.boss.attackValue = 0.0f;
            NextBossStep(step, std::clamp(entry.max / v, kShortestCharge, kLongestCharge));
        }
        return ScriptEnd::kHandled;
    case 1: {
        const float speed = step.species.speed * entry.speed * BossSlowFactor(boss);
        boss.moving = 1;
        const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
        if (boss.attackElapsed > kStuckAfter) {
            TrackStuck(step, moved, speed, kStuckShare);
        } else {
            boss.boss.attackValue = 0.0f;
        }
        TrampleAhead(step, entry);
        const bool blocked = boss.boss.attackValue > kBlockedSeconds;
        if (blocked || StepTimeUp(boss)) EndCharge(step, terms, entry, blocked);
        return ScriptEnd::kHandled;
    }
    default:
        SettleBossBody(step);
        return ScriptEnd::kEndWhenTimeUp;
    }
}

}  // namespace

ScriptEnd HrimfaxiScript(const BossStep& step, const ScriptTerms& terms)
{
    switch (step.boss.attackId) {
    case kTusks: return Tusks(step, terms);
    case kTrunk: return Trunk(step, terms);
    case kFrostBlow: return FrostBlow(step, terms);
    case kShakeOff: return ShakeOff(step, terms);
    case kStampede: return Stampede(step, terms);
    default:
        EndBossAttack(step);
        return ScriptEnd::kUnhandled;
    }
}

}  // namespace game
