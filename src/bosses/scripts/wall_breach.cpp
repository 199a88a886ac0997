/*
 * Finds the wall ahead of a boss, lists the blocks of a hole through it and has them broken.
 * BreachRoomWall runs the whole path: ListWallBreachCells steps forward until IsWallCell finds a
 * wall, then samples a box of points from there and stores each block once through AddCellOnce.
 * The list and its floor level then go to BreakBossBlocks, and the number it returns decides
 * whether sounds are played. Nothing is kept between calls; the result struct is reset and filled
 * anew each time.
 */
#include "bosses/scripts/wall_breach.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "bosses/breaking/boss_breakers.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kSearchStep = 0.5f;
constexpr float kFloorLift = 0.1f;
constexpr float kDepths[] = {0.0f, 0.5f, 1.0f, 1.5f};
constexpr float kSideStep = 0.5f;
constexpr float kRounding = 1e-4f;  // keeps the last half-block step inside its range

// Looks at the two levels above the floor level, so a single raised block at foot height is not
// taken for a wall.
bool IsWallCell(const World& world, const Vector3& point, std::int32_t floorLevel)
{
    const std::int32_t x = creatures::FloorToInt(point.x);
    const std::int32_t z = creatures::FloorToInt(point.z);
    return !IsPassableBlock(world.GetBlock(x, floorLevel + 1, z)) ||
           !IsPassableBlock(world.GetBlock(x, floorLevel + 2, z));
}

// Points half a block apart often fall in the same block, hence the search through the list. Once
// the array is full, further cells are dropped.
void AddCellOnce(WallBreachCells& out, const Vector3i& cell)
{
    const std::span<const Vector3i> listed(out.cells, out.count);
    const bool known = std::any_of(listed.begin(), listed.end(), [&](const Vector3i& c) {
        return c.x == cell.x && c.y == cell.y && c.z == cell.z;
    });
    if (!known && out.count < kMostWallBreachCells) out.cells[out.count++] = cell;
}

}  // namespace

void ListWallBreachCells(const BossStep& step, const Vector3& direction, const WallBreachShape& shape,
                         WallBreachCells& out)
{
    const creatures::Creature& boss = step.boss;
    out.wallFound = false;
    out.wallDistance = 0.0f;
    out.count = 0;
    // The lift absorbs small errors in height: at 63.95 the floor level is still 64, not 63.
    out.floorLevel = creatures::FloorToInt(boss.position.y + kFloorLift);
    const float halfWidth = boss.scale * step.species.width * 0.5f;
    const float searchEnd = halfWidth + shape.searchBeyond + kRounding;
    // Starts inside the body, so a wall he is pressed against is found too. Half a width of 2 with
    // 3 beyond tries 1.0, 1.5 and so on up to 5.0.
    for (float d = 0.5f * halfWidth; d <= searchEnd; d += kSearchStep) {
        if (IsWallCell(step.world, boss.position + direction * d, out.floorLevel)) {
            out.wallFound = true;
            out.wallDistance = d;
            break;
        }
    }
    if (!out.wallFound) return;
    const Vector3 side{direction.z, 0.0f, -direction.x};
    for (const float depth : kDepths) {
        for (float o = -shape.sideReach; o <= shape.sideReach + kRounding; o += kSideStep) {
            const Vector3 point = boss.position + direction * (out.wallDistance + depth) + side * o;
            const std::int32_t x = creatures::FloorToInt(point.x);
            const std::int32_t z = creatures::FloorToInt(point.z);
            // Begins at the floor level itself, which the search did not test, so the hole opens
            // from the feet up.
            for (std::int32_t j = 0; j <= shape.levelsAbove; ++j) AddCellOnce(out, Vector3i{x, out.floorLevel + j, z});
        }
    }
}

std::int32_t BreachRoomWall(const BossStep& step, const Vector3& direction, const WallBreachShape& shape)
{
    WallBreachCells breach;
    ListWallBreachCells(step, direction, shape, breach);
    std::int32_t broken = 0;
    if (breach.wallFound) {
        // A negative limit becomes 0 first; cast directly, -1 would turn into a huge unsigned
        // limit.
        broken = static_cast<std::int32_t>(BreakBossBlocks(step.creatures, step.boss, step.species, step.world,
                                                           std::span<const Vector3i>(breach.cells, breach.count),
                                                           static_cast<std::uint32_t>(std::max(shape.blockLimit, 0)),
                                                           breach.floorLevel));
    }
    if (broken > 0) {
        if (shape.smashSound) PlayBossSound(step, audio::kSoundOgreSmash, 1.0f, 0.45f, 70.0f);
        audio::RequestSoundAt(step.sounds, audio::kSoundBlockBreak,
                              step.boss.position + direction * breach.wallDistance, 1.0f, 0.5f, 4.0f, 70.0f, Vector3{});
    }
    // The shape's line is the format string, so it must take a string and then an unsigned number.
    // It is logged even when nothing broke.
    if (IsBossProbeOn()) LogPrintf(shape.probeLine, step.species.id.c_str(), static_cast<unsigned>(broken));
    return broken;
}

}  // namespace game
