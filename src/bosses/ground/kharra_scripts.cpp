// The blood priestess's attacks: up to three orbs of blood striking in a row across the target,
// the circle whose spikes pierce whoever is still inside when it closes, the sacrifice that
// costs her life and strengthens her next blood attack, and the Red Core that heals her until
// its orbs are broken or its time runs out.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kBloodOrbs;
using boss_moves::kBloodCircle;
using boss_moves::kSacrifice;
using boss_moves::kRedCore;

constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectPierced = 30;
// The running minimum of player distances starts far above any real distance, so the first player
// measured replaces it.
constexpr float kNoMiss = 1e9f;
const Vector3 kOneUp{0.0f, 1.0f, 0.0f};

// Blood orbs.
constexpr std::uint32_t kMostOrbs = 3;
constexpr float kOrbsTurnRate = 3.0f;
// With a wind-up of 2 s the mark follows the target for 1.5 s and then stays put for 0.5 s, which
// is the players' chance to leave it.
constexpr float kOrbsAimShare = 0.75f;
constexpr float kOrbsFlightTurnRate = 1.0f;
constexpr float kFirstOrbAt = 0.45f;
constexpr float kOrbGap = 0.3f;
// Time of the flight step with a single orb; each further orb adds one gap. Three orbs give 1.0 +
// 2 × 0.3 = 1.6 s, and the last strikes at 0.45 + 0.6 = 1.05 s, so 0.55 s remain after it. A tail
// shorter than the first orb's delay would end the step before the last orb is due.
constexpr float kOrbsTail = 0.9f + 0.1f;
constexpr float kOrbBelow = 1.5f;
constexpr float kOrbAbove = 2.5f;

// Blood circle.
constexpr float kCircleTurnRate = 2.0f;
constexpr float kCircleBelow = 1.5f;
constexpr float kCircleAbove = 3.0f;
const Vector3 kSpikeRise{0.0f, 0.3f, 0.0f};
constexpr float kShortestSpikesStep = 0.3f;

// Sacrifice.
constexpr float kSacrificeTurnRate = 1.5f;
constexpr float kAuraStepSeconds = 0.6f;

// Red Core.
constexpr std::uint8_t kExhaustedStep = 4;
constexpr float kShortestChannel = 0.5f;
constexpr float kHealLogSeconds = 1.0f;

// The player stands within the radius of the point and between the heights below and above it.
bool WithinStrike(const Vector3& player, const Vector3& point, float radius, float below, float above, float& d)
{
    // The distance is written before the tests, so callers get it for a miss too and can log how
    // near it was. It is horizontal: a player straight above the point measures 0 and can still
    // fail the height test.
    d = HorizontalLength(player - point);
    return d <= radius && player.y >= point.y - below && player.y <= point.y + above;
}

// Blood orbs.

std::uint32_t OrbCount(const BossAttack& entry) { return std::clamp(entry.count, 1u, kMostOrbs); }

// Step 0 of the orbs: the strike point follows the target while it can be seen, then stays fixed
// until the step ends. OrbsFly strikes around that point and not around the target's later
// position.
ScriptEnd OrbsAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (boss.attackElapsed < kOrbsAimShare * boss.attackDuration) {
        TurnBossToward(step, terms.target, kOrbsTurnRate);
        // While the view is blocked the point is left alone, so a target that slips behind cover
        // is struck at where it was last seen.
        if (creatures::HasLineOfSight(step.world, terms.chest, terms.target + kOneUp)) {
            // Only the point moves: the marker keeps its age and start while it follows.
            boss.attackAnimating = 1;
            boss.leapTarget = terms.target;
            boss.leapTarget.y = GroundHeightOr(step, terms.target.x, terms.target.y, terms.target.z, terms.target.y);
        }
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const std::uint32_t n = OrbCount(*terms.entry);
    // OrbsFly uses this count as the index of the next orb; a leftover value would make it skip
    // the first ones.
    boss.boss.attackCount = 0;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s lanza %u orbes de sangre hacia (%.0f, %.0f, %.0f) (un jugador a %.1f bloques)%s",
                  step.species.id.c_str(), n, static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z),
                  static_cast<double>(terms.dist), boss.boss.auraOn != 0 ? " con el aura de su sacrificio" : "");
    }
    NextBossStep(step, kOrbsTail + static_cast<float>(n - 1) * kOrbGap);
    return ScriptEnd::kHandled;
}

// Orb i of n strikes its point: every player there is hit, again by each later orb.
void StrikeOrb(const BossStep& step, const ScriptTerms& terms, std::uint32_t i, std::uint32_t n)
{
    const Vector3 q = SpreadPointAroundTarget(step.boss, static_cast<std::int32_t>(i), static_cast<std::int32_t>(n));
    // Worked out once per orb, so each player caught by the same orb is dealt the same damage,
    // with the sacrifice's factor already in it.
    const float damage = SacrificeDamageFactor(step) * HitDamage(step, terms);
    bool hit = false;
    float nearest = kNoMiss;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        float d = 0.0f;
        const bool struck = WithinStrike(player.point, q, terms.entry->radius, kOrbBelow, kOrbAbove, d);
        // Taken before the miss is skipped, because the miss line needs the distance of players
        // the orb did not reach.
        nearest = std::min(nearest, d);
        if (!struck) continue;
        hit = true;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el orbe %u/%u alcanza a un jugador (a %.1f bloques de donde llega)",
                      step.species.id.c_str(), i + 1, n, static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, q + kOneUp, damage, kEffectNone, 0.0f);
    }
    if (!hit && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el orbe %u/%u no alcanza a nadie (el jugador más cerca de donde llega, a %.1f "
                  "bloques; pega a %.1f)",
                  step.species.id.c_str(), i + 1, n, static_cast<double>(nearest),
                  static_cast<double>(terms.entry->radius));
    }
}

// Step 1 of the orbs: strikes each orb when its time comes while she turns slowly toward the
// target. The turn does not move the strike points.
ScriptEnd OrbsFly(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kOrbsFlightTurnRate);
    const std::uint32_t n = OrbCount(*terms.entry);
    // Orbs fall due at 0.45, 0.75 and 1.05 s. A loop rather than a single test lets a long
    // simulation step catch up: going from 0.4 to 0.8 s strikes orbs 0 and 1 at once, and none is
    // lost.
    while (boss.boss.attackCount < n &&
           boss.attackElapsed >= kFirstOrbAt + kOrbGap * static_cast<float>(boss.boss.attackCount)) {
        const std::uint32_t i = boss.boss.attackCount;
        ++boss.boss.attackCount;
        StrikeOrb(step, terms, i, n);
    }
    // Tested after the loop, so an orb that falls due in the very step that ends the flight still
    // strikes.
    return StepTimeUp(boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// Blood circle: its centre is the point the choice marked when it started the attack.

ScriptEnd CircleCloses(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 centre = boss.leapTarget;
    // She faces the marked centre and not the player, since the circle does not follow anyone.
    TurnBossToward(step, centre, kCircleTurnRate);
    // Nobody is tested before the time is up: crossing the circle earlier costs nothing, and only
    // the positions at this moment count.
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const float damage = SacrificeDamageFactor(step) * HitDamage(step, terms);
    bool hit = false;
    float nearest = kNoMiss;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        float d = 0.0f;
        // The band reaches from 1.5 below to 3 above the centre, so with the centre at height 64 a
        // player from 62.5 to 67 is caught and a small jump does not escape the spikes.
        const bool inside = WithinStrike(player.point, centre, terms.entry->radius, kCircleBelow, kCircleAbove, d);
        nearest = std::min(nearest, d);
        if (!inside) continue;
        hit = true;
        BossHitPlayer(step, player.point, centre + kSpikeRise, damage, kEffectPierced, 0.0f);
    }
    if (IsBossProbeOn()) {
        if (hit) {
            LogPrintf("SONDA jefe: %s: las púas del círculo de sangre pillan a un jugador dentro",
                      step.species.id.c_str());
        } else {
            LogPrintf("SONDA jefe: %s: el círculo de sangre se cierra sin nadie dentro (el jugador más cerca del "
                      "centro, a %.1f bloques; el círculo, %.1f)",
                      step.species.id.c_str(), static_cast<double>(nearest),
                      static_cast<double>(terms.entry->radius));
        }
    }
    // The entry's seconds are how long the spikes stay up; an entry with 0 still gets 0.3 s.
    NextBossStep(step, std::max(kShortestSpikesStep, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// Step 1 of the circle deals no damage, as CircleCloses has already struck; it only waits out the
// spikes before the recovery.
ScriptEnd CircleDone(const BossStep& step, const ScriptTerms& terms)
{
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// Sacrifice: the cut never takes her below 1 health (nor lower than she already is).

ScriptEnd SacrificeCut(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kSacrificeTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    const float before = boss.stats.health;
    // With 1000 maximum health and a share of 0.1, a boss at 500 drops to 400, one at 50 stops at
    // 1, and one at 0.4 stays at 0.4. The inner minimum keeps the floor from healing her in that
    // last case.
    boss.stats.health = std::max(before - entry.escape * boss.stats.maxHealth, std::min(1.0f, before));
    // In this attack the entry's damage is read as the multiplier of the next blow and its seconds
    // as the longest life of the aura.
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s se corta la mano: pierde %.0f de vida (%.0f %%) y su próximo golpe hará x%.1f (el "
                  "aura, %.0f s como mucho)",
                  step.species.id.c_str(), static_cast<double>(before - boss.stats.health),
                  static_cast<double>(entry.escape * 100.0f), static_cast<double>(entry.damage),
                  static_cast<double>(entry.seconds));
    }
    NextBossStep(step, kAuraStepSeconds);
    return ScriptEnd::kHandled;
}

// Red Core: steps 1 to 3 are the channel with 3, 2 and 1 orbs left (the players' blows break
// them and move the step on); step 4 closes.

ScriptEnd CoreRaise(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The tally and the clock serve the once-a-second healing line, so they must start empty for
    // each channel.
    boss.boss.attackTally = 0.0f;
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s canaliza el Núcleo Rojo %.0f s: cada orbe la cura un %.0f %% por segundo (rompe sus "
                  "3 orbes)",
                  step.species.id.c_str(), static_cast<double>(terms.entry->seconds),
                  static_cast<double>(terms.entry->escape * 100.0f));
    }
    NextBossStep(step, std::max(kShortestChannel, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// Runs for steps 1 to 3 and heals before it tests the time, so the closing simulation step heals
// too.
ScriptEnd CoreChannel(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The step number is the only record of the orbs left: step 1 gives 4 - 1 = 3. With 1000
    // maximum health and a share of 0.02 that heals 60 per second, and 20 in step 3. A step above
    // 4 would wrap this unsigned count.
    const std::uint32_t orbs = kExhaustedStep - boss.attackStep;
    const float heal = terms.entry->escape * boss.stats.maxHealth * static_cast<float>(orbs) * step.dt;
    boss.stats.health = std::min(boss.stats.maxHealth, boss.stats.health + heal);
    boss.boss.attackTally += heal;
    boss.boss.attackClock += step.dt;
    if (boss.boss.attackClock >= kHealLogSeconds) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el Núcleo Rojo la cura %.1f en un segundo (%u orbes)", step.species.id.c_str(),
                      static_cast<double>(boss.boss.attackTally), orbs);
        }
        // Cleared even with the probe off, so switching it on in mid-channel does not print a sum
        // built up over many seconds.
        boss.boss.attackTally = 0.0f;
        boss.boss.attackClock = 0.0f;
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el Núcleo Rojo se apaga: se acabó el tiempo (le quedaban %u orbes)",
                  step.species.id.c_str(), orbs);
    }
    // Jumps straight to step 4: when time runs out with two or three orbs left, the next step in
    // order would be another channel and would go on healing.
    SetBossStep(step, kExhaustedStep, std::max(kShortestRecoverySeconds, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// The position in each array is the step number. The recovery has no row here.
constexpr AttackStepSpec kOrbsSteps[] = {{OrbsAim}, {OrbsFly}};
constexpr AttackStepSpec kCircleSteps[] = {{CircleCloses}, {CircleDone}};
constexpr AttackStepSpec kSacrificeSteps[] = {{SacrificeCut}};
// The three channel steps share one function, which tells them apart by the step number; changing
// how many there are means changing kExhaustedStep as well.
constexpr AttackStepSpec kCoreSteps[] = {{CoreRaise}, {CoreChannel}, {CoreChannel}, {CoreChannel}};

constexpr SteppedAttack kKharraAttacks[] = {
    {kBloodOrbs, kOrbsSteps},
    {kBloodCircle, kCircleSteps},
    {kSacrifice, kSacrificeSteps},
    {kRedCore, kCoreSteps},
};

}  // namespace

ScriptEnd KharraScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kKharraAttacks);
}

}  // namespace game
