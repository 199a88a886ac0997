// The dungeon chief's attacks, which every dungeon boss without a list of its own may use:
// calling the guard to its flanks, falling apart, the pick rush, the blow on a strut that
// brings the roof down, and the thrown dynamite.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/thrown_attacks.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

constexpr std::uint8_t kEffectNone = 0;
constexpr float kThrowShownSeconds = 0.5f;

// Calling the guard.
constexpr float kMusterTurnRate = 3.0f;
constexpr float kMusterAfterSeconds = 0.6f;
constexpr std::uint32_t kMostCalled = 4;
constexpr std::uint32_t kMostEscorts = 6;
constexpr float kGuardRise = 0.5f;

// Falling apart.
constexpr float kCollapseRiseSeconds = 1.2f;

// Pick rush.
constexpr float kRushTurnRate = 6.0f;
constexpr float kRushTurnShare = 0.8f;
// The rush speed also divides the run's distance, so this floor must stay above zero.
constexpr float kSlowestRush = 0.5f;
constexpr float kShortestRun = 0.1f;
constexpr float kLongestRun = 2.5f;
constexpr float kRunBeyondTarget = 0.5f;
constexpr float kNoCrashSeconds = 0.15f;
constexpr float kRushStuckShare = 0.3f;
constexpr float kRushBlocked = 0.1f;
constexpr float kBlowSeconds = 0.35f;
constexpr float kBlowAt = 0.12f;
constexpr float kBlowReachShare = 0.9f;
constexpr float kBlowRadiusPerScale = 0.3f;
constexpr float kBlowRadius = 1.4f;
constexpr float kBlowHeight = 2.5f;
constexpr float kBlowRecoverSeconds = 0.55f;
constexpr float kShortestStun = 0.05f;

// Cave-in.
constexpr float kStrutTurnRate = 8.0f;
constexpr float kCaveInSeconds = 0.6f;

// Dynamite.
constexpr std::uint8_t kPhaseCount = 4;
// An attack begun at step 4 runs the same phases as one begun at 0, because DynamiteScript takes
// the step modulo kPhaseCount. The two values must stay equal for that to hold.
constexpr std::uint8_t kVolleyMark = 4;
constexpr float kThrowTurnRate = 3.0f;
constexpr float kThrowFlightSeconds = 0.5f;
constexpr float kThrowAfterSeconds = 0.6f;

// One bit per phase in a byte: phase 2 gives 4, and phases from 7 up share the top bit, 128, so
// the shift cannot leave the byte.
std::uint8_t PhaseBit(std::uint32_t phase) { return static_cast<std::uint8_t>(1u << std::min(phase, 7u)); }

// Queues the entry's guard in the flanking slots beside the boss, at most four at a call and
// never more than six escorts alive; the number called.
std::uint32_t CallTheGuard(const BossStep& step, const BossAttack& entry)
{
    const Creature& boss = step.boss;
    std::uint32_t living = CountBossMinions(step);
    std::uint32_t called = 0;
    if (step.creatures.species == nullptr || entry.summon.empty()) return 0;
    // A count of 0 still calls one guard, and a count above four is cut to four.
    const std::uint32_t n = std::clamp(entry.count, 1u, kMostCalled);
    // The cap can stop the call early: with four escorts alive and a count of 4, two are called.
    // The species list is cycled, so two names and four calls alternate between them.
    for (std::uint32_t k = 0; k < n && living < kMostEscorts; ++k) {
        const std::int32_t species =
            FindCreatureSpecies(*step.creatures.species, entry.summon[k % entry.summon.size()]);
        // An unknown species uses up its turn, so its flank slot stays empty and fewer guards come
        // than n.
        if (species < 0) continue;
        creatures::PendingSummon request;
        request.speciesIndex = static_cast<std::uint32_t>(species);
        request.position = creatures::FlankSlotPoint(boss.position, boss.Yaw(), boss.scale, static_cast<std::int32_t>(k)) +
                           Vector3{0.0f, kGuardRise, 0.0f};
        // Guards stand one level under the boss, but not below level 1.
        request.level = std::max(1, boss.stats.level - 1);
        request.summoner = boss.id;
        request.armed = 1;
        step.creatures.pendingSummons.push_back(request);
        // Requests are only queued here, so the count is raised by hand to keep the cap true
        // within this call.
        ++living;
        ++called;
    }
    return called;
}

ScriptEnd MusterScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0: {
        TurnBossToward(step, terms.target, kMusterTurnRate);
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        const BossAttack& entry = *terms.entry;
        NextBossStep(step, entry.seconds);
        // The phase is marked before the guard is called and whatever the result, so a call that
        // summons nobody still counts for its phase.
        boss.boss.musterMask = static_cast<std::uint8_t>(boss.boss.musterMask | PhaseBit(step.phase));
        const std::uint32_t called = CallTheGuard(step, entry);
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s llama a su guardia (%u)", step.species.id.c_str(), called);
        return ScriptEnd::kHandled;
    }
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kMusterAfterSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// Three timed stages with no blow: the fall, whose length was set when the attack began, then
// entry.seconds in pieces, then 1.2 s of rising before the attack ends.
ScriptEnd CollapseScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    boss.moving = 0;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    switch (boss.attackStep) {
    case 0: NextBossStep(step, terms.entry->seconds); break;
    case 1: NextBossStep(step, kCollapseRiseSeconds); break;
    default: EndBossAttack(step); break;
    }
    return ScriptEnd::kHandled;
}

float RushSpeed(const BossStep& step, const BossAttack& entry)
{
    return std::max(kSlowestRush, step.species.speed * entry.speed);
}

// The pick comes down just ahead of the boss on every player there it can see.
void PickBlow(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const Vector3 spot = boss.position + terms.facing * (kBlowReachShare * terms.reach);
    // At scale 2 the blow covers 0.3 * 2 + 1.4 = 2 blocks around the spot. There is no facing
    // test; lying near the spot ahead of the boss is what counts.
    const float radius = kBlowRadiusPerScale * terms.scale + kBlowRadius;
    const Vector3 source = spot + Vector3{0.0f, 0.5f, 0.0f};
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (HorizontalDistance(player.point, spot) > radius) continue;
        if (std::fabs(player.point.y - spot.y) > kBlowHeight) continue;
        if (!creatures::HasLineOfSight(step.world, terms.chest, player.point + Vector3{0.0f, 1.0f, 0.0f})) continue;
        BossHitPlayer(step, player.point, source, EntryDamage(step, *terms.entry), kEffectNone, 0.0f);
    }
    PlayBossSound(step, audio::kSoundOgreSmash, 1.0f, 0.9f, 50.0f);
}

// Step 0 aims, step 1 runs in a straight line, step 2 brings the pick down and the last step
// recovers. attackFlag and attackValue are reset on leaving step 0, because the later steps read
// them.
ScriptEnd RushScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        SettleBossBody(step);
        // Aiming stops at 80 percent of the wind-up, which leaves the direction settled for the
        // last fifth.
        if (boss.attackElapsed < kRushTurnShare * boss.attackDuration) TurnBossToward(step, terms.target, kRushTurnRate);
        if (StepTimeUp(boss)) {
            // The shown yaw is snapped to the target yaw so that the run does not start off at an
            // angle left over from an unfinished turn.
            boss.view.yaw = boss.targetYaw;
            const float v = RushSpeed(step, entry);
            // The run is planned as a time: the distance to half a block past the target, capped
            // by entry.radius, over the speed. At speed 8 with the target 7.5 away and a radius of
            // 12, that is 8 / 8 = 1 s. The clamp keeps it between 0.1 and 2.5 s.
            NextBossStep(step, std::clamp(std::min(entry.radius, terms.dist + kRunBeyondTarget) / v, kShortestRun,
                                          kLongestRun));
            boss.boss.attackFlag = 0;
            boss.boss.attackValue = 0.0f;
        }
        return ScriptEnd::kHandled;
    case 1: {
        // Slowing applies to the movement but not to the planned time, so a slowed boss falls
        // short of the distance.
        const float speed = RushSpeed(step, entry) * BossSlowFactor(boss);
        boss.moving = 1;
        const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
        // The first 0.15 s do not count as being stuck, since the body may still be gathering
        // speed; attackValue is held at zero until then.
        if (boss.attackElapsed > kNoCrashSeconds) {
            TrackStuck(step, moved, speed, kRushStuckShare);
        } else {
            boss.boss.attackValue = 0.0f;
        }
        // Reaching the target, running out of time and being blocked all lead to the same blow, so
        // the pick comes down even after a run into a wall.
        if (terms.reach >= terms.dist || StepTimeUp(boss) || boss.boss.attackValue > kRushBlocked) {
            NextBossStep(step, kBlowSeconds);
        }
        return ScriptEnd::kHandled;
    }
    case 2:
        SettleBossBody(step);
        if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kBlowAt) {
            boss.boss.attackFlag = 1;
            PickBlow(step, terms);
        }
        if (StepTimeUp(boss)) NextBossStep(step, kBlowRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        SettleBossBody(step);
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        // The cool-down runs from here even when the boss stands stunned after the blow.
        boss.boss.attackCooldowns[boss.attackVariant] = entry.cooldown;
        // A stun replaces this attack with one that has no entry, which is why the cool-down is
        // stored under attackVariant first. Without a stun worth playing, the attack ends in the
        // usual way.
        if (entry.stun > kShortestStun) {
            StartBossAttack(step, kNoBossAttackEntry, kStunnedBossAttack, entry.stun);
        } else {
            EndBossAttack(step);
        }
        return ScriptEnd::kHandled;
    }
}

ScriptEnd CaveInScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    KeepThrowClock(step, kThrowShownSeconds);
    switch (boss.attackStep) {
    case 0:
        // attackAim must already hold the point to strike when the attack starts; nothing in this
        // script sets it. The steps here turn the boss and keep time.
        TurnBossToward(step, boss.boss.attackAim, kStrutTurnRate);
        if (StepTimeUp(boss)) NextBossStep(step, kCaveInSeconds);
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kCaveInSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// Where the dynamite lands: on the target, or `max` blocks out on the line to it.
Vector3 DynamiteLanding(const BossStep& step, const ScriptTerms& terms, float farthest)
{
    const Creature& boss = step.boss;
    Vector3 v{terms.target.x - boss.position.x, 0.0f, terms.target.z - boss.position.z};
    const float length = HorizontalLength(v);
    // Shortens the vector without changing its direction: a target 20 blocks away with a limit of
    // 15 scales it by 0.75. The second test keeps a tiny length out of the division.
    if (length > farthest && length > 0.01f) v = v * (farthest / length);
    const Vector3 landing = boss.position + v;
    // The height is looked up at the landing column, which may differ from the target's; the
    // target's own height is the fallback.
    return {landing.x, GroundHeightOr(step, landing.x, landing.z, terms.target.y), landing.z};
}

ScriptEnd DynamiteScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    KeepThrowClock(step, kThrowShownSeconds);
    switch (boss.attackStep % kPhaseCount) {
    case 0: {
        TurnBossToward(step, terms.target, kThrowTurnRate);
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        // The landing is chosen as the wind-up ends, from where the target is then. The throw
        // comes before NextBossStep, so attackStep still tells a volley from a single stick when
        // ThrowToward and the log run.
        const Vector3 landing = DynamiteLanding(step, terms, terms.entry->max);
        ThrowToward(step, landing);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s lanza %s a (%.0f, %.0f, %.0f)", step.species.id.c_str(),
                      boss.attackStep >= kVolleyMark ? "la ráfaga" : "un cartucho", landing.x, landing.y, landing.z);
        }
        NextBossStep(step, kThrowFlightSeconds);
        return ScriptEnd::kHandled;
    }
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kThrowAfterSeconds);
        return ScriptEnd::kHandled;
    // Takes the remainders 2 and 3, so a volley, which goes 4, 5, 6, ends here just as a single
    // throw does.
    default:
        return EndWhenTimeUp(step);
    }
}

}  // namespace

ScriptEnd DungeonChiefScript(const BossStep& step, const ScriptTerms& terms)
{
    switch (step.boss.attackId) {
    case 44: return MusterScript(step, terms);
    case 45: return CollapseScript(step, terms);
    case 46: return RushScript(step, terms);
    case 47: return CaveInScript(step, terms);
    // Id 48 arrives here, and so would an id outside 44 to 47.
    default: return DynamiteScript(step, terms);
    }
}

}  // namespace game
