// The amethyst bell's attacks, all on the beats of its tempo: a toll that sends one ground wave
// (jump it or stand behind a wall), the staff whose crystals burst up in a line toward the
// target one per half beat, and the tempo, a toll every two beats, each with its own wave.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/attack_windows.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/geometry/target_points.h"
#include "bosses/ground/bell_beats.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/ground/shock_waves.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kToll;
using boss_moves::kAmethystStaff;
using boss_moves::kTempo;
using boss_moves::kCounterNote;

constexpr std::uint8_t kEffectThrown = 6;
// A start value for the nearest distance, far above any real one, so the first player measured
// replaces it.
constexpr float kNoMiss = 1e9f;

// Toll.
constexpr float kTollTurnRate = 1.2f;
constexpr float kShortestWave = 0.2f;
constexpr float kWaveTail = 0.1f;

// Staff.
constexpr float kStaffTurnRate = 2.0f;
// The line follows the target for this share of the wind-up and then stays fixed. In a wind-up of
// 2 s it is last marked just before 1.6 s, which leaves 0.4 s to step off it.
constexpr float kStaffAimShare = 0.8f;
constexpr float kStaffPastTarget = 3.0f;
constexpr float kCrystalTail = 1.2f;
constexpr float kCrystalBelow = 1.0f;
constexpr float kCrystalAbove = 2.5f;
constexpr std::uint32_t kMostCrystals = 12;

// Tempo.
constexpr float kTempoTurnRate = 1.5f;
constexpr float kTollingTurnRate = 0.6f;
constexpr float kShortestLastWave = 0.4f;

// A beat of 0.5 s is 120 per minute and one of 2/3 s is 90. The period must not be zero.
float BeatsPerMinute(float period) { return 60.0f / period; }

// Toll.

ScriptEnd TollWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kTollTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    const BossAttack* note = FindBossAttack(step.definition, kCounterNote);
    const float ringing = note != nullptr ? note->seconds : 0.0f;
    // The ring is scanned once, as the bell strikes, out to the full radius of the wave. The
    // frames of the wave don't scan again.
    ScanClearanceRing(boss, step.world, entry.radius);
    if (IsBossProbeOn()) {
        const float period = BellBeatSeconds(step);
        LogPrintf("SONDA jefe: %s ¡DONG! en el tic %.0f (compás a %.0f ppm: un tic cada %.2f s; la onda llega a %.0f "
                  "bloques en %.1f s; la campana vibra %.1f s)",
                  step.species.id.c_str(), static_cast<double>(WindupTickCount(entry) + 1),
                  static_cast<double>(BeatsPerMinute(period)), static_cast<double>(period),
                  static_cast<double>(entry.radius), static_cast<double>(entry.seconds),
                  static_cast<double>(ringing));
    }
    // The step lasts as long as the slower of the wave and the ringing. A wave of 1.5 s with a
    // ringing of 3 s gives 3.1 s, so the recovery can't begin while the bell still vibrates.
    NextBossStep(step, std::max(std::max(kShortestWave, entry.seconds), ringing) + kWaveTail);
    return ScriptEnd::kHandled;
}

ScriptEnd TollWave(const BossStep& step, const ScriptTerms& terms)
{
    // The wave runs before the time is checked, so it gets the last frame too.
    RunShockWave(step, *terms.entry, 0, 0.0f);
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// Amethyst staff.

std::int32_t CrystalCount(const BossAttack& entry)
{
    // A count of 0 still gives one crystal and 20 gives 12. With at least one, the n - 1 used for
    // the step's length can't go negative.
    return static_cast<std::int32_t>(std::clamp(entry.count, 1u, kMostCrystals));
}

// The line the crystals follow: toward the target, 3 blocks past it (at most `max` + 3),
// stopped by the first wall and set on the ground there.
void MarkStaffLine(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Nearly on top of the target there is no usable direction toward it, so the boss's facing
    // takes over.
    const Vector3 u = terms.dist > 0.1f ? terms.toTarget : terms.facing;
    // With a `max` of 14, a target at 6 blocks gives a line of 9 and one at 20 gives 17, which
    // ends short of it.
    const float reach = std::min(terms.dist + kStaffPastTarget, terms.entry->max + kStaffPastTarget);
    const Vector3 end = creatures::TraceWalkXZ(step.world, boss.position, boss.position + u * reach);
    // Where no ground is found the marker takes the boss's own height.
    const float ground = GroundHeightOr(step, end.x, boss.position.y, end.z, boss.position.y);
    SetAttackMarker(boss, {end.x, ground, end.z});
    boss.boss.attackClock = 0.0f;
}

ScriptEnd StaffAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (boss.attackElapsed < kStaffAimShare * boss.attackDuration) {
        TurnBossToward(step, terms.target, kStaffTurnRate);
        MarkStaffLine(step, terms);
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const std::int32_t n = CrystalCount(*terms.entry);
    // The burst step relies on all three resets: the count picks the next crystal, the mask spares
    // players already thrown, and the tally can only go down.
    boss.boss.attackCount = 0;
    boss.boss.hitMask = 0;
    boss.boss.attackTally = kNoMiss;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s clava el báculo: %u cristales en línea, hasta %.1f bloques (un jugador a %.1f)",
                  step.species.id.c_str(), static_cast<unsigned>(n),
                  static_cast<double>(HorizontalLength(boss.leapTarget - boss.position)),
                  static_cast<double>(terms.dist));
    }
    // Lasts until the last crystal bursts, n - 1 intervals after the first, plus a tail.
    NextBossStep(step, creatures::ChainSegmentOffset(n - 1, BellBeatSeconds(step)) + kCrystalTail);
    return ScriptEnd::kHandled;
}

// Crystal i of n bursts: it throws every player standing on it, each at most once an attack.
void BurstCrystal(const BossStep& step, const ScriptTerms& terms, std::int32_t i, std::int32_t n)
{
    Creature& boss = step.boss;
    Vector3 q;
    // A crystal without a point on the line is passed over, but it has already been counted, so
    // the later ones keep their times.
    if (!PointOnLineToTarget(boss, step.species, i, n, q)) return;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalLength(player.point - q);
        // Each player is measured, even one already thrown or at another height, so the tally is
        // the nearest approach and not proof of a hit.
        boss.boss.attackTally = std::min(boss.boss.attackTally, d);
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0 || d > terms.entry->radius) continue;
        if (player.point.y < q.y - kCrystalBelow || player.point.y > q.y + kCrystalAbove) continue;
        TakeHitBit(boss, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el cristal %u/%u lanza a un jugador por los aires (a %.1f bloques de él)",
                      step.species.id.c_str(), static_cast<unsigned>(i + 1), static_cast<unsigned>(n),
                      static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, q, HitDamage(step, terms), kEffectThrown, 0.0f);
    }
}

ScriptEnd StaffCrystals(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const std::int32_t n = CrystalCount(*terms.entry);
    const float period = BellBeatSeconds(step);
    // A loop and not a single test, so a long frame bursts every crystal that came due in it. The
    // count goes up before the burst, while `i` keeps the crystal's own number from 0.
    while (boss.boss.attackCount < n &&
           boss.attackElapsed >= creatures::ChainSegmentOffset(boss.boss.attackCount, period)) {
        const std::int32_t i = boss.boss.attackCount;
        ++boss.boss.attackCount;
        BurstCrystal(step, terms, i, n);
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: los cristales no alcanzan a nadie (el jugador más cerca de uno, a %.1f bloques; "
                  "pegan a %.1f)",
                  step.species.id.c_str(), static_cast<double>(boss.boss.attackTally),
                  static_cast<double>(terms.entry->radius));
    }
    return StartRecoveryStep(step, terms);
}

// Tempo.

ScriptEnd TempoWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kTempoTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    const float period = BellBeatSeconds(step);
    const std::int32_t n = TempoBeatCount(entry, period);
    // A toll falls on every second beat, so a beat of 0.5 s puts them 1 s apart.
    const float gap = 2.0f * period;
    ScanClearanceRing(boss, step.world, entry.radius);
    boss.boss.attackCount = 0;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s marca el compás: %u campanadas a %.0f ppm (una cada %.2f s; cada onda llega a %.0f "
                  "bloques en %.1f s)",
                  step.species.id.c_str(), static_cast<unsigned>(n), static_cast<double>(BeatsPerMinute(period)),
                  static_cast<double>(gap), static_cast<double>(entry.radius), static_cast<double>(entry.seconds));
    }
    // The first toll sounds at once, so n tolls need n - 1 gaps, and then the last wave needs its
    // own time. Four tolls 1 s apart with waves of 1.5 s give 3 + 1.5 + 0.1 = 4.6 s.
    NextBossStep(step, gap * static_cast<float>(n - 1) + std::max(kShortestLastWave, entry.seconds) + kWaveTail);
    return ScriptEnd::kHandled;
}

ScriptEnd TempoTolls(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kTollingTurnRate);
    const float period = BellBeatSeconds(step);
    const std::int32_t n = TempoBeatCount(*terms.entry, period);
    const float gap = 2.0f * period;
    // Toll number k, counted from 0, is due at k gaps, so the first comes on the step's first
    // frame.
    while (boss.boss.attackCount < n && boss.attackElapsed >= gap * static_cast<float>(boss.boss.attackCount)) {
        ++boss.boss.attackCount;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s ¡DONG! %u/%u del compás (%.0f ppm; %.2f s desde el anterior)",
                      step.species.id.c_str(), static_cast<unsigned>(boss.boss.attackCount),
                      static_cast<unsigned>(n), static_cast<double>(BeatsPerMinute(period)),
                      static_cast<double>(boss.boss.attackCount == 1 ? 0.0f : gap));
        }
    }
    // All n waves are handed over on each frame, whatever the toll count says. Each has its own
    // index and start time, so an earlier wave can still be spreading when the next sets out.
    for (std::int32_t w = 0; w < n; ++w) {
        RunShockWave(step, *terms.entry, static_cast<std::uint32_t>(w), gap * static_cast<float>(w));
    }
    return StepTimeUp(boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// Each attack is a wind-up followed by its action. The recovery has no row: the action starts it
// with StartRecoveryStep.
constexpr AttackStepSpec kTollSteps[] = {{TollWindUp}, {TollWave}};
constexpr AttackStepSpec kStaffSteps[] = {{StaffAim}, {StaffCrystals}};
constexpr AttackStepSpec kTempoSteps[] = {{TempoWindUp}, {TempoTolls}};

constexpr SteppedAttack kCarillonAttacks[] = {
    {kToll, kTollSteps},
    {kAmethystStaff, kStaffSteps},
    {kTempo, kTempoSteps},
};

}  // namespace

ScriptEnd CarillonScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kCarillonAttacks);
}

}  // namespace game
