// The sun priest's attacks: two khopesh cuts, the sunbeam sweeping an arc of the ground, the
// bandage that catches one player and reels it in, the sandstorm that hurts everyone near it
// once a second (and turns into a khopesh when the target comes close), and the scarabs.
#include <algorithm>
#include <array>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kKhopesh;
using boss_moves::kSunbeam;
using boss_moves::kWraps;
using boss_moves::kSandstorm;
using boss_moves::kScarabs;

constexpr std::uint8_t kEffectNone = 0;
// Passed to BossHitPlayer for the bandage catch alone; the beam and the storm pass kEffectNone
// with zero seconds.
constexpr std::uint8_t kEffectWrapped = 23;

// Khopesh.
constexpr float kKhopeshTurnRate = 5.0f;
constexpr float kCutTurnRate = 6.0f;
// Shorter than kCutAt, so the boss has stopped turning by 0.08 s and the blow at 0.1 s lands along
// a direction already settled.
constexpr float kCutTurnSeconds = 0.08f;
constexpr float kCutAt = 0.1f;
constexpr float kCutSeconds = 0.32f;
constexpr float kCutRange = 1.2f;
constexpr float kShortestCutRecover = 0.2f;

// Sunbeam.
constexpr float kBeamAimRate = 4.0f;
constexpr float kShortestSweepSeconds = 0.4f;
constexpr float kSweepFloorSeconds = 0.05f;
constexpr float kBeamNearest = 0.5f;
constexpr float kBeamShortestReach = 2.0f;
constexpr float kBeamPastReach = 2.0f;
constexpr float kBeamHeightSpan = 4.0f;
constexpr float kBeamArcSlack = 0.06f;
// Measured above the height of the aim point: where the beam line is still more than this far up,
// it passes over a player.
constexpr float kBeamOverhead = 2.4f;
constexpr float kBeamOriginShare = 0.95f;
constexpr float kBeamAfterSeconds = 0.8f;

// Wraps: the bandage flies 18 blocks per second.
constexpr float kWrapsTurnRate = 5.0f;
constexpr float kWrapsTurnShare = 0.75f;
constexpr float kBandageSpeed = 18.0f;
constexpr float kShortestFlight = 0.2f;
// A radius of 1.2 blocks, squared so that the catch test needs no square root.
constexpr float kCatchRadiusSq = 1.44f;
constexpr float kCatchChestRise = 0.9f;
constexpr float kCatchHeightSpan = 1.5f;
constexpr float kSlowestPull = 2.0f;
constexpr float kShortestHold = 0.2f;
constexpr float kLongestHold = 2.5f;
constexpr float kHoldExtra = 0.25f;
constexpr float kWrapsDamageShare = 0.25f;
constexpr float kWallBackSeconds = 0.4f;
constexpr float kMissBackSeconds = 0.45f;
constexpr float kPullBlowSeconds = 0.4f;
constexpr float kPullBlowAt = 0.12f;
// Index of WrapsPullBlow in kWrapsSteps; the two must be changed together, since BandageBack uses
// it to skip that blow.
constexpr std::uint8_t kPullBlowStep = 3;

// Sandstorm.
constexpr float kStormTurnRate = 3.0f;
constexpr float kStormSweepRate = 1.5f;
constexpr float kStormTickSeconds = 1.0f;
constexpr float kShortestStorm = 0.5f;
constexpr float kStormHeightSpan = 6.0f;
constexpr float kStormHitRise = 1.2f;
constexpr float kStormToBlade = 0.6f;
constexpr float kBladeWindUpMost = 0.6f;
constexpr float kStormAfterSeconds = 0.8f;

// Scarabs.
constexpr float kScarabTurnRate = 4.0f;
constexpr float kScarabSeconds = 1.0f;
constexpr float kScarabAfterSeconds = 0.6f;

// Khopesh.

ScriptEnd KhopeshTurn(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kKhopeshTurnRate);
    if (StepTimeUp(step.boss)) {
        // attackFlag is cleared ahead of each step that times its blow with OnceAt, so a blow
        // already struck does not hold back the next one.
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, kCutSeconds);
    }
    return ScriptEnd::kHandled;
}

// Serves as both step 1 and step 2 of the attack, so everything that differs between the two cuts
// hangs on attackStep.
ScriptEnd KhopeshCut(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (boss.attackElapsed < kCutTurnSeconds) TurnBossToward(step, terms.target, kCutTurnRate);
    if (OnceAt(boss, kCutAt)) ConeHitPlayers(step, terms.entry->damage, kCutRange);
    if (StepTimeUp(boss)) {
        boss.boss.attackFlag = 0;
        // The first cut leads into a second of equal length; the second leads into the recovery,
        // never shorter than 0.2 s even when the entry gives zero.
        NextBossStep(step, boss.attackStep == 1 ? kCutSeconds : std::max(kShortestCutRecover, terms.entry->recover));
    }
    return ScriptEnd::kHandled;
}

// Sunbeam.

ScriptEnd SunbeamAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Turns toward the stored aim point, not the live target. SunbeamTest takes its reach and
    // height from the same point, so the arc and the beam's length agree.
    TurnBossToward(step, boss.boss.attackAim, kBeamAimRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const float dx = boss.boss.attackAim.x - boss.position.x;
    const float dz = boss.boss.attackAim.z - boss.position.z;
    // Within 0.1 block of the aim there is no meaningful direction for atan2, so the boss keeps
    // the yaw it already has.
    if (dx * dx + dz * dz > 0.01f) {
        boss.targetYaw = std::atan2(dx, dz);
        SnapToAim(boss);
    }
    // Both must be reset before the sweep: the mask holds the players this beam has already dealt
    // with, and attackClock holds the angle swept so far, which starts at the arc's near edge.
    boss.boss.hitMask = 0;
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s suelta el rayo de sol", step.species.id.c_str());
    NextBossStep(step, std::max(kShortestSweepSeconds, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// The beam turns from yaw - A to yaw + A over the step; a player is tested once, when the
// beam's swept angle passes it this simulation step.
void SunbeamTest(const BossStep& step, const ScriptTerms& terms, float half, float before, float after)
{
    Creature& boss = step.boss;
    const Vector3& aim = boss.boss.attackAim;
    // The floor of 2 blocks also keeps the division by reach below well defined when the aim lies
    // at the boss's feet.
    const float reach = std::max(kBeamShortestReach, HorizontalLength(aim - boss.position));
    const Vector3 sun = WeakPointPosition(boss, step.species);
    const Vector3 origin = boss.position + Vector3{0.0f, kBeamOriginShare * terms.height, 0.0f};
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
        const float d = HorizontalLength(offset);
        // Right at the boss the angle to a player means little, so the nearest half block is left
        // out. With the aim 10 blocks away, players from 0.5 to 12 blocks are considered.
        if (d < kBeamNearest || d > reach + kBeamPastReach) continue;
        if (std::fabs(player.point.y - aim.y) > kBeamHeightSpan) continue;
        // The player's angle counted from the starting edge of the arc, the same scale as before
        // and after. With a half arc of 45 degrees, a player straight ahead is at 45 degrees and
        // is met halfway through the sweep.
        const float g = WrapAngle(std::atan2(offset.x, offset.z) - (boss.Yaw() - half));
        if (g < before - kBeamArcSlack || g > after + kBeamArcSlack) continue;
        // The beam slopes from the sun down to the aim height at reach. With the sun 6 above the
        // aim and a reach of 10, it is 3 up at distance 5 and passes overhead, but 1.8 up at
        // distance 7 and can hit. Past reach the value turns negative, so nobody there is skipped.
        if ((1.0f - d / reach) * (sun.y - aim.y) > kBeamOverhead) continue;
        // Taken before the sight test, so a player behind cover when the beam passes has spent
        // this sweep's one test and is not hit by stepping out afterwards. Players skipped by the
        // checks above keep their bit free.
        TakeHitBit(boss, player.index);
        if (SeesPlayer(step, origin, player.point)) {
            BossHitPlayer(step, player.point, sun, HitDamage(step, terms), kEffectNone, 0.0f);
        } else if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el rayo de sol da en una columna (te cubre)", step.species.id.c_str());
        }
    }
}

// Turns elapsed time into a swept angle and tests the slice between the previous angle and the new
// one, so consecutive slices join without gaps whatever the step length.
ScriptEnd SunbeamSweep(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float half = 0.5f * terms.entry->angle * kRadiansPerDegree;
    // The floor prevents a division by zero, and the clamp stops the beam at the far edge when the
    // elapsed time overshoots the duration.
    const float p = std::clamp(boss.attackElapsed / std::max(kSweepFloorSeconds, boss.attackDuration), 0.0f, 1.0f);
    const float before = boss.boss.attackClock;
    const float after = 2.0f * half * p;
    boss.boss.attackClock = after;
    // Runs before the time check so that the final slice, up to the far edge, is still tested.
    SunbeamTest(step, terms, half, before, after);
    if (StepTimeUp(boss)) NextBossStep(step, kBeamAfterSeconds);
    return ScriptEnd::kHandled;
}

// Wraps.

ScriptEnd WrapsWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnWhileShare(step, terms.target, kWrapsTurnRate, kWrapsTurnShare);
    if (StepTimeUp(boss)) {
        SnapToAim(boss);
        boss.boss.attackFlag = 0;
        // Flight time is range over speed: a max of 9 blocks gives 0.5 s, while 1.8 blocks would
        // give 0.1 s and is raised to 0.2 s.
        NextBossStep(step, std::max(kShortestFlight, terms.entry->max / kBandageSpeed));
    }
    return ScriptEnd::kHandled;
}

// The bandage goes back without a catch: straight to the last step.
void BandageBack(const BossStep& step, float seconds)
{
    // Reached from the flight or the reel-in. Setting the pull blow's index first makes
    // NextBossStep move on past it, so a bandage that holds nobody ends in a plain pause with no
    // blow.
    step.boss.attackStep = kPullBlowStep;
    NextBossStep(step, seconds);
}

// Leaves, stone and every other solid block stop the bandage; air and water do not.
bool BandageMeetsWall(const BossStep& step, const Vector3& tip)
{
    // Floor rather than a plain cast keeps negative coordinates in the right block: -0.3 belongs
    // to block -1, while truncation would give 0.
    const BlockId id = step.world.GetBlock(static_cast<std::int32_t>(std::floor(tip.x)),
                                           static_cast<std::int32_t>(std::floor(tip.y)),
                                           static_cast<std::int32_t>(std::floor(tip.z)));
    return id != blocks::kAir && !IsWaterBlock(id) && !IsPassableBlock(id);
}

// Each step ends in one of four ways: a wall sends the bandage back, a catch starts the reel-in,
// time running out counts as a miss, or the flight goes on.
ScriptEnd WrapsFlight(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    Vector3 hand;
    Vector3 tip;
    WrapsPoints(boss, step.species, hand, tip);
    // Checked before the players, so a tip that is inside a wall this step catches nobody.
    if (BandageMeetsWall(step, tip)) {
        BandageBack(step, kWallBackSeconds);
        return ScriptEnd::kHandled;
    }
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float dx = player.point.x - tip.x;
        const float dz = player.point.z - tip.z;
        if (dx * dx + dz * dz > kCatchRadiusSq) continue;
        if (std::fabs(player.point.y + kCatchChestRise - tip.y) > kCatchHeightSpan) continue;
        const float caught = HorizontalLength(player.point - boss.position);
        const float pull = std::max(kSlowestPull, WalkSpeed(step) * terms.entry->speed);
        // Time needed to drag the player from where he was caught to the boss's reach. Caught at
        // 11 blocks with a reach of 3 and a pull of 4, he is held for 2 s. A player already within
        // reach gives a negative value, which becomes 0.2 s.
        const float hold = std::clamp((caught - terms.reach) / pull, kShortestHold, kLongestHold);
        BossHitPlayer(step, player.point, tip, HitDamage(step, terms) * kWrapsDamageShare, kEffectWrapped,
                      hold + kHoldExtra);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s enrolla a un jugador con las vendas a %.1f bloques", step.species.id.c_str(),
                      static_cast<double>(caught));
        }
        // Health at the moment of the catch, recorded just before the reel-in, the step that asks
        // LostEscapeShare whether the boss has been hurt enough to let go.
        boss.boss.healthMark = boss.stats.health;
        NextBossStep(step, hold);
        PlayBossSound(step, audio::kSoundBoatCreak, 1.0f, 1.3f, 40.0f);
        // Leaving the loop here limits the bandage to one player, the first in list order who is
        // in range, not necessarily the closest.
        return ScriptEnd::kHandled;
    }
    if (StepTimeUp(boss)) BandageBack(step, kMissBackSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd WrapsReelIn(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Asked before the time check, so enough damage in the very last moment of the pull still
    // frees the player and cancels the closing blow.
    if (LostEscapeShare(boss, terms.entry->escape)) {
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: le cortan las vendas (le han pegado)", step.species.id.c_str());
        BandageBack(step, kMissBackSeconds);
        return ScriptEnd::kHandled;
    }
    if (StepTimeUp(boss)) {
        boss.boss.attackFlag = 0;
        NextBossStep(step, kPullBlowSeconds);
    }
    return ScriptEnd::kHandled;
}

// The blow at the end of a full pull closes the attack.
ScriptEnd WrapsPullBlow(const BossStep& step, const ScriptTerms& terms)
{
    if (OnceAt(step.boss, kPullBlowAt)) ConeHitPlayers(step, terms.entry->damage, kCutRange);
    return ScriptEnd::kEndWhenTimeUp;
}

// Sandstorm.

ScriptEnd StormTurn(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kStormTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Starts with a full second on the tally, so the first hit comes one second into the storm and
    // not at its outset.
    boss.boss.attackTally = kStormTickSeconds;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: ¡tormenta de arena! (%.0f s a %.0f bloques)", step.species.id.c_str(),
                  static_cast<double>(terms.entry->seconds), static_cast<double>(terms.entry->radius));
    }
    NextBossStep(step, std::max(kShortestStorm, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// The storm reaches through walls: no line of sight is asked.
void StormHits(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The storm's area is an upright cylinder around the boss: the entry's radius on the
        // ground, and 6 blocks both up and down.
        if (HorizontalLength(player.point - boss.position) > terms.entry->radius) continue;
        if (std::fabs(player.point.y - boss.position.y) > kStormHeightSpan) continue;
        BossHitPlayer(step, player.point, player.point + Vector3{0.0f, kStormHitRise, 0.0f}, HitDamage(step, terms),
                      kEffectNone, 0.0f);
    }
}

// A target inside the storm's eye is cut down with the khopesh at once.
bool BreakIntoKhopesh(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const std::int32_t blade = FindBossAttackEntry(step, kKhopesh, false);
    // Without a khopesh entry the storm simply goes on. With a reach of 2.5, the target has to
    // come within 3.1 blocks.
    if (blade < 0 || terms.dist > terms.reach + kStormToBlade) return false;
    if (std::fabs(terms.target.y - boss.position.y) >= terms.height + 1.0f) return false;
    const float windUp = std::min(kBladeWindUpMost, step.definition.attacks[blade].windup);
    // The storm is closed before the khopesh starts, so the new attack begins from its own first
    // step. Its wind-up is cut to 0.6 s at most: an entry of 1 s gives 0.6, one of 0.4 stays 0.4.
    EndBossAttack(step);
    StartBossAttack(step, blade, kKhopesh, windUp);
    return true;
}

ScriptEnd StormBlow(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kStormSweepRate);
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // Set back to a full second instead of adding one, so an overlong step deals a single hit
        // and not several in a row.
        boss.boss.attackTally = kStormTickSeconds;
        StormHits(step, terms);
    }
    // Comes after the hits, so a tick that is due still lands. It must return at once, because the
    // running attack is now the khopesh and the storm's time check below would act on that one.
    if (BreakIntoKhopesh(step, terms)) return ScriptEnd::kHandled;
    if (StepTimeUp(boss)) NextBossStep(step, kStormAfterSeconds);
    return ScriptEnd::kHandled;
}

// Scarabs.

ScriptEnd ScarabTurn(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kScarabTurnRate);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    if (IsBossProbeOn()) {
        // This clamped figure goes to the log alone: a count of 4 prints 8, 0 prints 1 and 7
        // prints 12.
        LogPrintf("SONDA jefe: %s: le salen %u escarabajos de la boca", step.species.id.c_str(),
                  std::clamp(2u * terms.entry->count, 1u, 12u));
    }
    NextBossStep(step, kScarabSeconds);
    return ScriptEnd::kHandled;
}

// The effects pass lets the scarabs out over this step.
ScriptEnd ScarabsPour(const BossStep& step, const ScriptTerms& /*terms*/)
{
    // Deals no damage and does not turn the boss; it only keeps the step open for its second and
    // then adds the closing pause.
    if (StepTimeUp(step.boss)) NextBossStep(step, kScarabAfterSeconds);
    return ScriptEnd::kHandled;
}

// Position in these tables is the attackStep number, so reordering entries changes what KhopeshCut
// and BandageBack do. The closing pauses, such as the khopesh recovery, run as a step after the
// last entry.
constexpr AttackStepSpec kKhopeshSteps[] = {{KhopeshTurn}, {KhopeshCut}, {KhopeshCut}};
constexpr AttackStepSpec kSunbeamSteps[] = {{SunbeamAim}, {SunbeamSweep}};
constexpr AttackStepSpec kWrapsSteps[] = {{WrapsWindUp}, {WrapsFlight}, {WrapsReelIn}, {WrapsPullBlow}};
constexpr AttackStepSpec kSandstormSteps[] = {{StormTurn}, {StormBlow}};
constexpr AttackStepSpec kScarabSteps[] = {{ScarabTurn}, {ScarabsPour}};

constexpr SteppedAttack kAkhenSunAttacks[] = {
    {kKhopesh, kKhopeshSteps}, {kSunbeam, kSunbeamSteps}, {kWraps, kWrapsSteps},
    {kSandstorm, kSandstormSteps}, {kScarabs, kScarabSteps},
};

}  // namespace

ScriptEnd AkhenSunScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kAkhenSunAttacks);
}

}  // namespace game
