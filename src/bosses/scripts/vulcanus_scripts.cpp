// The smith of the forge: the hammer whose blow sends a wave round a marked point, the walk to
// his anvil and its ringing that rains sparks round the target, the steam of the pipes on his
// back, the basalt columns and the room flooded with lava.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/landing_wave.h"
#include "bosses/scripts/late_script_terms.h"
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
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kHammer;
using boss_moves::kAnvil;
using boss_moves::kVent;
using boss_moves::kColumns;
using boss_moves::kLava;

// Passed with each scald next to the entry's burn value; SteamPuff is the one place in these
// attacks that uses it.
constexpr std::uint8_t kEffectScalded = 19;
// The one anvilState value that lets the anvil attack go on; AnvilGone treats every other value as
// a missing anvil.
constexpr std::uint8_t kAnvilStands = 1;

// Hammer.
constexpr float kHammerTurnRate = 1.5f;
// Share of the aiming step during which mark and body follow the target. In a step of 1.2 s both
// stop following at 0.9 s, which leaves the last 0.3 s to walk out from under the blow.
constexpr float kHammerAimShare = 0.75f;
constexpr float kNearestBlow = 2.5f;
constexpr float kRaiseSeconds = 0.4f;
constexpr float kBlowSeconds = 0.5f;
constexpr float kBlowAt = 0.08f;
constexpr float kShortestHammerRecover = 0.3f;

// Anvil.
constexpr float kRootTwo = 1.4142135f;
// Slack added to the standing distance, so the walk ends a little short of the exact spot.
constexpr float kArrivedBeyond = 0.75f;
constexpr float kStandAside = 0.785398f;  // he stands at 45 degrees to the anvil
constexpr float kStandTurnRate = 2.0f;
constexpr float kWalkTurnRate = 3.0f;
constexpr float kFacedAnvil = 0.12f;
constexpr float kGiveUpStuck = 0.6f;
constexpr float kSlowestWalk = 0.5f;
constexpr float kStuckAfter = 0.3f;
constexpr float kStuckShare = 0.3f;
constexpr float kShortestHammering = 1.0f;
constexpr std::uint8_t kMostAnvilBlows = 32;
constexpr float kBlowTurn = 2.4f;
constexpr float kSparkSpread = 0.7f;
constexpr float kSparkReach = 28.0f;
constexpr float kSparkHeight = 6.0f;
constexpr float kAfterAnvilSeconds = 0.8f;

// Vent.
constexpr float kShortestSteam = 0.4f;
constexpr float kPuffSeconds = 0.2f;
constexpr float kSteamHeight = 4.0f;
constexpr float kNearAnyFacing = 0.5f;
constexpr float kSteamRise = 2.0f;
constexpr float kNoAim = 0.1f;
constexpr float kAfterSteamSeconds = 0.6f;

// Columns and lava.
constexpr float kColumnsTurnRate = 3.0f;
constexpr float kStampSeconds = 0.5f;
constexpr std::uint32_t kMostColumns = 8;
constexpr float kColumnSeconds = 0.45f;
constexpr float kColumnsAfter = 0.2f;
constexpr float kFloodSeconds = 1.0f;

// Where the hammer falls aiming at the target: ahead no farther than the arm and no nearer
// than 2.5 blocks, to the side no farther than the arm's side, and short of any wall.
Vector3 HammerAimPoint(const BossStep& step, const Vector3& target)
{
    const Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    // Perpendicular to the facing in the ground plane; together they split both the arm and the
    // target's offset into a forward and a sideways part.
    const Vector3 side{facing.z, 0.0f, -facing.x};
    const Vector3 arm = HandGroundPoint(step.species, boss.position, boss.Yaw(), boss.scale) - boss.position;
    const Vector3 toTarget = target - boss.position;
    const float forward = Dot(arm, facing);
    const float sideways = Dot(arm, side);
    // The lower bound is the smaller of 2.5 and the arm's own reach, because std::clamp needs its
    // bounds in order. With an arm 4 blocks ahead, a target at 6 gives 4 and a target at 1 gives
    // 2.5; with an arm of 2 both bounds are 2 and the blow falls there.
    const float along = std::clamp(Dot(toTarget, facing), std::min(kNearestBlow, forward), forward);
    // The hand may lie on either side, so the range runs between zero and its signed offset. An
    // offset of -0.8 gives -0.8 to 0, and a target on the other side then gets 0, straight ahead.
    const float lateral = std::clamp(Dot(toTarget, side), std::min(0.0f, sideways), std::max(0.0f, sideways));
    const Vector3 wanted = boss.position + facing * along + side * lateral;
    return creatures::TraceWalkXZ(step.world, boss.position, wanted);
}

// Hammer.

ScriptEnd HammerAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (boss.attackElapsed < kHammerAimShare * boss.attackDuration) {
        TurnBossToward(step, terms.target, kHammerTurnRate);
        const Vector3 aim = HammerAimPoint(step, terms.target);
        SetAttackMarker(boss, {aim.x, GroundHeightOr(step, aim.x, boss.position.y, aim.z, boss.position.y), aim.z});
        // Held at zero while the mark still moves, so the clock counts from the moment the mark
        // stays put.
        boss.boss.attackClock = 0.0f;
    }
    if (StepTimeUp(boss)) NextBossStep(step, kRaiseSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd HammerRaise(const BossStep& step, const ScriptTerms& /*terms*/)
{
    if (StepTimeUp(step.boss)) {
        // Cleared before the blow step starts, so that step does not inherit a value left by an
        // earlier one.
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, kBlowSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd HammerBlow(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (OnceAt(boss, kBlowAt)) {
        // With attackAnimating set the wave starts from the stored leapTarget, wherever the hand
        // is now. Otherwise it starts from the ground under the hand at the current yaw, traced
        // from the body so that a wall in between stops it.
        const Vector3 impact =
            boss.attackAnimating != 0
                ? boss.leapTarget
                : creatures::TraceWalkXZ(step.world, boss.position,
                                         HandGroundPoint(step.species, boss.position, boss.Yaw(), boss.scale));
        RunLandingWave(step, *terms.entry, impact, kHammerWave);
    }
    // An entry with a recover of 0.1 s still gets 0.3 s.
    if (StepTimeUp(boss)) NextBossStep(step, std::max(kShortestHammerRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// Anvil: every step needs the anvil standing; without it the attack ends at once.

bool AnvilGone(const BossStep& step)
{
    // When this returns true the attack has already been ended here, so a caller has to return at
    // once and must not go on to change the step.
    if (step.boss.boss.anvilState == kAnvilStands) return false;
    EndBossAttack(step);
    return true;
}

// The walk to the anvil: arrived, he turns to stand beside it; blocked too long, he gives up.
ScriptEnd AnvilWalk(const BossStep& step, const ScriptTerms& terms)
{
    if (AnvilGone(step)) return ScriptEnd::kUnhandled;
    Creature& boss = step.boss;
    const Vector3 toAnvil = boss.boss.anvilPoint - boss.position;
    const float dist = HorizontalLength(toAnvil);
    // Standing at 45 degrees at this distance puts the anvil as far ahead as it is to the side,
    // each equal to the part's reach. A reach of 2 needs about 2.83 blocks, and the walk counts as
    // arrived from about 3.58.
    const float need = PartReach(step.species, step.boss.scale) * kRootTwo;
    if (dist <= need + kArrivedBeyond) {
        SettleBossBody(step);
        boss.targetYaw = std::atan2(toAnvil.x, toAnvil.z) - kStandAside;
        boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kStandTurnRate, step.dt);
        // Within 0.12 radians, about 7 degrees, is close enough. Running out of time also leads on
        // to the raise, so a boss that has arrived never fails for an unfinished turn.
        if (std::fabs(WrapAngle(boss.targetYaw - boss.Yaw())) < kFacedAnvil || StepTimeUp(boss)) {
            NextBossStep(step, terms.entry->windup);
        }
        return ScriptEnd::kHandled;
    }
    // Reached only while he is still too far away, so here a step that runs out of time ends the
    // attack instead of leading to the raise. The other way out is the stuck measure that
    // TrackStuck is given to keep.
    if (boss.boss.attackValue > kGiveUpStuck || StepTimeUp(boss)) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s no llega a su yunque (se queda a %.1f bloques; le hacen falta %.1f)",
                      step.species.id.c_str(), static_cast<double>(dist), static_cast<double>(need));
        }
        EndBossAttack(step);
        return ScriptEnd::kHandled;
    }
    boss.targetYaw = std::atan2(toAnvil.x, toAnvil.z);
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kWalkTurnRate, step.dt);
    // The floor is applied after the slowing factor: a walk of 2 slowed to a tenth would be 0.2,
    // but he still goes at 0.5.
    const float speed = std::max(kSlowestWalk, WalkSpeed(step) * BossSlowFactor(boss));
    boss.moving = 1;
    // He is driven along the yaw he has now, not the one he is turning to, so the path bends while
    // he comes round. The distance really moved is what the stuck check works from.
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    if (boss.attackElapsed > kStuckAfter) {
        TrackStuck(step, moved, speed, kStuckShare);
    } else {
        // During the first 0.3 s the measure is kept at zero, so setting off slowly does not count
        // as being blocked and no old value carries over.
        boss.boss.attackValue = 0.0f;
    }
    return ScriptEnd::kHandled;
}

ScriptEnd AnvilRaise(const BossStep& step, const ScriptTerms& terms)
{
    if (AnvilGone(step)) return ScriptEnd::kUnhandled;
    if (StepTimeUp(step.boss)) {
        // AnvilHammering works out when the next ring is due from this count, so it has to be zero
        // before the hammering step begins.
        step.boss.boss.attackCount = 0;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s martillea su yunque", step.species.id.c_str());
        // The minimum of 1 s leaves room for the first ring, which is due at 0.5 s.
        NextBossStep(step, std::max(kShortestHammering, terms.entry->seconds));
    }
    return ScriptEnd::kHandled;
}

// Each ring of the anvil rains sparks round the target, a little off it each time.
void StrikeAnvil(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const std::uint8_t n = boss.boss.attackCount;
    // Each ring turns the offset by 2.4 radians, about 137 degrees, at a constant 0.7 blocks from
    // the target. Ring 0 falls at (0, 0.7) in x and z, ring 1 at about (0.47, -0.52), so
    // neighbouring rings land well apart.
    const float a = kBlowTurn * static_cast<float>(n);
    const Vector3 offset{kSparkSpread * std::sin(a), 0.0f, kSparkSpread * std::cos(a)};
    // Counted before the range check, so a ring whose sparks do not reach is spent as well. If it
    // were not, the ring would stay due and be struck again on every step.
    boss.boss.attackCount = static_cast<std::uint8_t>(n + 1);
    if (terms.dist <= kSparkReach && std::fabs(terms.target.y - boss.position.y) < kSparkHeight) {
        const Vector3 spot = terms.target + offset;
        // The ground is looked up from the target's level, since he may stand up to 6 blocks above
        // or below the boss.
        SetAttackMarker(boss, {spot.x, GroundHeightOr(step, spot.x, terms.target.y, spot.z, terms.target.y), spot.z});
        boss.boss.attackClock = 0.0f;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: ¡TAN! llueven chispas (%u) alrededor de un jugador a %.1f bloques",
                      step.species.id.c_str(), static_cast<unsigned>(n + 1), static_cast<double>(terms.dist));
        }
    } else if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: ¡TAN!, pero las chispas no llegan (el jugador está a %.1f bloques)",
                  step.species.id.c_str(), static_cast<double>(terms.dist));
    }
}

// At most one ring a simulation step: at 0.5 s, then every 1.5 s.
ScriptEnd AnvilHammering(const BossStep& step, const ScriptTerms& terms)
{
    if (AnvilGone(step)) return ScriptEnd::kUnhandled;
    Creature& boss = step.boss;
    const std::uint32_t n = boss.boss.attackCount;
    const auto beats = static_cast<std::uint32_t>(std::floor(2.0f * boss.attackElapsed));
    // Beats are whole half-seconds: ring 0 needs beat 1 (0.5 s), ring 1 beat 4 (2 s), ring 2 beat
    // 7 (3.5 s). After a long step the rings that are overdue follow one per step. The last
    // allowed, the 32nd, is due at 47 s.
    if (n < kMostAnvilBlows && beats >= 3 * n + 1) StrikeAnvil(step, terms);
    if (StepTimeUp(boss)) NextBossStep(step, kAfterAnvilSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd AnvilClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    // The step does not advance itself; it leaves the ending to the caller once the time is up.
    return AnvilGone(step) ? ScriptEnd::kUnhandled : ScriptEnd::kEndWhenTimeUp;
}

// Vent: the boss does not turn.

// The cosine between a direction and the horizontal offset; 0 for an offset of 0.1 or less.
float CosineToward(const Vector3& direction, const Vector3& offset)
{
    const float d = HorizontalLength(offset);
    return d > kNoAim ? Dot(offset, direction) / d : 0.0f;
}

// Tests every player against a wedge behind the boss, given as the cosine of its half angle and a
// reach from his centre. The hit mask lets a player be scalded once per release, however many
// puffs follow.
void SteamPuff(const BossStep& step, const ScriptTerms& terms, const Vector3& back, float c, float reach)
{
    Creature& boss = step.boss;
    const float halfWidth = 0.5f * boss.scale * step.species.width;
    const Vector3 source = boss.position + back * halfWidth + Vector3{0.0f, kSteamRise, 0.0f};
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        const Vector3 offset = player.point - boss.position;
        const float d = HorizontalLength(offset);
        if (d > reach || std::fabs(player.point.y - boss.position.y) > kSteamHeight) continue;
        // Within half a block the direction means little, so the angle is not tested; that also
        // keeps a distance of zero out of the division. With c at 0.707, a player 3 behind and 2
        // aside (0.83) is hit, and one 2 behind and 3 aside (0.55) is not.
        if (d > kNearAnyFacing && Dot(offset, back) / d < c) continue;
        // A player behind cover is skipped before his bit is taken, so a later puff can still
        // catch him if he steps out.
        if (!SeesPlayer(step, terms.chest, player.point)) continue;
        TakeHitBit(boss, player.index);
        // Tells VentSteam at the end of the step that somebody was caught.
        boss.boss.attackFlag = 1;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s escalda con el vapor a un jugador a %.1f bloques", step.species.id.c_str(),
                      static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, source, HitDamage(step, terms), kEffectScalded, terms.entry->burn);
    }
}

ScriptEnd VentWait(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (StepTimeUp(boss)) {
        boss.boss.hitMask = 0;
        // Zero makes the first steam step puff immediately, since the tally is lowered before it
        // is tested.
        boss.boss.attackTally = 0.0f;
        boss.boss.attackFlag = 0;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s suelta el vapor de las tuberías", step.species.id.c_str());
        NextBossStep(step, std::max(kShortestSteam, terms.entry->seconds));
    }
    return ScriptEnd::kHandled;
}

ScriptEnd VentSteam(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 back = BossFacing(step) * -1.0f;
    // The entry gives the full angle in degrees: 120 gives the cosine of 60, which is 0.5.
    const float c = std::cos(0.5f * terms.entry->angle * kRadiansPerDegree);
    // Measured from the centre, so the entry's radius counts from the body's edge: width 2 at
    // scale 1.5 with radius 5 reaches 6.5.
    const float reach = 0.5f * boss.scale * step.species.width + terms.entry->radius;
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // Set afresh, not added to, so the overshoot is dropped and a step puffs once at most.
        // With steps of 0.15 s the puffs come every 0.3 s.
        boss.boss.attackTally = kPuffSeconds;
        SteamPuff(step, terms, back, c, reach);
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (boss.boss.attackFlag == 0 && IsBossProbeOn()) {
        const bool behind = CosineToward(back, terms.target - boss.position) >= c;
        LogPrintf("SONDA jefe: %s: el vapor no te pilla (a %.1f bloques, llega a %.1f; %s)", step.species.id.c_str(),
                  static_cast<double>(terms.dist), static_cast<double>(reach),
                  behind ? "detrás de él" : "fuera de su corro");
    }
    NextBossStep(step, kAfterSteamSeconds);
    return ScriptEnd::kHandled;
}

// Columns.

std::uint32_t ColumnCount(const BossAttack& entry) { return std::clamp<std::uint32_t>(entry.count, 1, kMostColumns); }

ScriptEnd ColumnsStamp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kColumnsTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const Vector3 mark{terms.target.x, GroundHeightOr(step, terms.target.x, terms.target.y, terms.target.z, terms.target.y),
                       terms.target.z};
    // The mark is laid once, where the target stands as the step ends; unlike the hammer's, it
    // does not follow him beforehand.
    SetAttackMarker(boss, mark);
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s pisa fuerte: %u columnas de basalto alrededor de (%.0f, %.0f, %.0f)",
                  step.species.id.c_str(), ColumnCount(*terms.entry), static_cast<double>(mark.x),
                  static_cast<double>(mark.y), static_cast<double>(mark.z));
    }
    NextBossStep(step, kStampSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd ColumnsRise(const BossStep& step, const ScriptTerms& terms)
{
    if (StepTimeUp(step.boss)) {
        // Lasts long enough for every column in turn plus the entry's delay: 6 columns with a
        // delay of 1 s give 2.7 + 1 + 0.2 = 3.9 s. The count is the clamped one, so an entry of 0
        // is timed as 1 and one of 20 as 8.
        NextBossStep(step, static_cast<float>(ColumnCount(*terms.entry)) * kColumnSeconds + terms.entry->delay +
                               kColumnsAfter);
    }
    return ScriptEnd::kHandled;
}

// Lava: the flood is the effects pass's; the boss waits for it without turning.

ScriptEnd LavaWait(const BossStep& step, const ScriptTerms& terms)
{
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: ¡la sala se inunda de lava! (%.0f bloques, %.0f s)", step.species.id.c_str(),
                  static_cast<double>(terms.entry->radius), static_cast<double>(terms.entry->seconds));
    }
    // The entry's radius and seconds appear only in the probe line here; this step's length does
    // not depend on them.
    NextBossStep(step, kFloodSeconds);
    return ScriptEnd::kHandled;
}

// The order of each table is the order of play, as a step only ever moves on to the next. The last
// hammer, vent, column and lava entries still call NextBossStep, so those attacks finish in a
// timed step with no function of its own, which RunSteppedAttack has to handle.
constexpr AttackStepSpec kHammerSteps[] = {{HammerAim}, {HammerRaise}, {HammerBlow}};
// AnvilWalk is the one entry with its second field given, and also the one step here that drives
// the body.
constexpr AttackStepSpec kAnvilSteps[] = {{AnvilWalk, false}, {AnvilRaise}, {AnvilHammering}, {AnvilClosing}};
constexpr AttackStepSpec kVentSteps[] = {{VentWait}, {VentSteam}};
constexpr AttackStepSpec kColumnsSteps[] = {{ColumnsStamp}, {ColumnsRise}};
constexpr AttackStepSpec kLavaSteps[] = {{LavaWait}};

// Pairs each move id with its table; a new attack needs a row here to be run.
constexpr SteppedAttack kVulcanusAttacks[] = {
    {kHammer, kHammerSteps}, {kAnvil, kAnvilSteps},     {kVent, kVentSteps},
    {kColumns, kColumnsSteps}, {kLava, kLavaSteps},
};

}  // namespace

// Keeps nothing between calls: the count, tally, flag, mask and clock all live in the boss's own
// state, so several bosses can share these functions.
ScriptEnd VulcanusScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kVulcanusAttacks);
}

}  // namespace game
