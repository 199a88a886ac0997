/*
 * Runs a boss's pounce, pack call, sidestep with lunge, circling stalk and slowing howl as small
 * state machines that are entered again on each simulation step. attackStep names the running
 * stage, and NextBossStep moves on to the next one and gives it its length in seconds. Stages hand
 * things on through fields of the creature: attackFlag tells that a sweep has struck, attackValue
 * holds the stuck measure, and leapSpeed carries the speed chosen in the wind-up into the flight.
 * While an attack goes on its script returns kHandled, and it finishes through the shared
 * attack-cycle helpers.
 */
#include "bosses/scripts/beast_moves.h"

#include <algorithm>
#include <cmath>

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

constexpr float kHalfPi = 1.5707963f;
// Floor for the divisor when the stalk normalises its direction, so standing on the target does
// not divide by zero.
constexpr float kShortestAim = 0.1f;

// Pounce.
constexpr std::uint8_t kPhaseCount = 4;
// Equal to kPhaseCount, so adding it leaves the step modulo 4 unchanged: 2 becomes 6, and both run
// the skid. The dodge reads the same mark as its side.
constexpr std::uint8_t kHitMark = 4;  // added to the step once a leap has hit
constexpr float kPounceTurnRate = 6.0f;
constexpr float kPounceLandTurnRate = 7.0f;
constexpr float kLeapLongest = 1.2f;
constexpr float kLeapSkidSeconds = 0.55f;
constexpr float kLeapRecoverSeconds = 0.4f;
constexpr float kSlowestLeap = 5.0f;
constexpr float kLeapAirborne = 0.2f;  // a leap on the ground after this has landed
constexpr float kSkidSpeedShare = 1.4f;

// Howl.
constexpr float kHowlTurnRate = 3.0f;
constexpr float kHowlAfterSeconds = 0.5f;
constexpr std::uint32_t kMostEscorts = 6;
constexpr std::int32_t kEscortLevelsBelow = 5;

// Dodge.
constexpr float kDodgeTurnRate = 6.0f;
constexpr float kLungeTurnRate = 8.0f;
constexpr float kHopLongest = 0.9f;
constexpr float kHopLandSeconds = 0.3f;
// Length of the lunge itself; kLungeSeconds is the pause that follows it.
constexpr float kLungeWaitSeconds = 0.45f;
constexpr float kLungeSeconds = 0.3f;
constexpr float kSlowestHop = 2.0f;
constexpr float kLungeSpeedShare = 1.6f;

// Stalk.
constexpr float kStalkTurnRate = 5.0f;
constexpr float kStalkSpeedShare = 0.6f;
constexpr float kStalkStuckShare = 0.25f;
constexpr float kStalkGiveUpStuck = 0.6f;
constexpr float kStalkLoseDistance = 16.0f;

constexpr std::uint8_t kEffectHowlSlow = 9;

// The phase bit of the howl and the muster: bit min(phase, 7).
std::uint8_t PhaseBit(std::uint32_t phase) { return static_cast<std::uint8_t>(1u << std::min(phase, 7u)); }

// Jump only in the first simulation step of a leap.
bool JumpsNow(const Creature& boss, float dt) { return boss.attackElapsed <= 1.5f * dt; }

// Without the airborne wait, ground contact at take-off would already count as a landing.
bool Landed(const Creature& boss) { return boss.attackElapsed > kLeapAirborne && boss.body.onGround != 0; }

// Queues the entry's summons to both sides of the line from the boss to the target, while
// fewer than six escorts live; the number called.
std::uint32_t CallThePack(const BossStep& step, const ScriptTerms& terms, const BossAttack& entry)
{
    const Creature& boss = step.boss;
    const Vector3 d = terms.toTarget;
    const Vector3 q{d.z, 0.0f, -d.x};
    // Counted once and then kept up by hand as requests are queued: with four escorts living, at
    // most two more are called.
    std::uint32_t living = CountBossMinions(step);
    std::uint32_t called = 0;
    if (step.creatures.species == nullptr) return 0;
    for (std::size_t i = 0; i < entry.summon.size() && living < kMostEscorts; ++i) {
        const std::int32_t species = FindCreatureSpecies(*step.creatures.species, entry.summon[i]);
        if (species < 0) continue;
        const float sideSign = i % 2 == 0 ? 1.0f : -1.0f;
        // Entries pair up across the line: indexes 0 and 1 stand at 13 on either side, 2 and 3 at
        // 15. An unknown species still uses up its index, so its place stays empty.
        const float across = 13.0f + 2.0f * static_cast<float>(i / 2);
        creatures::PendingSummon request;
        request.speciesIndex = static_cast<std::uint32_t>(species);
        request.position = terms.target + q * (sideSign * across) + d * 2.0f + Vector3{0.0f, 0.5f, 0.0f};
        // Five levels below the boss but at least 1: a level 3 boss calls level 1 escorts, not
        // level -2.
        request.level = std::max(1, boss.stats.level - kEscortLevelsBelow);
        request.summoner = boss.id;
        step.creatures.pendingSummons.push_back(request);
        ++living;
        ++called;
    }
    return called;
}

}  // namespace

// Wind-up, leap, skid and recovery. Aiming happens in the wind-up and the recovery; the leap and
// skid keep the yaw fixed at take-off, so a target that steps aside is missed.
ScriptEnd PounceScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep % kPhaseCount) {
    case 0:
        TurnBossToward(step, terms.target, kPounceTurnRate);
        SettleBossBody(step);
        if (StepTimeUp(boss)) {
            boss.view.yaw = boss.targetYaw;
            // Speed that covers the distance plus 1.5 in 0.75 seconds. With a limit of 8, a
            // distance of 6 asks for 10 and gets 8, while a distance of 1.5 asks for 4 and is
            // raised to 5.
            const float x = (terms.dist + 1.5f) / 0.75f;
            const float fastest = step.species.speed * std::max(1.0f, entry.speed);
            // The bound holds even below the slowest leap: a slow beast leaps no faster.
            boss.boss.leapSpeed = x > fastest ? fastest : std::max(x, kSlowestLeap);
            // Cleared before the flight, because the next stage sweeps only while it is zero.
            boss.boss.attackFlag = 0;
            NextBossStep(step, kLeapLongest);
        }
        return ScriptEnd::kHandled;
    case 1:
        boss.moving = 1;
        DriveBossBody(step, boss.boss.leapSpeed, 1.0f, JumpsNow(boss, step.dt), boss.Yaw());
        if (boss.boss.attackFlag == 0) SweepHitPlayers(step, entry.damage);
        if (Landed(boss) || StepTimeUp(boss)) {
            // Read before the step changes, then stored in attackStep itself, where it lasts
            // through the skid and the recovery.
            const bool hit = boss.boss.attackFlag != 0;
            NextBossStep(step, kLeapSkidSeconds);
            if (hit) boss.attackStep = static_cast<std::uint8_t>(boss.attackStep + kHitMark);
        }
        return ScriptEnd::kHandled;
    case 2: {
        // Falls evenly from 1 to 0 over the skid: at 0.275 of 0.55 seconds half the speed is left.
        // The floor on the duration prevents a division by zero.
        const float k = std::max(0.0f, 1.0f - boss.attackElapsed / std::max(0.05f, boss.attackDuration));
        DriveBossBody(step, step.species.speed * kSkidSpeedShare, k, false, boss.Yaw());
        boss.moving = k > 0.05f ? 1 : 0;
        if (StepTimeUp(boss)) NextBossStep(step, kLeapRecoverSeconds);
        return ScriptEnd::kHandled;
    }
    default:
        TurnBossToward(step, terms.target, kPounceLandTurnRate);
        SettleBossBody(step);
        if (StepTimeUp(boss)) EndAttackIntoStalk(step);
        return ScriptEnd::kHandled;
    }
}

// Wind-up, then the call, held for the entry's seconds, then a short pause. The pack is called on
// the change of step, so once per howl.
ScriptEnd HowlScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0: {
        TurnBossToward(step, terms.target, kHowlTurnRate);
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        const BossAttack& entry = *terms.entry;
        NextBossStep(step, entry.seconds);
        // Adds this phase's bit and keeps those of earlier phases. Phases from 7 up share the top
        // bit, as a higher one would not fit the byte.
        boss.boss.musterMask = static_cast<std::uint8_t>(boss.boss.musterMask | PhaseBit(step.phase));
        const std::uint32_t called = CallThePack(step, terms, entry);
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s llama a su manada (%u)", step.species.id.c_str(), called);
        return ScriptEnd::kHandled;
    }
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kHowlAfterSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// A sideways hop, a short landing, a lunge and a pause. The starting step chooses the side: 0 hops
// one way and 4 the other, and the modulo sends both through the same four stages.
ScriptEnd DodgeScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep % kPhaseCount) {
    case 0: {
        const float sideSign = boss.attackStep >= kHitMark ? -1.0f : 1.0f;
        TurnBossToward(step, terms.target, kDodgeTurnRate);
        boss.moving = 1;
        // The hop is timed to cover the entry's radius in 0.75 seconds: radius 3 gives speed 4,
        // while radius 1 gives 1.33 and is raised to 2. The body moves at a right angle to its yaw
        // and keeps facing the target.
        DriveBossBody(step, std::max(kSlowestHop, entry.radius / 0.75f), 1.0f, JumpsNow(boss, step.dt),
                      boss.Yaw() + sideSign * kHalfPi);
        if (Landed(boss) || boss.attackElapsed >= kHopLongest) NextBossStep(step, kHopLandSeconds);
        return ScriptEnd::kHandled;
    }
    case 1:
        TurnBossToward(step, terms.target, kLungeTurnRate);
        SettleBossBody(step);
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kLungeWaitSeconds);
        }
        return ScriptEnd::kHandled;
    case 2:
        TurnBossToward(step, terms.target, kLungeTurnRate);
        boss.moving = 1;
        DriveBossBody(step, step.species.speed * kLungeSpeedShare, 1.0f, false, boss.Yaw());
        SweepHitPlayers(step, entry.damage);
        // The first hit ends the lunge, so the sweep above needs no check of the flag.
        if (boss.boss.attackFlag != 0 || StepTimeUp(boss)) NextBossStep(step, kLungeSeconds);
        return ScriptEnd::kHandled;
    default:
        SettleBossBody(step);
        if (StepTimeUp(boss)) EndAttackIntoStalk(step);
        return ScriptEnd::kHandled;
    }
}

// Circles the target near the middle of the entry's range. The low bit of attackStep sets the
// direction, and as the step is not advanced here, it holds for the whole stalk.
ScriptEnd StalkScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const float ring = 0.5f * (entry.min + entry.max);
    const Vector3 away{boss.position.x - terms.target.x, 0.0f, boss.position.z - terms.target.z};
    const Vector3 d = away * (1.0f / std::max(HorizontalLength(away), kShortestAim));
    const float sideSign = (boss.attackStep & 1u) != 0 ? -1.0f : 1.0f;
    const Vector3 tangent = Vector3{d.z, 0.0f, -d.x} * sideSign;
    // Pull toward the ring, from -1 (inward) to 1 (outward). With a ring of 7, distance 7 gives 0,
    // 3.5 gives 1 and 10.5 gives -1.
    const float c = std::clamp((ring - terms.dist) / std::max(1.0f, ring) * 2.0f, -1.0f, 1.0f);
    TurnBossToward(step, boss.position + (tangent + d * c) * 4.0f, kStalkTurnRate);
    const float speed = step.species.speed * kStalkSpeedShare * BossSlowFactor(boss);
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    // Measured against the slowed speed, so a slow effect alone is not taken for being stuck.
    TrackStuck(step, moved, speed, kStalkStuckShare);
    if (StepTimeUp(boss) || boss.boss.attackValue > kStalkGiveUpStuck ||
        terms.dist > entry.max + kStalkLoseDistance) {
        EndBossAttack(step);
        boss.boss.stalkDone = 1;
    }
    return ScriptEnd::kHandled;
}

ScriptEnd FrostHowlScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    if (boss.attackStep != 0) return EndWhenTimeUp(step);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    // Leaving step 0 before the hits makes the howl strike once; later calls just wait out
    // entry.seconds.
    NextBossStep(step, entry.seconds);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // Horizontal distance only, so height gives no shelter. The hit deals zero damage and
        // carries just the slow.
        if (HorizontalLength(player.point - boss.position) > entry.radius) continue;
        BossHitPlayer(step, player.point, terms.chest, 0.0f, kEffectHowlSlow, entry.slowSeconds);
    }
    return ScriptEnd::kHandled;
}

}  // namespace game
