// The lava heart's attacks (the lava wave of its fists, the magma wave of its third heartbeat,
// the cracks that basalt columns burst from, the lava fissures) and the family table it shares
// with the void behemoth.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/shock_waves.h"
#include "bosses/ground/volcanic_boss_steps.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kMagmaFists;
using boss_moves::kHeartbeat;
using boss_moves::kBasaltRise;
using boss_moves::kLavaFissures;
using boss_moves::kMagmaCharge;
using boss_moves::kVoidGrasp;
using boss_moves::kAntimatter;
using boss_moves::kTearArena;

constexpr float kTurnRate = 1.5f;

// Lava wave of the fists; the heartbeat's wave starts as far out.
constexpr float kAimShare = 0.75f;
// Multiplied by the boss's scale: at scale 2 the wave starts 10 blocks out.
constexpr float kWaveStartPerScale = 5.0f;
constexpr float kShortestWave = 0.3f;
// Slack added to the scanned clearance, so a player pressed against the wall is still within the
// wave's limit.
constexpr float kPastTheWall = 0.5f;
// Counted to either side of the front, so the band that hits is 2.6 blocks deep.
constexpr float kFrontWidth = 1.3f;
constexpr float kWaveHeight = 2.5f;
constexpr float kWaveSourceRaise = 0.5f;
constexpr std::uint8_t kEffectLavaWave = 47;
// Added to the heartbeat's step so that it outlasts the wave's own time.
constexpr float kHeartbeatTail = 0.3f;

// Basalt rise.
constexpr std::uint32_t kMostCracks = 6;
constexpr float kShortestCrackGap = 0.5f;
constexpr float kShortestSprout = 0.3f;
constexpr float kCracksTail = 0.4f;

// Lava fissures.
constexpr std::uint32_t kFewestFissures = 2;
constexpr std::uint32_t kMostFissures = 8;
constexpr float kShortestFissures = 1.0f;
constexpr float kLongestFissures = 6.3f;

// Sets both the length of the wave step and the divisor of its progress, so the front arrives as
// the step ends; the floor also keeps that divisor above zero.
float WaveSeconds(const BossAttack& entry) { return std::max(kShortestWave, entry.seconds); }

// Magma fists.

ScriptEnd FistsWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnWhileShare(step, terms.target, kTurnRate, kAimShare);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Scanned once, as the fists land, because FistsWave clamps its reach to this ring on every
    // tick.
    ScanClearanceRing(boss, step.world, terms.entry->radius);
    // A bit left over from an earlier attack would make the wave skip that player.
    boss.boss.hitMask = 0;
    // For this attack the tally holds the smallest gap seen between a player and the front. It
    // only feeds the log line for a wave that hits nobody.
    boss.boss.attackTally = kNoMissYet;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s golpea el suelo: una ola de lava en %.0f grados hasta %.0f bloques en %.1f s (un "
                  "jugador a %.1f)",
                  step.species.id.c_str(), static_cast<double>(terms.entry->angle),
                  static_cast<double>(terms.entry->radius), static_cast<double>(terms.entry->seconds),
                  static_cast<double>(terms.dist));
    }
    NextBossStep(step, WaveSeconds(*terms.entry));
    return ScriptEnd::kHandled;
}

// The wave runs out over the arc in front of the boss and stops at the walls of its ring.
ScriptEnd FistsWave(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const float p = std::clamp(boss.attackElapsed / WaveSeconds(entry), 0.0f, 1.0f);
    const float r0 = kWaveStartPerScale * boss.scale;
    // At least one block beyond the start, so the front still moves outward when the entry's
    // radius is small for the boss's scale.
    const float r = std::max(1.0f + r0, entry.radius);
    // At scale 1 with a radius of 20 the front starts at 5, is at 12.5 halfway and ends at 20.
    const float front = r0 + (r - r0) * p;
    // The entry's angle is the whole arc: 90 degrees means 45 to each side of the facing.
    const float halfArc = 0.5f * entry.angle * kRadiansPerDegree;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset = player.point - boss.position;
        // A player closer than the wave's start counts as standing on it, so the space right at
        // the boss's feet gives no shelter when the wave sets out.
        const float dist = std::max(HorizontalLength(offset), r0);
        const float heading = std::atan2(offset.x, offset.z);
        // Wrapping matters across the half turn: a heading of 3.1 and a yaw of -3.1 differ by 6.2
        // as numbers but by only 0.08 as angles.
        const float off = std::fabs(WrapAngle(heading - boss.Yaw()));
        // The limit is taken in the player's own direction, so a wall shelters those behind it
        // without shortening the wave elsewhere.
        const float limit = ClampToClearance(boss, heading, r) + kPastTheWall;
        const float gap = std::fabs(dist - front);
        if (off <= halfArc && dist <= limit) boss.boss.attackTally = std::min(boss.boss.attackTally, gap);
        // Each player is hit at most once per wave, although the front stays within reach of them
        // for several ticks.
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        if (off > halfArc || dist > limit || gap > kFrontWidth) continue;
        // Being too high or too low does not set the hit bit, so a player who drops back while the
        // front is still near is hit after all.
        if (std::fabs(player.point.y - boss.position.y) > kWaveHeight) continue;
        TakeHitBit(boss, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: la ola de lava pilla a un jugador (a %.1f bloques)", step.species.id.c_str(),
                      static_cast<double>(dist));
        }
        BossHitPlayer(step, player.point, boss.position + Vector3{0.0f, kWaveSourceRaise, 0.0f},
                      HitDamage(step, terms), kEffectLavaWave, entry.push);
    }
    // Checked after the players, so the last tick of the wave can still hit.
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: la ola de lava no pilla a nadie (el jugador más cerca de su frente, dentro del arco, "
                  "a %.1f bloques; pega a 1,3)",
                  step.species.id.c_str(), static_cast<double>(boss.boss.attackTally));
    }
    StartRecoveryStep(step, terms);
    return ScriptEnd::kHandled;
}

// Heartbeat.

ScriptEnd HeartbeatBeat(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The ring is scanned and the old wave marks cleared before the step changes, so the wave step
    // starts with fresh data.
    ScanClearanceRing(boss, step.world, terms.entry->radius);
    ClearWaveMarks(boss, 0);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el tercer latido: una onda de magma a ras de suelo hasta %.0f bloques en %.1f s "
                  "(salta; un jugador a %.1f)",
                  step.species.id.c_str(), static_cast<double>(terms.entry->radius),
                  static_cast<double>(terms.entry->seconds), static_cast<double>(terms.dist));
    }
    NextBossStep(step, WaveSeconds(*terms.entry) + kHeartbeatTail);
    return ScriptEnd::kHandled;
}

ScriptEnd HeartbeatWave(const BossStep& step, const ScriptTerms& terms)
{
    // Runs before the time check, so the wave also gets its final tick.
    RunHeartbeatWave(step, *terms.entry);
    if (StepTimeUp(step.boss)) StartRecoveryStep(step, terms);
    return ScriptEnd::kHandled;
}

// Basalt rise: each crack opens under the target where it stands at that moment.

std::uint32_t CrackCount(const BossAttack& entry) { return std::clamp<std::uint32_t>(entry.count, 1, kMostCracks); }

// Used for both the step's length and the moment each crack is due; the two must agree or the last
// cracks would be cut off.
float CrackGap(const BossAttack& entry) { return std::max(kShortestCrackGap, entry.seconds); }

float SproutSeconds(const BossAttack& entry) { return std::max(kShortestSprout, entry.delay); }

void OpenCrack(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3& target = terms.target;
    // The crack lies on the ground under the target, or at the target's own height when no ground
    // is found. It keeps this place when the target walks on.
    SetAttackMarker(boss, {target.x, GroundHeightOr(step, target.x, target.y, target.z, target.y), target.z});
    // The count is both the number of cracks opened and the index of the next one due, so it must
    // go up with every crack or the loop in BasaltMoreCracks would not end.
    boss.boss.attackCount = static_cast<std::uint8_t>(boss.boss.attackCount + 1);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: se abre una grieta bajo un jugador (columna %u/%u: brota en %.1f s)",
                  step.species.id.c_str(), static_cast<unsigned>(boss.boss.attackCount), CrackCount(*terms.entry),
                  static_cast<double>(SproutSeconds(*terms.entry)));
    }
}

ScriptEnd BasaltFirstCrack(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Must come before OpenCrack, which counts the first crack.
    boss.boss.attackCount = 0;
    OpenCrack(step, terms);
    const BossAttack& entry = *terms.entry;
    // Four cracks 0.8 s apart that sprout after 0.6 s take 3 * 0.8 + 0.6 + 0.4 = 3.4 s. CrackCount
    // is at least 1, so the unsigned subtraction cannot wrap.
    NextBossStep(step, static_cast<float>(CrackCount(entry) - 1) * CrackGap(entry) + SproutSeconds(entry) + kCracksTail);
    return ScriptEnd::kHandled;
}

ScriptEnd BasaltMoreCracks(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    // The first crack opened with the step, so with a gap of 0.8 s the second is due at 0.8 s and
    // the third at 1.6 s. The loop catches up when one long tick covers several due times.
    while (boss.boss.attackCount < CrackCount(entry) &&
           boss.attackElapsed >= CrackGap(entry) * static_cast<float>(boss.boss.attackCount)) {
        OpenCrack(step, terms);
    }
    if (StepTimeUp(boss)) {
        // Cleared before the recovery starts, as in FissuresOpen; the two wave attacks go to
        // recovery without touching it.
        boss.attackAnimating = 0;
        StartRecoveryStep(step, terms);
    }
    return ScriptEnd::kHandled;
}

// Lava fissures: the effects pass opens them; the script only times them.

ScriptEnd FissuresWindUp(const BossStep& step, const ScriptTerms& terms)
{
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s abre %u fisuras de lava pura %.0f s (hasta %.0f bloques; un jugador a %.1f)",
                  step.species.id.c_str(), std::clamp(entry.count, kFewestFissures, kMostFissures),
                  static_cast<double>(entry.seconds), static_cast<double>(entry.radius),
                  static_cast<double>(terms.dist));
    }
    // However long the entry asks for, the step lasts between 1 and 6.3 s: an entry of 10 s is cut
    // to 6.3.
    NextBossStep(step, std::clamp(entry.seconds, kShortestFissures, kLongestFissures));
    return ScriptEnd::kHandled;
}

ScriptEnd FissuresOpen(const BossStep& step, const ScriptTerms& terms)
{
    if (StepTimeUp(step.boss)) {
        step.boss.attackAnimating = 0;
        StartRecoveryStep(step, terms);
    }
    return ScriptEnd::kHandled;
}

// Each table lists an attack's steps in the order they run. A handler moves on through
// NextBossStep, so a new step has to stand in the place its predecessor advances to.
constexpr AttackStepSpec kFistsSteps[] = {{FistsWindUp}, {FistsWave}};
constexpr AttackStepSpec kHeartbeatSteps[] = {{HeartbeatBeat}, {HeartbeatWave}};
constexpr AttackStepSpec kBasaltSteps[] = {{BasaltFirstCrack}, {BasaltMoreCracks}};
constexpr AttackStepSpec kFissuresSteps[] = {{FissuresWindUp}, {FissuresOpen}};
constexpr AttackStepSpec kChargeSteps[] = {{MagmaChargeWindUp}, {MagmaChargeRun, false}, {MagmaChargeSkid, false}};
constexpr AttackStepSpec kGraspSteps[] = {{VoidGraspWindUp}, {VoidGraspHold}};
// The second and third steps share one handler.
constexpr AttackStepSpec kAntimatterSteps[] = {{AntimatterWindUp}, {AntimatterHoles}, {AntimatterHoles}};
constexpr AttackStepSpec kTearSteps[] = {{TearArenaWindUp}, {TearArenaRun, false}};

// Ties each attack id to its steps; a new attack for either behemoth needs its row here to be run
// by the script below.
constexpr SteppedAttack kVolcanicAttacks[] = {
    {kMagmaFists, kFistsSteps},   {kHeartbeat, kHeartbeatSteps},   {kBasaltRise, kBasaltSteps},
    {kLavaFissures, kFissuresSteps}, {kMagmaCharge, kChargeSteps}, {kVoidGrasp, kGraspSteps},
    {kAntimatter, kAntimatterSteps}, {kTearArena, kTearSteps},
};

}  // namespace

ScriptEnd AnkhorBehemothScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kVolcanicAttacks);
}

}  // namespace game
