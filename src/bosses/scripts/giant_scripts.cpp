// The frost giant's attacks: the club smash aimed with the club's side, the wide sweep, the
// stomp, the thrown ice block, the rows of ice spikes racing outward and the pause when it is
// spent. None of them moves the giant: each settles its body.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

// The amount that follows an effect code in BossHitPlayer changes meaning with it: a duration for
// knocked down, entry.height for thrown up, entry.stun for the smash stun.
constexpr std::uint8_t kEffectKnockedDown = 5;
constexpr std::uint8_t kEffectThrownUp = 13;
constexpr std::uint8_t kEffectSmashStun = 14;

// Smash.
constexpr float kClubAimShare = 0.7f;
constexpr float kClubTurnRate = 1.5f;
constexpr float kClubNearest = 0.5f;
constexpr float kClubMostSine = 0.9f;
constexpr float kSmashFallSeconds = 0.3f;
constexpr float kSmashAt = 0.1f;
constexpr float kSmashAbove = 2.5f;
constexpr float kSmashBelow = 3.0f;
constexpr float kSmashRiseSeconds = 0.9f;

// Sweep.
constexpr float kSweepTurnRate = 2.0f;
constexpr float kSweepTurnShare = 0.6f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kSweepAt = 0.18f;
constexpr float kSweepHeight = 4.0f;
constexpr float kSweepUnderBody = 0.5f;
constexpr float kSweepRecoverSeconds = 0.7f;
constexpr float kKnockedDownSeconds = 0.4f;

// Stomp.
constexpr float kStompTurnRate = 1.5f;
constexpr float kStompSeconds = 0.3f;
constexpr float kStompAt = 0.08f;
constexpr float kStompAbove = 1.5f;
constexpr float kStompBelow = 2.5f;
constexpr float kStompRecoverSeconds = 0.6f;

// Thrown ice block.
constexpr float kBlockShownSeconds = 0.5f;
constexpr float kThrowTurnRate = 2.0f;
constexpr float kThrowAfterSeconds = 0.6f;

// Ice spikes.
constexpr std::uint32_t kMostRows = 5;
constexpr float kSpikeSpeed = 12.0f;  // blocks per second
constexpr float kSpikeStart = 2.5f;
constexpr float kSpikeNearest = 1.7f;
constexpr float kSpikeFrontMargin = 0.5f;
constexpr float kSpikeHalfWidth = 1.1f;
constexpr float kSpikeHeight = 3.0f;
constexpr float kSpikesRecoverSeconds = 0.8f;

// Exhausted pause.
constexpr float kExhaustRiseSeconds = 1.0f;

// Half the giant's body width at its size.
float HalfWidth(const BossStep& step, const ScriptTerms& terms) { return 0.5f * terms.scale * step.species.width; }

// Step 0 aims, step 1 strikes, step 2 rests for entry.seconds and the default step rises. The
// duration given to NextBossStep belongs to the step being entered.
ScriptEnd SmashScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        if (boss.attackElapsed < kClubAimShare * boss.attackDuration) {
            // The club hangs beside the body, so the giant turns its club side to the target.
            const ModelPart* club = step.species.FindPart(BoneId::kHandR);
            // Sideways offset of the club hand in world blocks. A model without that part gets 0,
            // and the giant then turns straight at the target.
            const float o = club != nullptr ? step.species.voxelSize * club->at.x * terms.scale : 0.0f;
            // An offset of 1 with the target 2 blocks away gives a sine of 0.5, a correction of 30
            // degrees. At 0.1 blocks the divisor is raised to 0.5, the quotient is 2 and the clamp
            // leaves 0.9, which asin still accepts.
            const float a = std::clamp(o / std::max(kClubNearest, terms.dist), -kClubMostSine, kClubMostSine);
            // x comes first in atan2, so yaw 0 looks along +z. The correction grows as the target
            // comes nearer.
            const float aim = std::atan2(terms.toTarget.x, terms.toTarget.z) - std::asin(a);
            boss.view.yaw = ExpApproachAngle(boss.view.yaw, aim, kClubTurnRate, step.dt);
            boss.targetYaw = boss.view.yaw;
        }
        if (StepTimeUp(boss)) {
            // Cleared before each step that uses OnceAt, in the sweep and stomp too; a new timed
            // blow needs the same reset.
            boss.boss.attackFlag = 0;
            NextBossStep(step, kSmashFallSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (OnceAt(boss, kSmashAt)) {
            Vector3 p = SmashGroundPoint(step.species, boss.position, boss.Yaw(), boss.scale);
            // p.y is both the height to search from and the result, so the height limits below
            // count from the ground under the club.
            FindGroundBelow(step, p.x, p.y, p.z, p.y);
            const Vector3 source = p + Vector3{0.0f, 0.5f, 0.0f};
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                const float dy = player.point.y - p.y;
                // entry.radius counts from the point of impact, without the body's width. Players
                // from 3 blocks below to 2.5 above it are struck, limits included.
                if (HorizontalDistance(player.point, p) > entry.radius || dy > kSmashAbove || dy < -kSmashBelow) continue;
                BossHitPlayer(step, player.point, source, EntryDamage(step, entry), kEffectSmashStun, entry.stun);
            }
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s estampa la maza en (%.0f, %.0f, %.0f)", step.species.id.c_str(), p.x, p.y,
                          p.z);
            }
        }
        if (StepTimeUp(boss)) NextBossStep(step, entry.seconds);
        return ScriptEnd::kHandled;
    case 2:
        if (StepTimeUp(boss)) NextBossStep(step, kSmashRiseSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

ScriptEnd SweepScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        // Turning stops at 60 percent of the wind-up: of 1 second, the last 0.4 keep their heading
        // and players can leave the arc.
        if (boss.attackElapsed < kSweepTurnShare * boss.attackDuration) {
            TurnBossToward(step, terms.target, kSweepTurnRate);
        }
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kSweepSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (OnceAt(boss, kSweepAt)) {
            // entry.angle is the whole arc in degrees. An arc of 120 gives a half angle of 60 and
            // a cosine of 0.5; a player whose own cosine is lower stands outside.
            const float cosine = std::cos(entry.angle * 0.5f * kRadiansPerDegree);
            // Reach starts at the body's side: scale 2, width 3 and radius 4 give 3 + 4 = 7 blocks
            // from the centre.
            const float reach = HalfWidth(step, terms) + entry.radius;
            const Vector3 source = boss.position + Vector3{0.0f, 1.0f, 0.0f};
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
                const float d = HorizontalLength(offset);
                if (d > reach || std::fabs(player.point.y - boss.position.y) > kSweepHeight) continue;
                // Within half a block of the centre d may be 0, so the arc test is skipped and the
                // player is struck whatever the facing.
                if (d > kSweepUnderBody && Dot(offset, terms.facing) / d < cosine) continue;
                BossHitPlayer(step, player.point, source, EntryDamage(step, entry), kEffectKnockedDown,
                              kKnockedDownSeconds);
            }
        }
        if (StepTimeUp(boss)) NextBossStep(step, kSweepRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// Unlike the sweep, the stomp has no arc test: it strikes all round the body, whichever way step 0
// has turned it.
ScriptEnd StompScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kStompTurnRate);
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kStompSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (OnceAt(boss, kStompAt)) {
            const float reach = HalfWidth(step, terms) + entry.radius;
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                const float dy = player.point.y - boss.position.y;
                if (HorizontalDistance(player.point, boss.position) > reach || dy > kStompAbove || dy < -kStompBelow) {
                    continue;
                }
                BossHitPlayer(step, player.point, boss.position, EntryDamage(step, entry), kEffectThrownUp,
                              entry.height);
            }
        }
        if (StepTimeUp(boss)) NextBossStep(step, kStompRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// This script sets the landing point and the clock and strikes nobody itself. The throw comes as
// step 0 ends; two steps of 0.6 seconds follow.
ScriptEnd IceBlockScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Runs in every step. The step after the throw lasts 0.6 seconds, longer than the 0.5 given
    // here, so the marker's time runs out within it.
    CountThrowClock(step.boss, step.dt, kBlockShownSeconds);
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kThrowTurnRate);
        if (StepTimeUp(boss)) {
            const Vector3& target = terms.target;
            // Aims at the ground under the target as it stands now, with the target's own height
            // to fall back on.
            const Vector3 landing{target.x, GroundHeightOr(step, target.x, target.y, target.z, target.y), target.z};
            SetAttackMarker(boss, landing);
            // Restarted after this tick's count, so the throw is timed from zero.
            boss.boss.attackClock = 0.0f;
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s lanza un bloque de hielo a (%.0f, %.0f, %.0f)", step.species.id.c_str(),
                          landing.x, landing.y, landing.z);
            }
            NextBossStep(step, kThrowAfterSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kThrowAfterSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

// Each player is struck by the first row whose spikes have reached it, and by no later row.
void SpikeRowsHit(const BossStep& step, const BossAttack& entry)
{
    Creature& boss = step.boss;
    const std::uint32_t rows = std::clamp(entry.count, 1u, kMostRows);
    // The front starts 2.5 blocks out and gains 12 a second: after 0.5 seconds it is at 8.5, and
    // with a radius of 10 it stops at 0.625 seconds.
    const float front = std::min(kSpikeSpeed * boss.attackElapsed + kSpikeStart, entry.radius);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        if (std::fabs(player.point.y - boss.position.y) > kSpikeHeight) continue;
        const float dx = player.point.x - boss.position.x;
        const float dz = player.point.z - boss.position.z;
        for (std::uint32_t i = 0; i < rows; ++i) {
            const float a = creatures::FanAngle(boss.Yaw(), static_cast<std::int32_t>(i), static_cast<std::int32_t>(rows));
            // Turns the offset into the row's own axes: distance along the row and, below,
            // distance to its side. For a = 0 these are dz and the size of dx.
            const float along = std::cos(a) * dz + std::sin(a) * dx;
            const float across = std::fabs(std::cos(a) * dx - std::sin(a) * dz);
            // A player who walks into a row behind the front is still struck while the step lasts.
            // Closer than 1.7 blocks along a row, that row does not strike.
            if (along < kSpikeNearest || along > front + kSpikeFrontMargin || across > kSpikeHalfWidth) continue;
            TakeHitBit(boss, player.index);
            const Vector3 source = player.point - Vector3{std::sin(a), 0.0f, std::cos(a)};
            BossHitPlayer(step, player.point, source, EntryDamage(step, entry), kEffectThrownUp, entry.height);
            // The hit bit is read only before this loop, so without the break an overlapping row
            // could strike again in the same tick.
            break;
        }
    }
}

ScriptEnd SpikesScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        if (StepTimeUp(boss)) {
            boss.boss.hitMask = 0;
            // Travel time plus one second: a radius of 14.5 gives 12 / 12 + 1 = 2 seconds, and a
            // radius below 2.5 leaves 1 second.
            NextBossStep(step, 1.0f + std::max(0.0f, entry.radius - kSpikeStart) / kSpikeSpeed);
        }
        return ScriptEnd::kHandled;
    case 1:
        SpikeRowsHit(step, entry);
        if (StepTimeUp(boss)) NextBossStep(step, kSpikesRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

ScriptEnd ExhaustScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // One test serves all the steps, since each only waits. The last ends the attack itself and
    // still answers kHandled.
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    switch (boss.attackStep) {
    case 0: NextBossStep(step, terms.entry->seconds); break;
    case 1: NextBossStep(step, kExhaustRiseSeconds); break;
    default: EndBossAttack(step); break;
    }
    return ScriptEnd::kHandled;
}

}  // namespace

ScriptEnd GiantScript(const BossStep& step, const ScriptTerms& terms)
{
    SettleBossBody(step);
    switch (step.boss.attackId) {
    case 29: return SmashScript(step, terms);
    case 30: return SweepScript(step, terms);
    case 31: return StompScript(step, terms);
    case 32: return IceBlockScript(step, terms);
    case 33: return SpikesScript(step, terms);
    // An id without a case above falls to the pause, so a new giant attack needs its own case or
    // it will only rest.
    default: return ExhaustScript(step, terms);
    }
}

}  // namespace game
