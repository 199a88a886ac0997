// The ring serpent's wall climb: it walks to the foot of a wall, climbs as high as the ceiling
// lets its long body, hangs there while its shadow marks the player, and falls on its side.
#include <algorithm>
#include <cmath>

#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/ring_serpent_steps.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

// ExpApproachAngle gets this rate, so the view turns smoothly toward the walk direction instead of
// snapping to it.
constexpr float kWalkTurnRate = 6.0f;
constexpr float kWalkPaceShare = 1.6f;
// Until this much of the step has passed, SerpentWalkStep holds attackValue at zero, so nothing
// that slows the first moments counts toward giving up the walk.
constexpr float kBlockedAfter = 0.2f;
constexpr float kBlockedShare = 0.3f;
constexpr float kAtTheFoot = 0.6f;
constexpr float kWalkOvertime = 1.0f;
constexpr float kGiveUpBlocked = 0.4f;
constexpr float kWalkEaseIn = 4.0f;
constexpr float kNoDirection = 0.01f;  // squared length
constexpr float kCeilingRaiseBlocks = 2.0f;
constexpr float kHeadroom = 0.5f;
constexpr float kClimbSeconds = 1.2f;
constexpr float kShortestHang = 0.5f;
constexpr float kFallSeconds = 0.6f;
constexpr float kFallArc = 3.0f;
constexpr float kAimAtTarget = 0.1f;
constexpr float kSideHalfWidthPerScale = 3.0f;
constexpr float kBelowLanding = 1.5f;
constexpr float kAboveLanding = 4.0f;
constexpr float kShortestRecover = 0.3f;
constexpr std::uint8_t kEffectFallenOn = 39;

// Leaves, water and passable blocks do not stop the climb; the first block of another kind does.
bool IsClimbCeiling(BlockId id)
{
    return id != blocks::kAir && !IsWaterBlock(id) && !IsPassableBlock(id) && !IsLeavesBlock(id);
}

// How far the body can climb: up to `height`, less what the body itself needs below the first
// solid block above it.
float ClimbHeight(const BossStep& step, const BossAttack& entry)
{
    // Works on the single column above the boss's position. With feet at y 64, a body 3 high and
    // entry.height 8, n is 12 and blocks 66 to 76 are read. A solid block at 72 leaves 72 - 64 - 3
    // - 0.5 = 4.5 blocks of climb; with none found the ceiling stays at 76, which gives 8.5 and is
    // clamped to 8.
    const Creature& boss = step.boss;
    const float body = kSerpentHeightPerScale * boss.scale;
    const std::int32_t x = creatures::FloorToInt(boss.position.x);
    const std::int32_t z = creatures::FloorToInt(boss.position.z);
    const std::int32_t base = creatures::FloorToInt(boss.position.y);
    // The extra block covers kHeadroom, so a column with no ceiling in it still yields the full
    // entry.height after the subtraction.
    const auto n = static_cast<std::int32_t>(std::ceil(body + entry.height + 1.0f));
    float ceiling = boss.position.y + static_cast<float>(n);
    for (std::int32_t y = base + static_cast<std::int32_t>(kCeilingRaiseBlocks); y <= base + n; ++y) {
        if (IsClimbCeiling(step.world.GetBlock(x, y, z))) {
            ceiling = static_cast<float>(y);
            break;
        }
    }
    // A ceiling too low for the body gives 0, and the rise then holds the boss in place.
    // entry.height must not be negative, because std::clamp needs its bounds in order.
    return std::clamp(ceiling - boss.position.y - body - kHeadroom, 0.0f, entry.height);
}

void StartClimb(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3& toWall = boss.boss.attackAim;
    // With almost no direction stored, atan2 would give a meaningless angle, so the boss keeps the
    // yaw it has.
    if (toWall.x * toWall.x + toWall.z * toWall.z > kNoDirection) {
        boss.targetYaw = std::atan2(toWall.x, toWall.z);
        boss.view.yaw = boss.targetYaw;
    }
    const float climb = ClimbHeight(step, *terms.entry);
    // Both ends of the climb are fixed here, before the step changes, because WallClimbRise only
    // interpolates between leapStart and climbTop.
    boss.leapStart = boss.position;
    boss.boss.climbTop = boss.position + Vector3{0.0f, climb, 0.0f};
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s trepa %.1f bloques por la pared", step.species.id.c_str(), static_cast<double>(climb));
    }
    NextBossStep(step, kClimbSeconds);
}

float StepProgress(const Creature& boss)
{
    // The floor of 0.05 s keeps a zero duration from dividing by zero, and the clamp holds the
    // last tick, which may overshoot, at 1.
    return std::clamp(boss.attackElapsed / std::max(0.05f, boss.attackDuration), 0.0f, 1.0f);
}

// It lands on its side along its facing: a strip two body lengths long and six scales wide.
void FallOnPlayers(const BossStep& step, const ScriptTerms& terms, const Vector3& landing)
{
    const Creature& boss = step.boss;
    const float halfLength = kSerpentLengthPerScale * boss.scale;
    const float halfWidth = kSideHalfWidthPerScale * boss.scale;
    const Vector3 facing = BossFacing(step);
    // The facing turned a quarter turn in the horizontal plane; the two dot products below then
    // measure the offset along the body and across it.
    const Vector3 side{facing.z, 0.0f, -facing.x};
    float nearest = kNoMissYet;
    bool anyHit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset{player.point.x - landing.x, 0.0f, player.point.z - landing.z};
        const float along = std::fabs(Dot(offset, facing));
        const float across = std::fabs(Dot(offset, side));
        // The larger of the two overshoots tells how far outside the strip the player is, and it
        // is negative inside. With half sizes 10 and 3, a player 4 along and 5 across gives max(5
        // - 3, 4 - 10) = 2 blocks. Height is not part of it, so a player spared by height can
        // still bring it to zero or less.
        nearest = std::min(nearest, std::max(across - halfWidth, along - halfLength));
        if (along > halfLength || across > halfWidth) continue;
        if (player.point.y < landing.y - kBelowLanding || player.point.y > landing.y + kAboveLanding) continue;
        anyHit = true;
        BossHitPlayer(step, player.point, landing + Vector3{0.0f, 1.0f, 0.0f}, HitDamage(step, terms), kEffectFallenOn,
                      terms.entry->stun);
    }
    if (!IsBossProbeOn()) return;
    if (anyHit) {
        LogPrintf("SONDA jefe: %s cae de canto encima de un jugador", step.species.id.c_str());
    } else {
        LogPrintf("SONDA jefe: %s cae de canto sin pillar a nadie (el jugador más cerca, a %.1f bloques de la franja)",
                  step.species.id.c_str(), static_cast<double>(std::max(0.0f, nearest)));
    }
}

}  // namespace

void SerpentWalkStep(const BossStep& step, const Vector3& point, float easeIn)
{
    Creature& boss = step.boss;
    const Vector3 offset = point - boss.position;
    const float d = HorizontalLength(offset);
    boss.targetYaw = std::atan2(offset.x, offset.z);
    // The view only eases toward targetYaw, and the drive below follows boss.Yaw() rather than the
    // straight line to the point.
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kWalkTurnRate, step.dt);
    // The easeIn * d term slows the walk near the point, and the floor keeps it from creeping.
    // With easeIn 4, a distance of 0.8 allows 3.2 blocks per second, while 0.2 would allow 0.8 and
    // is raised to 1.
    const float speed =
        std::max(1.0f, std::min(WalkSpeed(step) * kWalkPaceShare * BossSpeedMultiplier(boss), easeIn * d));
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    if (boss.attackElapsed > kBlockedAfter) {
        TrackStuck(step, moved, speed, kBlockedShare);
    } else {
        boss.boss.attackValue = 0.0f;
    }
}

ScriptEnd WallClimbWalk(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float d = HorizontalLength(boss.boss.attackStart - boss.position);
    // Arrival, too much time or being blocked each end the walk, and all three start the climb
    // from wherever the boss stands. With an attackDuration of 2 s the time limit falls at 3 s.
    const bool walking = d > kAtTheFoot && boss.attackElapsed < boss.attackDuration + kWalkOvertime &&
                         boss.boss.attackValue < kGiveUpBlocked;
    if (walking) {
        SerpentWalkStep(step, boss.boss.attackStart, kWalkEaseIn);
    } else {
        StartClimb(step, terms);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd WallClimbRise(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Smoothstep starts and ends the rise gently, and at progress 1 the boss is exactly at
    // climbTop.
    PlaceBoss(step, boss.leapStart + (boss.boss.climbTop - boss.leapStart) * Smoothstep(StepProgress(boss)));
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const Vector3& target = terms.target;
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    // The landing point is locked here and neither the hang nor the fall updates it, so the player
    // has the hang plus kFallSeconds to leave it. A windup of 0.2 s is raised to a 0.5 s hang,
    // which makes 1.1 s in all.
    boss.leapTarget = {target.x, GroundHeightOr(step, target.x, target.y, target.z, target.y), target.z};
    // A target almost straight below gives no usable direction, so the yaw from the climb stays.
    if (terms.dist > kAimAtTarget) {
        boss.targetYaw = std::atan2(terms.toTarget.x, terms.toTarget.z);
        boss.view.yaw = boss.targetYaw;
    }
    const float hang = std::max(kShortestHang, terms.entry->windup);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s se suelta de la pared: su sombra en (%.0f, %.0f, %.0f) (cae en %.1f s)",
                  step.species.id.c_str(), static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z),
                  static_cast<double>(hang + kFallSeconds));
    }
    NextBossStep(step, hang);
    return ScriptEnd::kHandled;
}

ScriptEnd WallClimbHang(const BossStep& step, const ScriptTerms& /*terms*/)
{
    Creature& boss = step.boss;
    PlaceBoss(step, boss.boss.climbTop);
    if (StepTimeUp(boss)) {
        // Until now leapStart holds the foot of the wall. WallClimbFall interpolates from it, so
        // without this line the fall would begin at the bottom.
        boss.leapStart = boss.position;
        NextBossStep(step, kFallSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd WallClimbFall(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float p = StepProgress(boss);
    // The sine is zero at both ends of the fall, so the arc shifts neither the start nor the
    // landing; halfway it adds the full 3 blocks to the straight line.
    const Vector3 arc{0.0f, kFallArc * std::sin(3.14159265f * p), 0.0f};
    PlaceBoss(step, boss.leapStart + (boss.leapTarget - boss.leapStart) * p + arc);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Starting from leapTarget gives a landing even if FindBodyFit writes nothing. The body and
    // the blow both use the result, so the strip is centred where the boss really lies, which can
    // differ from the marked spot.
    Vector3 landing = boss.leapTarget;
    FindBodyFit(step, boss.leapTarget, BossBodyWidth(step), BossBodyHeight(step), landing);
    PlaceBoss(step, landing);
    FallOnPlayers(step, terms, landing);
    boss.attackAnimating = 0;
    NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

}  // namespace game
