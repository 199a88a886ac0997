// The crawling centipede's attacks: the weaving crawl, the burrow that surfaces under the
// target and again beside it, the bite, the coil that grabs and squeezes, the tail lash, the
// poison spit and the emergence from the ground.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/scripts/crawler_moves.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

// One over the square root of two: scales the sum of two perpendicular unit vectors back to length
// 1.
constexpr float kDiagonal = 0.70710678f;

// Effect kinds of the hits.
constexpr std::uint8_t kEffectNone = 0;
// The last argument of BossHitPlayer depends on the kind: knocked down and coiled are given
// seconds, thrown up is given the entry's height.
constexpr std::uint8_t kEffectKnockedDown = 5;
constexpr std::uint8_t kEffectCoiled = 12;
constexpr std::uint8_t kEffectThrownUp = 13;

// Crawl.
constexpr float kWeaveWidth = 0.55f;
// Radians per second, so one full sway takes about 2.6 seconds; kWeaveWidth is in radians too,
// about 31 degrees to each side.
constexpr float kWeaveRate = 2.4f;
constexpr float kCrawlTurnRate = 4.0f;
constexpr float kCrawlStuckShare = 0.25f;
constexpr float kCrawlGiveUpStuck = 0.6f;
constexpr float kCrawlCloseEnough = 3.0f;  // beyond the reach

// Burrow.
constexpr float kSlowestBurrow = 2.0f;
// Renewed on each step spent below, so it also covers a moment after the boss comes up.
constexpr float kUnderGroundGrace = 0.25f;
constexpr float kBurrowDownTurnRate = 3.0f;
constexpr float kBurrowRiseTurnRate = 2.0f;
constexpr float kBurrowExtraSeconds = 1.5f;
constexpr float kRumbleBelow = 1.5f;
constexpr float kRumbleAbove = 3.0f;
constexpr float kRumbleAfterSeconds = 0.9f;
constexpr float kSurfacedSeconds = 0.7f;
constexpr float kResurfacedSeconds = 0.8f;
constexpr float kResurfaceBeyondReach = 4.0f;

// Bite.
constexpr float kBiteTurnRate = 5.0f;
constexpr float kBiteSeconds = 0.4f;
constexpr float kLungeSeconds = 0.2f;
constexpr float kLungeSpeedShare = 2.5f;
constexpr float kBiteFrom = 0.12f;
constexpr float kBiteRecoverSeconds = 0.55f;

// Coil.
constexpr float kGrabReachSq = 3.24f;
// The grab reach is squared, 1.8 blocks. The squeeze reaches 2 blocks and half a block higher, so
// a held player who shifts a little is still hit.
constexpr float kGrabHeight = 2.0f;
constexpr float kSqueezeReachSq = 4.0f;
constexpr float kSqueezeHeight = 2.5f;
// Added to the coiled effect so that it outlasts the holding step.
constexpr float kHoldExtraSeconds = 0.3f;
constexpr float kCoilRecoverSeconds = 0.6f;

// Lash.
constexpr float kLashSeconds = 0.35f;
constexpr float kLashAt = 0.12f;
constexpr float kLashRecoverSeconds = 0.6f;
constexpr float kLashNearest = 0.5f;
constexpr float kLashHeight = 3.0f;
constexpr float kLashBehind = -0.2f;
constexpr float kLashDownSeconds = 0.4f;

// Spit.
constexpr float kSpitShownSeconds = 0.4f;
constexpr float kSpitGap = 0.45f;
constexpr std::uint32_t kMostBalls = 8;
constexpr float kSpitTurnRate = 4.0f;
constexpr float kSpitAimTurnRate = 2.0f;
constexpr float kSpitLongest = 6.0f;
constexpr float kSpitAfterSeconds = 0.6f;
constexpr float kScatterNearest = 2.5f;
constexpr float kScatterFarthest = 5.0f;

// Emerge.
constexpr float kEmergeGraceFrom = 0.5f;
constexpr float kEmergeSmallestReach = 3.0f;
constexpr float kEmergeReachShare = 0.3f;
constexpr float kEmergeHeight = 4.0f;
constexpr float kEmergeRiseSeconds = 1.0f;
constexpr float kSnapTurnRate = 1.5f;
constexpr float kSnapEvery = 1.5f;
constexpr float kSnapReachShare = 0.6f;
constexpr float kSnapReachExtra = 2.0f;
constexpr float kSnapHeight = 5.0f;
constexpr float kSnapSourceRise = 3.0f;
constexpr float kEmergeRecoverSeconds = 0.9f;

// Yaw 0 looks along +z and a quarter turn along +x. Two points at the same place give 0.
float YawToward(const Vector3& from, const Vector3& to) { return std::atan2(to.x - from.x, to.z - from.z); }

// Raises the timer and does not lower it, so a longer grace already running is kept.
void KeepInvulnerable(Creature& boss, float seconds) { boss.stats.graceTimer = std::max(boss.stats.graceTimer, seconds); }

// Never below 2, even for a species or entry with speed 0, because BurrowScript divides by it to
// set its travel times.
float BurrowSpeed(const BossStep& step, const BossAttack& entry)
{
    return std::max(kSlowestBurrow, step.species.speed * entry.speed);
}

// The rumble throws up every player standing over the spot where the boss waits below.
void RumbleUnder(const BossStep& step, const BossAttack& entry)
{
    // The stored spot, not the target's present place: a player who walks off during the wait is
    // spared.
    const Vector3 spot = step.boss.boss.attackAim;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float dy = player.point.y - spot.y;
        if (HorizontalDistance(player.point, spot) > entry.radius || dy < -kRumbleBelow || dy > kRumbleAbove) continue;
        BossHitPlayer(step, player.point, spot, EntryDamage(step, entry), kEffectThrownUp, entry.height);
    }
}

// Where the boss surfaces again: diagonally beside the target on its own side, to a random
// hand, far enough out for its body.
Vector3 ResurfacePoint(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const Vector3 away{boss.position.x - terms.target.x, 0.0f, boss.position.z - terms.target.z};
    const float length = HorizontalLength(away);
    // Almost on top of the target there is no usable direction, so the boss is treated as standing
    // behind it along its own facing.
    const Vector3 d = length > 0.1f ? away * (1.0f / length) : terms.facing * -1.0f;
    const Vector3 q{d.z, 0.0f, -d.x};
    const float hand = step.creatures.RandomUnit() < 0.5f ? 1.0f : -1.0f;
    // d and q are at right angles, so their sum is the square root of two long and kDiagonal
    // brings it back to 1. With a reach of 4, the point lies 8 blocks from the target.
    return terms.target + (d + q * hand) * ((terms.reach + kResurfaceBeyondReach) * kDiagonal);
}

// Hits the players within the reach of the coil's centre (squared, horizontally) and the
// height of it: only the first when `firstOnly`; true when anyone was hit.
bool HitInCoil(const BossStep& step, const BossAttack& entry, const Vector3& centre, float reachSq, float height,
               std::uint8_t effect, float amount, bool firstOnly)
{
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float dx = player.point.x - centre.x;
        const float dz = player.point.z - centre.z;
        // Compares squares to spare a root; the height is checked on its own, so the volume is an
        // upright cylinder around the centre.
        if (dx * dx + dz * dz > reachSq || std::fabs(player.point.y - centre.y) > height) continue;
        BossHitPlayer(step, player.point, centre, EntryDamage(step, entry), effect, amount);
        hit = true;
        if (firstOnly) break;
    }
    return hit;
}

// Where the next poison ball lands: the target for the first, then up to 5 blocks around it,
// on the ground under that spot.
Vector3 SpitLanding(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    Vector3 aim = terms.target;
    // attackFlag means here that a ball has already flown. SpitScript clears it before the first
    // one, which therefore goes straight at the target; later ones scatter by 2.5 to 5 blocks.
    if (boss.boss.attackFlag != 0) {
        const float a = step.creatures.RandomRange(0.0f, kTwoPi);
        const float r = step.creatures.RandomRange(kScatterNearest, kScatterFarthest);
        aim = aim + Vector3{r * std::sin(a), 0.0f, r * std::cos(a)};
    }
    boss.boss.attackFlag = 1;
    // Searched from the target's height, which is also the fallback when no ground is found.
    aim.y = GroundHeightOr(step, aim.x, terms.target.y, aim.z, terms.target.y);
    return aim;
}

}  // namespace

// Moves the boss one step under the ground toward the goal. True means the trip is over, either
// because it has arrived or because the way is blocked, and callers treat both alike: the boss
// comes up where it stands.
bool BurrowStep(const BossStep& step, const Vector3& goal, float speed)
{
    Creature& boss = step.boss;
    const float d = HorizontalDistance(boss.position, goal);
    // Counts as arrived, and also keeps the divisions by d away from zero.
    if (d < 0.6f) return true;
    // Capped at the remaining distance so that it does not overshoot. At speed 8 and a step of
    // 0.05 seconds it advances 0.4 blocks.
    const float g = std::min(speed * step.dt, d);
    const float x = boss.position.x + (goal.x - boss.position.x) / d * g;
    const float z = boss.position.z + (goal.z - boss.position.z) / d * g;
    float ground = boss.position.y;
    // Ground and softness are tested at the new spot before the boss is placed there, so a refused
    // step leaves it on the last good one.
    if (!FindGroundBelow(step, x, boss.position.y, z, ground)) return true;
    const BlockId under = step.world.GetBlock(creatures::FloorToInt(x), creatures::FloorToInt(ground) - 1,
                                              creatures::FloorToInt(z));
    if (!creatures::IsSoftGround(under)) return true;
    boss.view.yaw = ExpApproachAngle(boss.view.yaw, YawToward(boss.position, goal), 6.0f, step.dt);
    PlaceBoss(step, Vector3{x, ground, z});
    return false;
}

// Picks the script by attack id. Any id outside 20 to 27 runs the awakening, so a new attack needs
// its own case here.
ScriptEnd CentipedeScript(const BossStep& step, const ScriptTerms& terms)
{
    switch (step.boss.attackId) {
    case 20: return CrawlScript(step, terms);
    case 21: return BurrowScript(step, terms);
    case 22: return BiteScript(step, terms);
    case 23: return CoilScript(step, terms);
    case 24: return LashScript(step, terms);
    case 25: return SpitScript(step, terms);
    case 26: return EmergeScript(step, terms);
    case 27: return RestScript(step, terms);
    default: return AwakenScript(step, terms);
    }
}

// Approaches the target in a weaving line and ends when time runs out, when it has been stuck too
// long, or when it is within 3 blocks beyond its reach.
ScriptEnd CrawlScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    // It weaves from side to side on its way, each centipede to its own beat.
    boss.targetYaw = YawToward(boss.position, terms.target) +
                     kWeaveWidth * std::sin(static_cast<float>(boss.id) + kWeaveRate * boss.attackElapsed);
    boss.view.yaw = ExpApproachAngle(boss.view.yaw, boss.targetYaw, kCrawlTurnRate, step.dt);
    const float speed = step.species.speed * entry.speed * BossSlowFactor(boss);
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    // Given the same slowed speed as the drive, so a slowed centipede is not counted as stuck.
    TrackStuck(step, moved, speed, kCrawlStuckShare);
    if (StepTimeUp(boss) || boss.boss.attackValue > kCrawlGiveUpStuck || terms.dist < terms.reach + kCrawlCloseEnough) {
        EndBossAttack(step);
    }
    return ScriptEnd::kHandled;
}

// Digs down, travels, waits, throws up whoever is above, rises, travels to a second point and
// recovers, as steps 0 to 6. attackAim serves twice: first as the rumble spot, then from step 4 on
// as the place to resurface.
ScriptEnd BurrowScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    HoldBossBody(boss);
    // Taken before the switch, so the grace follows the step this call began in, even when the
    // call moves on to the next.
    const std::uint8_t s = boss.attackStep;
    // Under the ground it cannot be struck: travelling there, waiting and coming back.
    if (s == 1 || s == 2 || s == 5) KeepInvulnerable(boss, kUnderGroundGrace);
    const float speed = BurrowSpeed(step, entry);
    switch (s) {
    case 0:
        TurnBossToward(step, terms.target, kBurrowDownTurnRate);
        SettleBossBody(step);
        // Travel time with 1.5 seconds to spare, between 1 and 6. Distance 12 at speed 6 gives 3.5
        // seconds; distance 40 would give over 8 and is cut to 6.
        if (StepTimeUp(boss)) NextBossStep(step, std::clamp(terms.dist / speed + kBurrowExtraSeconds, 1.0f, 6.0f));
        return ScriptEnd::kHandled;
    case 1:
        // Heads for the target as passed in on this call, so it follows a moving player. If time
        // runs out first, it stops where it is.
        if (BurrowStep(step, terms.target, speed) || StepTimeUp(boss)) {
            // Stores the place actually reached, which may be short of the target after hard
            // ground or a timeout.
            boss.boss.attackAim = boss.position;
            NextBossStep(step, entry.windup);
        }
        return ScriptEnd::kHandled;
    case 2:
        if (StepTimeUp(boss)) {
            // Hits once, on the way out of the step. The entry's wind-up is thus the warning
            // players get.
            RumbleUnder(step, entry);
            NextBossStep(step, kRumbleAfterSeconds);
        }
        return ScriptEnd::kHandled;
    case 3:
        TurnBossToward(step, terms.target, kBurrowRiseTurnRate);
        if (StepTimeUp(boss)) NextBossStep(step, kSurfacedSeconds);
        return ScriptEnd::kHandled;
    case 4:
        if (StepTimeUp(boss)) {
            boss.boss.attackAim = ResurfacePoint(step, terms);
            // No spare time here: 9 blocks at speed 6 gives 1.5 seconds, held between 0.5 and 3. A
            // longer trip is cut off and the boss surfaces on the way.
            NextBossStep(step, std::clamp((boss.boss.attackAim - boss.position).Length() / speed, 0.5f, 3.0f));
        }
        return ScriptEnd::kHandled;
    case 5:
        if (BurrowStep(step, boss.boss.attackAim, speed) || StepTimeUp(boss)) {
            // The yaw still points along the tunnel, so it is set at once toward the target
            // instead of turning there slowly.
            boss.targetYaw = YawToward(boss.position, terms.target);
            boss.view.yaw = boss.targetYaw;
            NextBossStep(step, kResurfacedSeconds);
        }
        return ScriptEnd::kHandled;
    default:
        TurnBossToward(step, terms.target, kBurrowDownTurnRate);
        return EndWhenTimeUp(step);
    }
}

// Turns toward the target, then lunges and bites along the yaw it ended the wind-up with, and
// recovers.
ScriptEnd BiteScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kBiteTurnRate);
        SettleBossBody(step);
        if (StepTimeUp(boss)) {
            // The sweep in the next step runs only while this is zero, so a flag left over from
            // earlier would cancel the bite.
            boss.boss.attackFlag = 0;
            NextBossStep(step, kBiteSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (boss.attackElapsed < kLungeSeconds) {
            boss.moving = 1;
            DriveBossBody(step, step.species.speed * kLungeSpeedShare, 1.0f, false, boss.Yaw());
        } else {
            SettleBossBody(step);
        }
        // The jaws open at 0.12 seconds, during the lunge, and keep trying after it stops at 0.2
        // until something is hit or the step ends at 0.4.
        if (boss.attackElapsed >= kBiteFrom && boss.boss.attackFlag == 0) SweepHitPlayers(step, terms.entry->damage);
        if (StepTimeUp(boss)) NextBossStep(step, kBiteRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        SettleBossBody(step);
        return EndWhenTimeUp(step);
    }
}

// Lunges from attackStart to attackAim, both of which must be set before step 0 runs, then holds
// the first player caught and squeezes until time runs out or the boss has lost enough health.
ScriptEnd CoilScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    HoldBossBody(boss);
    switch (boss.attackStep) {
    case 0: {
        // The lunge eases in and out from where the choice stood it to where it closes.
        const float k = std::clamp(boss.attackElapsed / std::max(0.05f, boss.attackDuration), 0.0f, 1.0f);
        const Vector3& from = boss.boss.attackStart;
        // Smooth easing: a quarter of the time covers about 16 percent of the way, half covers 50
        // percent. Speed is zero at both ends.
        Vector3 p = from + (boss.boss.attackAim - from) * ((3.0f - 2.0f * k) * k * k);
        // Looks for ground from the boss's present height, so the path follows the terrain and not
        // the straight line between the two ends.
        FindGroundBelow(step, p.x, boss.position.y, p.z, p.y);
        PlaceBoss(step, p);
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        const Vector3 centre = CoilCentrePoint(step.species, boss.position, boss.Yaw(), boss.scale);
        boss.boss.attackFlag = 0;
        // Only one player is caught, the first in list order who is near enough, not the nearest.
        if (HitInCoil(step, entry, centre, kGrabReachSq, kGrabHeight, kEffectCoiled, entry.seconds + kHoldExtraSeconds,
                      true)) {
            boss.boss.attackFlag = 1;
            // Health at the moment of the grab is the base for the escape test, so blows taken
            // during the lunge do not count.
            boss.boss.healthMark = boss.stats.health;
            boss.boss.attackTally = 1.0f;
            NextBossStep(step, entry.seconds);
            PlayBossSound(step, audio::kSoundInsectChitter, 1.0f, 0.5f, 50.0f);
        } else {
            // Nobody to hold: straight to the recovery.
            boss.attackStep = 1;
            NextBossStep(step, kCoilRecoverSeconds);
        }
        return ScriptEnd::kHandled;
    }
    case 1: {
        // Counts down to the next squeeze: the first comes a second after the grab, then about one
        // each second.
        boss.boss.attackTally -= step.dt;
        if (boss.boss.attackTally <= 0.0f) {
            boss.boss.attackTally = 1.0f;
            // Not limited to the held player: everyone within the wider reach is hurt. It has no
            // effect kind, so the hold is neither renewed nor replaced.
            HitInCoil(step, entry, CoilCentrePoint(step.species, boss.position, boss.Yaw(), boss.scale), kSqueezeReachSq,
                      kSqueezeHeight, kEffectNone, 0.0f, false);
        }
        // Tested after the squeeze, so a squeeze due on the same call still lands.
        if (LostEscapeShare(boss, entry.escape)) {
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s suelta a quien enroscaba (le han pegado)", step.species.id.c_str());
            }
            NextBossStep(step, kCoilRecoverSeconds);
        } else if (StepTimeUp(boss)) {
            NextBossStep(step, kCoilRecoverSeconds);
        }
        return ScriptEnd::kHandled;
    }
    default:
        return EndWhenTimeUp(step);
    }
}

// Strikes once with the tail at everyone behind the boss, who does not turn at any point, so
// players can see which side to avoid.
ScriptEnd LashScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kLashSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (OnceAt(boss, kLashAt)) {
            // Source point of the blow, 1 block up and 0.6 of the radius behind: 3 blocks back for
            // a radius of 5.
            const Vector3 tail = boss.position - terms.facing * (entry.radius * 0.6f) + Vector3{0.0f, 1.0f, 0.0f};
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
                const float d = HorizontalLength(offset);
                // The nearest limit also keeps the division by d below away from zero.
                if (d < kLashNearest || d > entry.radius) continue;
                if (std::fabs(player.point.y - boss.position.y) > kLashHeight) continue;
                // Cosine of the angle from the facing. -0.2 is about 102 degrees, so the sweep
                // covers everything behind and slightly less than the full half circle.
                if (Dot(offset, terms.facing) / d > kLashBehind) continue;
                BossHitPlayer(step, player.point, tail, EntryDamage(step, entry), kEffectKnockedDown, kLashDownSeconds);
            }
        }
        if (StepTimeUp(boss)) NextBossStep(step, kLashRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// Spits a row of balls, each with its own landing point, while turning slowly after the target.
ScriptEnd SpitScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    // Runs before the switch and in every step, so the gap tests below see the clock already
    // advanced.
    CountThrowClock(step.boss, step.dt, kSpitShownSeconds);
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kSpitTurnRate);
        if (StepTimeUp(boss)) {
            // Capped at 8, which also makes the cast to a byte lossless.
            boss.boss.attackCount = static_cast<std::uint8_t>(std::min(entry.count, kMostBalls));
            boss.boss.attackClock = 10.0f;  // the first ball flies at once
            boss.boss.attackFlag = 0;
            NextBossStep(step, kSpitLongest);
        }
        return ScriptEnd::kHandled;
    case 1:
        TurnBossToward(step, terms.target, kSpitAimTurnRate);
        // Four balls leave at about 0, 0.45, 0.9 and 1.35 seconds. The check for a positive count
        // keeps the unsigned counter from wrapping on the decrement.
        if (boss.boss.attackCount > 0 && boss.boss.attackClock >= kSpitGap) {
            const Vector3 landing = SpitLanding(step, terms);
            // SpitLanding must run once per ball, since it sets attackFlag and draws random
            // numbers.
            SetAttackMarker(boss, landing);
            boss.boss.attackClock = 0.0f;
            --boss.boss.attackCount;
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s escupe una bola de veneno a (%.0f, %.0f, %.0f)", step.species.id.c_str(),
                          landing.x, landing.y, landing.z);
            }
        }
        // A full gap after the last ball, or when the spitting time is over.
        if ((boss.boss.attackCount == 0 && boss.boss.attackClock >= kSpitGap) || StepTimeUp(boss)) {
            NextBossStep(step, kSpitAfterSeconds);
        }
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// Goes under, waits, bursts up throwing players near it, rises, then stays up snapping at whoever
// is close and recovers, as steps 0 to 5.
ScriptEnd EmergeScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    HoldBossBody(boss);
    const std::uint8_t s = boss.attackStep;
    // Grace begins half a second into the descent and covers the wait. From step 2 on it is no
    // longer renewed, so the boss can be struck while it is up.
    if (s == 1 || (s == 0 && boss.attackElapsed > kEmergeGraceFrom)) KeepInvulnerable(boss, kUnderGroundGrace);
    switch (s) {
    case 0:
        SettleBossBody(step);
        if (StepTimeUp(boss)) NextBossStep(step, entry.windup);
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) {
            const Vector3 spot = boss.position;
            // Three tenths of the entry's radius but at least 3: radius 20 gives 6, while radius 8
            // gives 2.4 and is raised to 3.
            const float reach = std::max(kEmergeSmallestReach, entry.radius * kEmergeReachShare);
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                if (HorizontalDistance(player.point, spot) > reach) continue;
                if (std::fabs(player.point.y - spot.y) > kEmergeHeight) continue;
                BossHitPlayer(step, player.point, spot, EntryDamage(step, entry), kEffectThrownUp, entry.height);
            }
            PlayBossSound(step, audio::kSoundDragonRoar, 1.0f, 0.4f, 120.0f);
            NextBossStep(step, kEmergeRiseSeconds);
        }
        return ScriptEnd::kHandled;
    case 2:
        if (StepTimeUp(boss)) {
            // First snap one second into step 3, then one every 1.5. Over 6 seconds that makes
            // snaps at about 1, 2.5, 4 and 5.5.
            boss.boss.attackTally = 1.0f;
            NextBossStep(step, entry.seconds);
        }
        return ScriptEnd::kHandled;
    case 3: {
        TurnBossToward(step, terms.target, kSnapTurnRate);
        boss.boss.attackTally -= step.dt;
        if (boss.boss.attackTally <= 0.0f) {
            boss.boss.attackTally = kSnapEvery;
            // Snapping round, it reaches a little past its head.
            const Vector3 mouth = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
            // Measured all round the body, not from the mouth, so standing behind does not help. A
            // mouth 5 blocks out gives a reach of 5.
            const float reach = kSnapReachShare * HorizontalDistance(boss.position, mouth) + kSnapReachExtra;
            const Vector3 source = terms.chest + Vector3{0.0f, kSnapSourceRise, 0.0f};
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                if (HorizontalDistance(player.point, boss.position) > reach) continue;
                if (std::fabs(player.point.y - boss.position.y) > kSnapHeight) continue;
                // Uses the boss's own damage and not the entry's, which belongs to the burst in
                // step 1.
                BossHitPlayer(step, player.point, source, boss.stats.damage, kEffectNone, 0.0f);
            }
        }
        if (StepTimeUp(boss)) NextBossStep(step, kEmergeRecoverSeconds);
        return ScriptEnd::kHandled;
    }
    default:
        return EndWhenTimeUp(step);
    }
}

}  // namespace game
