/*
 * Plays five attack states of a boss as small step machines, called again on each update with the
 * running step and its terms. A script reads attackStep to pick its stage, turns or holds the
 * body, and moves on through NextBossStep once StepTimeUp answers true. The blows test players
 * against distance and, depending on the attack, height, facing and sight before calling
 * BossHitPlayer. attackFlag, leapTarget and the block targets live on the creature because they
 * must outlast a single update. Block changes are queued through QueueBlockBreak.
 */
#include "bosses/scripts/close_blows.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/block_breaks.h"
#include "bosses/state/block_sets.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "bosses/state/tree_felling.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/world_traces.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kNearFront = 0.3f;      // closer than this a player counts as in front
// Cosine of 60 degrees, so the front is a cone 120 degrees wide in the horizontal plane.
constexpr float kFrontCosine = 0.5f;
const Vector3 kOneUp{0.0f, 1.0f, 0.0f};

// Swipe.
constexpr float kSwipeTurnRate = 6.0f;
constexpr float kSwipeStrikeSeconds = 0.45f;
// Counted from the start of the strike step. Keep it below kSwipeStrikeSeconds, since the step is
// left when its time is up and a later mark would normally not be reached.
constexpr float kSwipeStrikeAt = 0.1f;
constexpr float kSecondWindUpSeconds = 0.25f;
constexpr float kSwipeReachExtra = 0.6f;
constexpr float kSwipeHeightExtra = 1.5f;
constexpr float kShortestRecover = 0.05f;
// Steps 0 and 2 are wind-ups, 1 and 3 are strikes, so recovery takes the first number after both
// pairs.
constexpr std::uint8_t kRecoveryStep = 4;
constexpr std::uint32_t kSwipeBuiltBlocks = 6;

// Slam.
constexpr float kSlamTurnRate = 4.0f;
constexpr float kSlamTurnSeconds = 0.5f;
constexpr float kSlamReachShare = 0.9f;
constexpr float kSlamFallSeconds = 0.22f;
constexpr float kSlamRecoverySeconds = 0.6f;
constexpr float kSlamAbove = 0.6f;
constexpr float kSlamBelow = 2.5f;
constexpr float kSlamSourceRise = 0.9f;
// A radius of 2.9 blocks, kept squared so that cells are compared without a root. DigCrater's
// loops go 3 cells out to each side, so a radius beyond 3.5 would need wider loops too.
constexpr float kCraterRadiusSq = 8.41f;
// Measured from the lower face of the surface block, which puts the centre 0.2 above the ground's
// top face.
constexpr float kCraterCentreRise = 1.2f;

// Roar.
constexpr float kRoarTurnRate = 3.0f;
constexpr float kRoarDustSeconds = 0.3f;

// Breath.
constexpr float kBreathTurnRate = 4.0f;
constexpr float kBreathSeconds = 1.2f;
constexpr float kBreathAt = 0.15f;
constexpr float kBreathAfterSeconds = 0.5f;
constexpr float kBreathHeight = 3.0f;

using boss_moves::kDoubleSwipe;
constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectThrownUp = 6;
constexpr std::uint8_t kEffectRoarSlow = 7;
constexpr std::uint8_t kEffectFrozenFeet = 8;

// A small plant or pebbles: the foliage that is not leaves.
bool IsSmallPlantBlock(BlockId id) { return IsFoliageBlock(id) && !IsLeavesBlock(id); }

// The swipe's blow also clears the foliage in its arc.
void ClearFoliageInFront(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const float outer = terms.reach + kSwipeReachExtra;
    using creatures::FloorToInt;
    const std::int32_t baseY = FloorToInt(boss.position.y);
    for (std::int32_t x = FloorToInt(boss.position.x - outer); x <= FloorToInt(boss.position.x + outer); ++x) {
        for (std::int32_t z = FloorToInt(boss.position.z - outer); z <= FloorToInt(boss.position.z + outer); ++z) {
            const Vector3 offset{x + 0.5f - boss.position.x, 0.0f, z + 0.5f - boss.position.z};
            const float d = HorizontalLength(offset);
            // Skipping the nearest cells also keeps the division by d below away from zero.
            if (d < kNearFront || d > outer) continue;
            if (Dot(offset, terms.facing) / d < kFrontCosine) continue;
            // Three layers are searched from the boss's feet up; foliage higher than that stays.
            for (std::int32_t y = baseY; y <= baseY + 2; ++y) {
                const BlockId id = step.world.GetBlock(x, y, z);
                if (!IsFoliageBlock(id)) continue;
                if (QueueBlockBreak(step, x, y, z)) EmitBlockBurst(step, x, y, z, id, 1, 0.7f);
            }
        }
    }
}

// Lands one blow in the arc ahead, then spends the block targets. sign is 1 for the first strike
// and -1 for the second; it changes just the slant of the snow, while reach, cone and damage are
// the same for both.
void SwipeStrike(const BossStep& step, const ScriptTerms& terms, float sign)
{
    Creature& boss = step.boss;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
        const float d = HorizontalLength(offset);
        if (d > terms.reach + kSwipeReachExtra) continue;
        if (std::fabs(player.point.y - boss.position.y) > terms.height + kSwipeHeightExtra) continue;
        // Nearer than kNearFront the direction means little and d may be zero, so such a player is
        // hit without the facing test. Further out, a player 2 blocks ahead and 3 to the side has
        // a cosine of 2 / 3.61 = 0.55 and is hit; at 4 to the side it is 2 / 4.47 = 0.45 and the
        // blow misses.
        if (d > kNearFront && Dot(offset, terms.facing) / d < kFrontCosine) continue;
        if (!creatures::HasLineOfSight(step.world, terms.chest, player.point + kOneUp)) continue;
        BossHitPlayer(step, player.point, terms.chest, EntryDamage(step, *terms.entry), kEffectNone, 0.0f);
    }
    // Beasts of no boss kind shake snow off their fur with the blow.
    if (step.creatures.particles != nullptr && step.species.dungeon == 0) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 5; ++j) {
                // u runs from -0.5 to 0.5 across the swing. Through the -0.6 * u term the snow
                // starts 0.3 higher at one end and 0.3 lower at the other, a slanted streak in
                // three rows 0.22 apart.
                const float u = 0.25f * static_cast<float>(j) - 0.5f;
                const Vector3 point = boss.position + terms.facing * (terms.reach * 0.85f) +
                                      terms.side * (u * sign * terms.scale * 0.9f) +
                                      Vector3{0.0f, 0.22f * static_cast<float>(i) + 0.5f * terms.height - 0.6f * u,
                                              0.0f};
                step.creatures.particles->EmitBurst(point, blocks::kSnow, 1, 0.35f);
            }
        }
    }
    PlayBossSound(step, audio::kSoundOgreSmash, 0.9f, 0.8f, 45.0f);
    const Vector3& aim = boss.boss.blockTarget;
    // Both targets share the point in blockTarget. Clearing them here means the first strike
    // spends them: the second wind-up of a double swipe then turns to terms.target instead of the
    // block.
    if (boss.boss.treeTarget != 0) {
        boss.boss.treeTarget = 0;
        BossFellTree(step, creatures::FloorToInt(aim.x), creatures::FloorToInt(aim.y), creatures::FloorToInt(aim.z),
                     terms.facing);
    }
    if (boss.boss.builtTarget != 0) {
        boss.boss.builtTarget = 0;
        BossBreakBuiltBlocks(step, aim, kSwipeBuiltBlocks);
    }
    if (step.definition.ravage) ClearFoliageInFront(step, terms);
}

void SlamHitPlayers(const BossStep& step, const ScriptTerms& terms, const Vector3& impact, float radius)
{
    // The sight line starts and ends 0.9 above the ground points, so that the floor between them
    // does not cut it.
    const Vector3 source = impact + Vector3{0.0f, kSlamSourceRise, 0.0f};
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float dy = player.point.y - impact.y;
        if (HorizontalLength(player.point - impact) >= radius) continue;
        // dy is positive for a player above the impact. Together the two tests pass heights above
        // -2.5 and up to 0.6, so someone one block up is spared while someone two blocks down a
        // slope is struck.
        if (dy > kSlamAbove || std::fabs(dy) >= kSlamBelow) continue;
        const Vector3 chest = player.point + Vector3{0.0f, kSlamSourceRise, 0.0f};
        if (!creatures::HasLineOfSight(step.world, source, chest)) continue;
        BossHitPlayer(step, player.point, source, EntryDamage(step, *terms.entry), kEffectThrownUp, 0.0f);
    }
}

// A ravaging slam digs a crater of soil and foliage into the surface under the impact and
// clears the small plants around it.
void DigCrater(const BossStep& step, const Vector3& impact, float radius)
{
    const std::int32_t ix = creatures::FloorToInt(impact.x);
    const std::int32_t iy = creatures::FloorToInt(impact.y);
    const std::int32_t iz = creatures::FloorToInt(impact.z);
    // Stands as the answer when the scan finds no ground in the seven blocks from iy + 2 down to
    // iy - 4.
    std::int32_t surface = iy - 1;
    for (std::int32_t y = iy + 2; y >= iy - 4; --y) {
        const BlockId id = step.world.GetBlock(ix, y, iz);
        // Air, foliage and water are passed over so that the crater is centred on real ground.
        // With an impact at y = 64.0 on level ground, block 63 is the first to count, giving
        // surface 63 and a centre at 64.2.
        if (id != blocks::kAir && !IsFoliageBlock(id) && !IsWaterBlock(id)) {
            surface = y;
            break;
        }
    }
    const Vector3 centre{impact.x, static_cast<float>(surface) + kCraterCentreRise, impact.z};
    for (std::int32_t x = ix - 3; x <= ix + 3; ++x) {
        for (std::int32_t z = iz - 3; z <= iz + 3; ++z) {
            for (std::int32_t y = surface - 2; y <= surface + 2; ++y) {
                // Cells are judged by their centres. Two blocks under the surface the vertical
                // offset is -2.7, or 7.29 squared, which leaves 1.12 for the horizontal part: with
                // the impact in the middle of its column, just the centre cell and its four direct
                // neighbours are dug there.
                const Vector3 cell = Vector3{x + 0.5f, y + 0.5f, z + 0.5f} - centre;
                if (Dot(cell, cell) > kCraterRadiusSq) continue;
                const BlockId id = step.world.GetBlock(x, y, z);
                if (!IsSoilBlock(id) && !IsFoliageBlock(id)) continue;
                if (QueueBlockBreak(step, x, y, z)) EmitBlockBurst(step, x, y, z, id, 2, 1.0f);
            }
        }
    }
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s cráter (%zu celdas)", step.species.id.c_str(),
                  step.creatures.changeRequests.bossBreaks.size());
    }
    // The plant pass covers the slam's own radius, rounded up, rather than the crater's fixed 2.9.
    // With radius 4.5, n is 5: the offset (3, 4) gives 25 and is cleared, (4, 4) gives 32 and is
    // not.
    const auto n = static_cast<std::int32_t>(std::ceil(radius));
    for (std::int32_t dx = -n; dx <= n; ++dx) {
        for (std::int32_t dz = -n; dz <= n; ++dz) {
            if (dx * dx + dz * dz > n * n) continue;
            // Heights follow the one surface found under the impact, not the ground of each
            // column, so plants higher or lower on a slope are left standing.
            for (std::int32_t y = surface + 1; y <= surface + 2; ++y) {
                if (IsSmallPlantBlock(step.world.GetBlock(ix + dx, y, iz + dz))) {
                    QueueBlockBreak(step, ix + dx, y, iz + dz);
                }
            }
        }
    }
}

// Runs once, at the end of the fall step. The point comes from leapTarget, which SlamScript stops
// updating when the fall begins, so a player who moves away after that can escape the blow.
void SlamImpact(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 impact = boss.leapTarget;
    const float radius = terms.entry->radius;
    boss.attackAnimating = 0;
    SlamHitPlayers(step, terms, impact, radius);
    for (int k = 0; k < 16; ++k) {
        // 0.3927 is a sixteenth of a full turn in radians, so the dust forms an even ring at half
        // the slam's radius.
        const float a = 0.3927f * static_cast<float>(k);
        EmitGroundDust(step, impact + Vector3{std::cos(a) * radius * 0.5f, 0.1f, std::sin(a) * radius * 0.5f}, 3, 1.0f);
    }
    if (step.creatures.particles != nullptr) {
        for (int k = 0; k < 6; ++k) {
            // Six spokes a sixth of a turn apart, each shifted by up to 0.3 radians, with bursts
            // from 0.6 to 2.4 blocks out.
            const float a = 1.0472f * static_cast<float>(k) + step.creatures.RandomRange(-0.3f, 0.3f);
            for (int m = 1; m <= 4; ++m) {
                const float r = 0.6f * static_cast<float>(m);
                step.creatures.particles->EmitBurst(impact + Vector3{std::cos(a) * r, 0.15f, std::sin(a) * r},
                                                    blocks::kBasalt, 1, 0.6f);
            }
        }
    }
    PlayBossSound(step, audio::kSoundOgreSmash, 1.0f, 0.5f, 70.0f);
    if (step.definition.ravage) DigCrater(step, impact, radius);
}

}  // namespace

// The parity of attackStep chooses the stage: even steps wind up and turn, odd ones strike. A
// double swipe goes 0, 1, 2, 3, 4 and a single one 0, 1, 4; when the entry's recovery is 0.05 s or
// less, the attack ends right after its last strike.
ScriptEnd SwipeScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HoldBossBody(boss);
    const std::uint8_t s = boss.attackStep;
    if (s >= kRecoveryStep) return EndWhenTimeUp(step);
    if (s % 2 == 0) {
        const bool atBlock = boss.boss.treeTarget != 0 || boss.boss.builtTarget != 0;
        TurnBossToward(step, atBlock ? boss.boss.blockTarget : terms.target, kSwipeTurnRate);
        // Counts down to zero as the wind-up ends; the clamp keeps a late update from making it
        // negative.
        boss.swingTime = std::max(0.0f, boss.attackDuration - boss.attackElapsed);
        if (StepTimeUp(boss)) {
            NextBossStep(step, kSwipeStrikeSeconds);
            // Rearms the strike. Without this the second strike of a double swipe would find the
            // flag still set and not land.
            boss.boss.attackFlag = 0;
            boss.swingTime = 0.0f;
        }
        return ScriptEnd::kHandled;
    }
    // Tested before the step's time, so one long update that passes both marks still lands the
    // blow. The flag keeps later updates of the same step from repeating it.
    if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kSwipeStrikeAt) {
        boss.boss.attackFlag = 1;
        SwipeStrike(step, terms, s == 1 ? 1.0f : -1.0f);
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (boss.attackId == kDoubleSwipe && s == 1) {
        NextBossStep(step, kSecondWindUpSeconds);
    } else if (terms.entry->recover > kShortestRecover) {
        // NextBossStep advances by one, so the step is first set just short of recovery.
        boss.attackStep = kRecoveryStep - 1;
        NextBossStep(step, terms.entry->recover);
    } else {
        EndBossAttack(step);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd SlamScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HoldBossBody(boss);
    switch (boss.attackStep) {
    case 0:
        if (boss.attackElapsed < kSlamTurnSeconds) TurnBossToward(step, terms.target, kSlamTurnRate);
        boss.attackAnimating = 1;
        boss.attackAnimTime += step.dt;
        // Refreshed during the wind-up and left alone afterwards, which fixes the impact point for
        // the fall. At scale 2 and width 1.5 it lies 0.9 * 2 * 1.5 = 2.7 blocks ahead.
        boss.leapTarget = boss.position + BossFacing(step) * (kSlamReachShare * terms.scale * step.species.width);
        if (StepTimeUp(boss)) NextBossStep(step, kSlamFallSeconds);
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) {
            SlamImpact(step, terms);
            NextBossStep(step, kSlamRecoverySeconds);
        }
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

ScriptEnd RoarScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HoldBossBody(boss);
    if (boss.attackStep == 0) {
        TurnBossToward(step, terms.target, kRoarTurnRate);
        // Everything below up to the return happens once, on the update that leaves the wind-up;
        // later updates come in with a higher step and raise dust until entry.seconds have passed.
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        const BossAttack& entry = *terms.entry;
        NextBossStep(step, entry.seconds);
        PlayBossSound(step, audio::kSoundDragonRoar, 1.0f, 0.55f, 90.0f);
        // The roar reaches every player in its radius, through walls and from behind.
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            // The distance is horizontal, so height above or below the boss gives no shelter. The
            // hit carries zero damage and works through its slowing effect, given slowSeconds.
            if (HorizontalLength(player.point - boss.position) > entry.radius) continue;
            BossHitPlayer(step, player.point, terms.chest, 0.0f, kEffectRoarSlow, entry.slowSeconds);
        }
        if (step.creatures.particles != nullptr) {
            for (int k = 0; k < 24; ++k) {
                const float x = step.creatures.RandomRange(-10.0f, 10.0f);
                const float y = step.creatures.RandomRange(5.0f, 8.0f);
                const float z = step.creatures.RandomRange(-10.0f, 10.0f);
                step.creatures.particles->EmitBurst(boss.position + Vector3{x, y, z}, blocks::kLeaves, 1, 0.6f);
            }
        }
        return ScriptEnd::kHandled;
    }
    if (EveryPeriod(boss, kRoarDustSeconds, step.dt)) {
        const float a = step.creatures.RandomRange(0.0f, kTwoPi);
        const float d = step.creatures.RandomRange(2.0f, 6.0f);
        EmitGroundDust(step, boss.position + Vector3{std::cos(a) * d, 0.0f, std::sin(a) * d}, 2, 0.6f);
    }
    return EndWhenTimeUp(step);
}

// The terms go unread because a stun has no entry to look at. The ending is left to the caller
// through the return value, where the other scripts call EndWhenTimeUp themselves.
ScriptEnd StunnedScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    HoldBossBody(step.boss);
    return ScriptEnd::kEndWhenTimeUp;
}

ScriptEnd BreathScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kBreathTurnRate);
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kBreathSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        // As in the swipe, the flag lets the breath strike a single time, 0.15 s into a step of
        // 1.2 s; walking into the cone later does nothing.
        if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kBreathAt) {
            boss.boss.attackFlag = 1;
            const BossAttack& entry = *terms.entry;
            const Vector3 mouth = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
            const float m = creatures::DistanceXZ(boss.position, mouth);
            // entry.angle is the full opening in degrees, so half of it is compared: an angle of
            // 90 gives the cosine of 45 degrees, about 0.71.
            const float cosine = std::cos(entry.angle * 0.5f * kRadiansPerDegree);
            for (const BossPlayer& player : BossPlayers(step.creatures)) {
                const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
                const float d = HorizontalLength(offset);
                // Distances run from the body's position, not the mouth. With the mouth 2 blocks
                // out and a radius of 6, players from 1 to 8 blocks away are in range, and one
                // pressed against the body is spared.
                if (d < m * 0.5f || d > m + entry.radius) continue;
                if (std::fabs(player.point.y - boss.position.y) > kBreathHeight) continue;
                // The floor of 0.1 prevents a division by zero when the mouth lies straight above
                // the position and d can be 0.
                if (Dot(offset, terms.facing) / std::max(d, 0.1f) < cosine) continue;
                if (!creatures::HasLineOfSight(step.world, mouth, player.point + kOneUp)) continue;
                BossHitPlayer(step, player.point, mouth, EntryDamage(step, entry), kEffectFrozenFeet, entry.stun);
            }
        }
        if (StepTimeUp(boss)) NextBossStep(step, kBreathAfterSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

}  // namespace game
