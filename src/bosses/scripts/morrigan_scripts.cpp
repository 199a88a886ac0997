// The crow witch: two spins of her scythe, the crows that peck her target one after another,
// the blood thread that drains its life into her, and the flock she turns into to re-form
// behind it and stab it.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/morrigan_flock.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kScythe;
using boss_moves::kCrows;
using boss_moves::kBloodMark;
using boss_moves::kFlock;

// Runs the witch's attacks as small step machines. MorriganScript hands the table at the end to
// RunSteppedAttack, and each row of it names the functions for steps 0, 1 and 2 of one attack. A
// step function acts on the boss, then moves on through NextBossStep, giving the length of the
// step that follows, or returns kEndWhenTimeUp to leave the ending to the runner. What a step
// leaves for a later one is kept in the boss itself (attackAim, leapTarget, healthMark,
// attackTally, hitMask, attackFlag), so it must be set before the move to the next step.
constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectBloodMark = 27;
constexpr float kHeightSlack = 1.0f;
// Start value of the searches for the nearest player; the probe prints it unchanged when there are
// no players.
constexpr float kNoPlayer = 1e9f;
constexpr float kNoAim = 0.1f;

// Scythe.
constexpr float kScytheTurnRate = 4.0f;
constexpr float kSpinSeconds = 0.45f;
constexpr float kSpinAt = 0.18f;
constexpr float kShortestRecover = 0.2f;

// Crows.
constexpr float kCrowsTurnRate = 3.0f;
constexpr std::uint32_t kMostCrows = 4;
constexpr float kCrowDelay = 0.35f;
constexpr float kCrowsFlightExtra = 0.7f + 0.25f + 0.1f;
constexpr float kMarkFollowSpeed = 4.0f;  // blocks per second
constexpr float kMarkStill = 0.01f;
constexpr float kPeckReach = 1.6f;
constexpr float kPeckBelow = 3.0f;
constexpr float kPeckAbove = 0.5f;
constexpr float kCrowPerch = 1.5f;
constexpr float kCrowsBackSeconds = 0.5f;

// Blood mark.
constexpr float kBloodTurnRate = 4.0f;
constexpr float kShortestMark = 0.5f;
constexpr float kDrainSeconds = 0.5f;
constexpr float kMissedMarkSeconds = 0.5f;
constexpr float kAfterDrainSeconds = 0.6f;

// Flock.
constexpr float kFlockTurnRate = 3.0f;
constexpr float kShortestFlight = 0.5f;
constexpr float kLandShare = 0.8f;
constexpr float kStabSeconds = 0.35f;
constexpr float kStabTurnRate = 8.0f;
constexpr float kStabAt = 0.15f;
constexpr float kStabBeyond = 1.0f;
constexpr float kStabNear = 0.3f;
// Cosine of the half angle of the stab, about 72.5 degrees to each side of her facing.
constexpr float kStabCosine = 0.3f;
constexpr float kStabHealShare = 0.5f;
constexpr float kAfterStabSeconds = 0.6f;

// Heals by the amount, never above the maximum; the health gained.
float HealBoss(Creature& boss, float amount)
{
    const float before = boss.stats.health;
    boss.stats.health = std::min(boss.stats.maxHealth, before + amount);
    // The gain can be smaller than the amount: at 95 of 100 health, a heal of 10 returns 5.
    // BloodDrain relies on this real gain when it raises the health mark.
    return boss.stats.health - before;
}

// Scythe.

void ScytheSpin(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const float radius = terms.entry->radius;
    float nearest = kNoPlayer;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalDistance(player.point, boss.position);
        // Taken before the tests below, so the probe's distance may belong to a player inside the
        // radius who was too high, too low or out of sight.
        nearest = std::min(nearest, d);
        // Her facing plays no part here, unlike in Stab: the spin reaches all round her.
        if (d > radius || std::fabs(player.point.y - boss.position.y) > terms.height + kHeightSlack) continue;
        if (!SeesPlayer(step, terms.chest, player.point)) continue;
        hit = true;
        BossHitPlayer(step, player.point, terms.chest, HitDamage(step, terms), kEffectNone, 0.0f);
    }
    if (!hit && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: la guadaña no llega (el jugador más cerca, a %.1f bloques; alcanza %.1f)",
                  step.species.id.c_str(), static_cast<double>(nearest), static_cast<double>(radius));
    }
}

ScriptEnd ScytheWindUp(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kScytheTurnRate);
    if (StepTimeUp(step.boss)) {
        // The spin strikes through OnceAt, so the flag has to be down when that step begins.
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, kSpinSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd ScytheSpinStep(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // With spins of 0.45 s the two blows fall 0.18 s and 0.63 s after the wind-up. The blow is
    // tried before the end of the step is tested, so a long tick that passes both still strikes.
    if (OnceAt(boss, kSpinAt)) ScytheSpin(step, terms);
    if (StepTimeUp(boss)) {
        // Lowered again here because the same function serves step 2, whose blow would otherwise
        // be taken as already struck.
        boss.boss.attackFlag = 0;
        // Step 1 leads to the second spin; step 2 leads to the recovery, which lasts at least 0.2
        // s even if the entry gives none.
        NextBossStep(step, boss.attackStep == 1 ? kSpinSeconds : std::max(kShortestRecover, terms.entry->recover));
    }
    return ScriptEnd::kHandled;
}

// Crows: she turns toward the target in every step.

std::uint32_t CrowCount(const BossAttack& entry) { return std::clamp<std::uint32_t>(entry.count, 1, kMostCrows); }

// Crow i pecks the first player in order under its beak.
void CrowPeck(const BossStep& step, const ScriptTerms& terms, std::uint32_t i, std::uint32_t n)
{
    Creature& boss = step.boss;
    Vector3 beak;
    float heading = 0.0f;
    // Without a beak position from the model, the peck is measured from 1.5 blocks above the
    // crows' mark.
    if (!CrowPoint(boss, step.species, static_cast<std::int32_t>(i), beak, heading)) {
        beak = boss.leapTarget + Vector3{0.0f, kCrowPerch, 0.0f};
    }
    float nearest = kNoPlayer;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalDistance(player.point, beak);
        nearest = std::min(nearest, d);
        // The window is lopsided because the beak is above its prey: with the beak at height 11.5,
        // player points from 8.5 to 12.0 count.
        if (d > kPeckReach || player.point.y < beak.y - kPeckBelow || player.point.y > beak.y + kPeckAbove) continue;
        hit = true;
        BossHitPlayer(step, player.point, beak, HitDamage(step, terms), kEffectNone, 0.0f);
        // One crow hurts one player at most, the first match in list order and not the nearest. A
        // miss runs through the whole list, so the distance logged for it is complete.
        break;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: un cuervo picotea a un jugador (%u/%u)", step.species.id.c_str(), i + 1, n);
    } else {
        LogPrintf("SONDA jefe: %s: el cuervo %u no llega (el jugador más cerca, a %.1f bloques de su pico)",
                  step.species.id.c_str(), i + 1, static_cast<double>(nearest));
    }
}

ScriptEnd CrowsCall(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kCrowsTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // CrowCount gives 1 to 4, so n - 1 cannot wrap below zero when the flight time is worked out,
    // and each crow has its own bit in the hit mask.
    const std::uint32_t n = CrowCount(*terms.entry);
    // The health the escape test in CrowsFly starts from; blows taken during the call itself do
    // not count toward it.
    boss.boss.healthMark = boss.stats.health;
    // Bits left over from earlier use would make CrowsFly skip those crows.
    boss.boss.hitMask = 0;
    SetAttackMarker(boss, terms.target);
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s suelta %u cuervos a picotear a un jugador a %.1f bloques", step.species.id.c_str(), n,
                  static_cast<double>(terms.dist));
    }
    NextBossStep(step, static_cast<float>(n - 1) * kCrowDelay + kCrowsFlightExtra);
    return ScriptEnd::kHandled;
}

// The crows' mark follows the target at 4 blocks a second; crow i pecks 0.35 × (i + 1) s in.
// The crow bits of the hit mask are the crows that have pecked.
ScriptEnd CrowsFly(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kCrowsTurnRate);
    const Vector3 gap = terms.target - boss.leapTarget;
    const float length = gap.Length();
    // The step is cut to the remaining gap, so the mark cannot overshoot: at 0.05 s a tick it
    // moves 0.2 blocks, or 4% of a gap of 5. The length test above keeps the division away from
    // zero.
    if (length > kMarkStill) boss.leapTarget = boss.leapTarget + gap * (std::min(length, kMarkFollowSpeed * step.dt) / length);
    // Tested before the pecks, so a crow that is due in the very tick she loses enough health does
    // not strike.
    if (LostEscapeShare(boss, terms.entry->escape)) {
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: le pegan: los cuervos vuelven a ella", step.species.id.c_str());
        NextBossStep(step, kCrowsBackSeconds);
        return ScriptEnd::kHandled;
    }
    const std::uint32_t n = CrowCount(*terms.entry);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t bit = 1u << i;
        // The times are thresholds and not exact moments: after a long tick several crows may peck
        // at once, each still once because of its bit.
        if (boss.attackElapsed < kCrowDelay * static_cast<float>(i + 1) || (boss.boss.hitMask & bit) != 0) continue;
        boss.boss.hitMask |= bit;
        CrowPeck(step, terms, i, n);
    }
    if (StepTimeUp(boss)) NextBossStep(step, kCrowsBackSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd CrowsClosing(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kCrowsTurnRate);
    return ScriptEnd::kEndWhenTimeUp;
}

// Blood mark: in every step she turns toward the target, the thread's end follows it, and
// the thread holds while the target is within `max` and in her sight.

bool FollowThread(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kBloodTurnRate);
    // Unlike the crows' mark, the thread's end jumps straight to the target, with no lag.
    step.boss.leapTarget = terms.target;
    return terms.dist <= terms.entry->max && SeesPlayer(step, terms.chest, terms.target);
}

ScriptEnd BloodAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Called in every tick for its turning and its thread, but the answer counts just in the tick
    // the aim ends; a target that slips out of sight and comes back before then is still marked.
    const bool linked = FollowThread(step, terms);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (!linked) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: la daga no llega (a %.1f bloques; hasta %.1f, y sin nada en medio)",
                      step.species.id.c_str(), static_cast<double>(terms.dist),
                      static_cast<double>(terms.entry->max));
        }
        // NextBossStep advances from this value, so setting 1 here skips BloodDrain and lands in
        // step 2, BloodClosing.
        boss.attackStep = 1;
        NextBossStep(step, kMissedMarkSeconds);
        return ScriptEnd::kHandled;
    }
    const float seconds = std::max(kShortestMark, terms.entry->seconds);
    // No damage yet: this blow carries the mark alone, for as long as the drain step is set to
    // last.
    BossHitPlayer(step, terms.target, terms.chest, 0.0f, kEffectBloodMark, seconds);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s marca a un jugador con su sangre (a %.1f bloques)", step.species.id.c_str(),
                  static_cast<double>(terms.dist));
    }
    boss.boss.healthMark = boss.stats.health;
    // Holds the first drop back for half a second after the mark.
    boss.boss.attackTally = kDrainSeconds;
    NextBossStep(step, seconds);
    return ScriptEnd::kHandled;
}

// One drop of the drain every half second: the target is hurt and she heals as much, and the
// mark grows with the healing so that it never hides the blows that cut the thread.
ScriptEnd BloodDrain(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const bool linked = FollowThread(step, terms);
    const bool cut = LostEscapeShare(boss, terms.entry->escape);
    if (!linked || cut) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: se cortan los hilos (%s)", step.species.id.c_str(),
                      cut ? "le han pegado" : "te alejas o no te ve");
        }
        NextBossStep(step, kAfterDrainSeconds);
        return ScriptEnd::kHandled;
    }
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // Set afresh and not added to, so a long tick yields one drop and the time it overran is
        // dropped.
        boss.boss.attackTally = kDrainSeconds;
        const float damage = HitDamage(step, terms);
        BossHitPlayer(step, terms.target, terms.chest, damage, kEffectNone, 0.0f);
        // Raising the mark by the real gain keeps the loss measurable. If she is struck for 20 and
        // then heals 5, health is 15 below the old mark but 20 below the new one.
        boss.boss.healthMark += HealBoss(boss, damage);
    }
    if (StepTimeUp(boss)) NextBossStep(step, kAfterDrainSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd BloodClosing(const BossStep& step, const ScriptTerms& terms)
{
    // The answer is ignored: the thread has already ended, and the call is made for the turn and
    // the mark.
    FollowThread(step, terms);
    return ScriptEnd::kEndWhenTimeUp;
}

// Flock.

ScriptEnd FlockDissolve(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kFlockTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The fallback if no place is found, set first so that attackAim is valid on both paths.
    boss.boss.attackAim = boss.position;
    Vector3 point;
    if (FindFlockReformPoint(step, terms.target, point)) {
        boss.boss.attackAim = point;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s se deshace en cuervos: se formará a %.1f bloques de un jugador",
                      step.species.id.c_str(), static_cast<double>(HorizontalDistance(point, terms.target)));
        }
    } else if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: no cabe detrás de ti ni cerca: se formará donde estaba", step.species.id.c_str());
    }
    SetAttackMarker(boss, boss.boss.attackAim);
    boss.boss.attackClock = 0.0f;
    // FlockFly needs the flag down, or it would skip the landing and she would stay where she
    // vanished.
    boss.boss.attackFlag = 0;
    NextBossStep(step, std::max(kShortestFlight, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// The flock flies and she stands again at four fifths of the flight, facing her target.
ScriptEnd FlockFly(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // A flight of 2 s lands at 1.6 s, leaving 0.4 s in which she is standing before the stab step.
    if (OnceAt(boss, kLandShare * boss.attackDuration)) {
        PlaceBoss(step, boss.boss.attackAim);
        // Measured after PlaceBoss and from where the target is now, since it may have moved after
        // the place was chosen.
        const Vector3 toTarget = terms.target - boss.position;
        // Nearly on top of the target the direction means nothing, so she keeps her old heading.
        if (HorizontalLength(toTarget) > kNoAim) {
            boss.targetYaw = std::atan2(toTarget.x, toTarget.z);
            SnapToAim(boss);
        }
    }
    if (StepTimeUp(boss)) {
        boss.boss.attackFlag = 0;
        NextBossStep(step, kStabSeconds);
    }
    return ScriptEnd::kHandled;
}

void Stab(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const Vector3 chest = BossChestPoint(step);
    const float damage = HitDamage(step, terms);
    const float reach = terms.reach + kStabBeyond;
    float nearest = kNoPlayer;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset = player.point - boss.position;
        const float d = HorizontalLength(offset);
        nearest = std::min(nearest, d);
        if (d > reach || std::fabs(player.point.y - boss.position.y) > terms.height + kHeightSlack) continue;
        // Within 0.3 blocks the cone is not tested, which also keeps the division by d away from
        // zero.
        if (d > kStabNear && Dot(offset, facing) / d < kStabCosine) continue;
        if (!SeesPlayer(step, chest, player.point)) continue;
        hit = true;
        BossHitPlayer(step, player.point, chest, damage, kEffectNone, 0.0f);
        // Paid for each player hit: two players struck for 10 each give her 10 health. No flock
        // step tests the escape share, so the health mark need not follow.
        HealBoss(boss, kStabHealShare * damage);
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s te clava la daga por la espalda", step.species.id.c_str());
    } else {
        LogPrintf("SONDA jefe: %s: la daga no llega (el jugador más cerca, a %.1f bloques; alcanza %.1f)",
                  step.species.id.c_str(), static_cast<double>(nearest), static_cast<double>(reach));
    }
}

ScriptEnd FlockStab(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kStabTurnRate);
    if (OnceAt(step.boss, kStabAt)) Stab(step, terms);
    if (StepTimeUp(step.boss)) NextBossStep(step, kAfterStabSeconds);
    return ScriptEnd::kHandled;
}

// The recovery after the second spin is step 3 and has no row; the pause after the stab in
// kFlockSteps is likewise left to RunSteppedAttack.
constexpr AttackStepSpec kScytheSteps[] = {{ScytheWindUp}, {ScytheSpinStep}, {ScytheSpinStep}};
constexpr AttackStepSpec kCrowsSteps[] = {{CrowsCall}, {CrowsFly}, {CrowsClosing}};
constexpr AttackStepSpec kBloodMarkSteps[] = {{BloodAim}, {BloodDrain}, {BloodClosing}};
constexpr AttackStepSpec kFlockSteps[] = {{FlockDissolve}, {FlockFly}, {FlockStab}};

constexpr SteppedAttack kMorriganAttacks[] = {
    {kScythe, kScytheSteps},
    {kCrows, kCrowsSteps},
    {kBloodMark, kBloodMarkSteps},
    {kFlock, kFlockSteps},
};

}  // namespace

ScriptEnd MorriganScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kMorriganAttacks);
}

}  // namespace game
