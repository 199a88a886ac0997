// The charge: a pawing wind-up, a straight run that knocks down the first players it meets,
// a slow-down, and the crash when the run meets a wall.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/scripts/beast_moves.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/block_breaks.h"
#include "bosses/state/block_sets.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "bosses/state/tree_felling.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kChargeTurnRate = 5.0f;
// The last 30 percent of the wind-up no longer follows the target, which leaves players time to
// step out of the line.
constexpr float kTurnShare = 0.7f;      // of the wind-up, after which the aim holds
constexpr float kPawShare = 0.55f;      // point of each half wind-up at which the boss paws
// Also keeps the division that sets the run's length away from zero.
constexpr float kSlowestRun = 0.5f;     // blocks per second, for the run's length
// Runs 30 percent past the entry's greatest distance, so a target at the far end is still passed.
constexpr float kRunReachFactor = 1.3f;
constexpr float kShortestRun = 0.8f;
constexpr float kLongestRun = 4.0f;
constexpr float kSlowDownSeconds = 0.7f;
constexpr float kSlowDownEase = 0.45f;
constexpr float kNoCrashSeconds = 0.15f;  // a run this young has not yet met anything
constexpr float kStuckShare = 0.3f;
constexpr float kCrashAfterStuck = 0.1f;
constexpr float kHitReachExtra = 0.3f;
constexpr float kHitHeightExtra = 1.0f;
constexpr std::uint8_t kEffectKnockedDown = 5;
constexpr float kKnockedDownSeconds = 0.8f;
constexpr float kShortestStun = 0.05f;
constexpr float kStunExtraSeconds = 0.6f;
constexpr std::uint32_t kCrashBuiltBlocks = 8;

// Includes any slow on the boss. The run and the slow-down share it; the length of the run is
// worked out without it, so a slowed boss covers less ground.
float RunSpeed(const BossStep& step, const BossAttack& entry)
{
    return step.species.speed * entry.speed * BossSlowFactor(step.boss);
}

// A ravaging run ploughs the foliage in front of its body.
void PloughFoliage(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    // Half the body's width. The loop below samples across it every 0.8 blocks: a half width of 1
    // gives -1, -0.2 and 0.6.
    const float w = terms.scale * step.species.width * 0.5f;
    const std::int32_t baseY = creatures::FloorToInt(boss.position.y);
    // Rounded up, so a height of 2.4 clears three rows.
    const auto rows = static_cast<std::int32_t>(std::ceil(terms.height));
    // The small extra lets the far edge through when adding 0.8 has left a rounding error.
    for (float o = -w; o <= w + 0.01f; o += 0.8f) {
        const Vector3 point = boss.position + terms.facing * (w + 0.6f) + terms.side * o;
        const std::int32_t x = creatures::FloorToInt(point.x);
        const std::int32_t z = creatures::FloorToInt(point.z);
        for (std::int32_t j = 0; j < rows; ++j) {
            const BlockId id = step.world.GetBlock(x, baseY + j, z);
            // A block that is not foliage, or whose break is refused, stays and shows no burst.
            if (!IsFoliageBlock(id) || !QueueBlockBreak(step, x, baseY + j, z)) continue;
            if (j % 2 == 0) EmitBlockBurst(step, x, baseY + j, z, id, 1, 0.8f);
        }
    }
}

// Ends the run against a wall: shows debris, breaks things if the boss ravages, then sets the
// cooldown and starts the stun or ends the attack. The attack has changed on return, so the caller
// must not touch the step after it.
void CrashIntoWall(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    // A point just ahead of the body and 1.2 blocks up, taken as the place of impact.
    const Vector3 point = boss.position + terms.facing * (terms.scale * step.species.width * 0.5f + 0.6f) +
                          Vector3{0.0f, 1.2f, 0.0f};
    const std::int32_t px = creatures::FloorToInt(point.x);
    const std::int32_t py = creatures::FloorToInt(point.y);
    const std::int32_t pz = creatures::FloorToInt(point.z);
    if (step.creatures.particles != nullptr) {
        BlockId block = step.world.GetBlock(px, py, pz);
        std::int32_t row = py;
        // Leaves shaken off a tree above the wall show better than the wall itself.
        for (std::int32_t y = py; y <= py + 8; ++y) {
            const BlockId id = step.world.GetBlock(px, y, pz);
            if (IsLeavesBlock(id)) {
                block = id;
                row = y;
                break;
            }
        }
        // Ids from 250 up are not used for the burst; leaves stand in for them.
        if (block >= 250) block = blocks::kLeaves;
        for (int k = 0; k < 12; ++k) {
            const float x = point.x + step.creatures.RandomRange(-1.5f, 1.5f);
            const float y = static_cast<float>(row) + step.creatures.RandomRange(-0.5f, 0.5f);
            const float z = point.z + step.creatures.RandomRange(-1.5f, 1.5f);
            step.creatures.particles->EmitBurst(Vector3{x, y, z}, block, 1, 0.8f);
        }
    }
    PlayBossSound(step, audio::kSoundOgreSmash, 1.0f, 0.55f, 60.0f);
    if (step.definition.ravage) {
        Vector3i trunk;
        const bool felled =
            FindTreeTrunkAhead(step, trunk) && BossFellTree(step, trunk.x, trunk.y, trunk.z, terms.facing);
        if (!felled) {
            BossBreakBuiltBlocks(step, point, kCrashBuiltBlocks);
            for (std::int32_t dx = -2; dx <= 2; ++dx) {
                for (std::int32_t dy = -2; dy <= 2; ++dy) {
                    for (std::int32_t dz = -2; dz <= 2; ++dz) {
                        // Keeps the offsets closer than 2 blocks: (1, 1, 1) gives 3 and passes,
                        // (2, 0, 0) gives 4 and does not. That leaves the 27 blocks around the
                        // point.
                        if (dx * dx + dy * dy + dz * dz >= 4) continue;
                        // Read before the break is queued, because the burst needs to know which
                        // block it was.
                        const BlockId id = step.world.GetBlock(px + dx, py + dy, pz + dz);
                        if (!IsSoilBlock(id) && !IsFoliageBlock(id)) continue;
                        if (QueueBlockBreak(step, px + dx, py + dy, pz + dz)) {
                            EmitBlockBurst(step, px + dx, py + dy, pz + dz, id, 2, 0.9f);
                        }
                    }
                }
            }
        }
    }
    // Must come before the attack is replaced or ended: attackVariant still names this entry here,
    // while the stun is started with no entry.
    boss.boss.attackCooldowns[boss.attackVariant] = entry.cooldown;
    if (entry.stun > kShortestStun) {
        // A stun of 2 holds the boss for 2.6 seconds; 0.05 or less skips the stun and ends the
        // attack.
        StartBossAttack(step, kNoBossAttackEntry, kStunnedBossAttack, kStunExtraSeconds + entry.stun);
    } else {
        EndBossAttack(step);
    }
}

// Stands and paws twice while aiming, then fixes the direction and length of the run.
ScriptEnd ChargeWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HoldBossBody(boss);
    const float t = boss.attackElapsed;
    if (t < kTurnShare * boss.attackDuration) TurnBossToward(step, terms.target, kChargeTurnRate);
    const float period = 0.5f * boss.attackDuration;
    // A wind-up of zero length would make fmod divide by zero.
    if (period > 0.0f) {
        // Compares the clock before and after this step, so each paw happens once, on the step
        // that crosses the mark. A wind-up of 1 second paws at 0.275 and 0.775.
        const float before = std::fmod(std::max(0.0f, t - step.dt), period);
        if (before < kPawShare * period && std::fmod(t, period) >= kPawShare * period) {
            EmitGroundDust(step, boss.position + terms.facing * (terms.reach * 0.6f), 4, 0.8f);
            PlayBossSound(step, audio::kSoundBeastRoar, 0.55f, 0.45f, 30.0f);
        }
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Finishes any turn still under way, since the run follows this yaw without steering.
    boss.view.yaw = boss.targetYaw;
    const float v = std::max(kSlowestRun, step.species.speed * terms.entry->speed);
    // A greatest distance of 14 at speed 10 gives 1.82 seconds. The result stays between 0.8 and
    // 4.
    NextBossStep(step, std::clamp(terms.entry->max * kRunReachFactor / v, kShortestRun, kLongestRun));
    // Both are read by the run: an old flag would stop it at once, and an old stuck value could
    // count as a crash.
    boss.boss.attackFlag = 0;
    boss.boss.attackValue = 0.0f;
    return ScriptEnd::kHandled;
}

// Checks in a fixed order: players first, then the wall, then the time. A run that hits somebody
// slows down and does not crash, even when a wall is there too.
ScriptEnd ChargeRun(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const float speed = RunSpeed(step, entry);
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    boss.moving = 1;
    if (EveryPeriod(boss, 0.15f, step.dt)) {
        EmitGroundDust(step, boss.position - terms.facing * (terms.reach * 0.5f), 2, 0.7f);
    }
    if (step.definition.ravage) PloughFoliage(step, terms);
    if (boss.boss.attackFlag == 0) {
        // There is no break, so everyone in reach on this step is knocked down together. The run
        // ends right after, so nobody is hit by a later step of it.
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            const float dx = player.point.x - boss.position.x;
            const float dz = player.point.z - boss.position.z;
            if (std::sqrt(dx * dx + dz * dz) > terms.reach + kHitReachExtra) continue;
            if (std::fabs(player.point.y - boss.position.y) > terms.height + kHitHeightExtra) continue;
            boss.boss.attackFlag = 1;
            BossHitPlayer(step, player.point, BossChestPoint(step), EntryDamage(step, entry), kEffectKnockedDown,
                          kKnockedDownSeconds);
        }
    }
    if (boss.boss.attackFlag != 0) {
        PlayBossSound(step, audio::kSoundOgreSmash, 1.0f, 0.7f, 50.0f);
        NextBossStep(step, kSlowDownSeconds);
        return ScriptEnd::kHandled;
    }
    // In the first moments the boss has barely begun to move, which would look like being stuck,
    // so the measure is held at zero.
    if (boss.attackElapsed > kNoCrashSeconds) {
        TrackStuck(step, moved, speed, kStuckShare);
    } else {
        boss.boss.attackValue = 0.0f;
    }
    if (boss.boss.attackValue > kCrashAfterStuck) {
        CrashIntoWall(step, terms);
        // The crash has already started the stun or ended the attack; going on would advance the
        // step of whatever runs now.
        return ScriptEnd::kHandled;
    }
    if (StepTimeUp(boss)) NextBossStep(step, kSlowDownSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd ChargeSlowDown(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Falls from 1 to 0 in 0.45 seconds, so at 0.225 half the speed is left. The step lasts 0.7,
    // and the boss stands still for the rest of it.
    const float k = std::max(0.0f, 1.0f - boss.attackElapsed / kSlowDownEase);
    DriveBossBody(step, RunSpeed(step, *terms.entry), k, false, boss.Yaw());
    boss.moving = k > 0.01f ? 1 : 0;
    if (EveryPeriod(boss, 0.12f, step.dt)) {
        EmitGroundDust(step, boss.position + terms.facing * (terms.reach * 0.5f), 2, 0.7f);
    }
    return EndWhenTimeUp(step);
}

}  // namespace

// Sends steps 0 and 1 to the wind-up and the run; any later step slows down, which also ends the
// attack.
ScriptEnd ChargeScript(const BossStep& step, const ScriptTerms& terms)
{
    switch (step.boss.attackStep) {
    case 0:
        return ChargeWindUp(step, terms);
    case 1:
        return ChargeRun(step, terms);
    default:
        return ChargeSlowDown(step, terms);
    }
}

}  // namespace game
