/*
 * Answers the effects' questions about terrain by probing single blocks, down a column or along a
 * line. The thin-block test decides both what counts as ground and what blocks a path, so a change
 * to it moves hazards and shortens or lengthens runs alike. Standing heights and sight lines come
 * from the creature traces instead. Nothing is kept between calls.
 */
#include "bosses/effects/effect_ground.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "world/world.h"

namespace game {

namespace {

constexpr std::int32_t kGroundSearchUp = 2;
constexpr std::int32_t kGroundSearchDown = 4;
constexpr float kClearStep = 0.5f;
constexpr float kChestHeight = 1.2f;
constexpr float kStandSearchLift = 0.5f;
constexpr float kVisibleHeightBand = 2.5f;
constexpr float kVisibleEyeLift = 1.6f;
constexpr BlockId kFirstUnnamedId = 250;

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

}  // namespace

// An id not listed here counts as ground and as an obstacle, so a new small plant has to be added
// to be seen through.
bool IsThinEffectBlock(BlockId id)
{
    switch (id) {
    case blocks::kAir: case blocks::kWater: case blocks::kFlowerRed: case blocks::kFlowerYellow:
    case blocks::kTallGrass: case blocks::kPebbles: case blocks::kMushroomRed: case blocks::kMushroomBrown:
    case blocks::kDryTallGrass: case blocks::kDeadBush: case blocks::kLadder: case blocks::kKelp:
    case blocks::kSeaGrass:
        return true;
    default:
        return false;
    }
}

namespace effects {

bool FindGroundBelow(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& groundY)
{
    // Keeps the loop bounds below from overflowing a signed integer, which is undefined behaviour.
    if (y > std::numeric_limits<std::int32_t>::max() - kGroundSearchUp ||
        y < std::numeric_limits<std::int32_t>::min() + kGroundSearchDown) {
        return false;
    }
    // Runs downwards, so the higher of two surfaces wins: from y 10 with solid blocks at 11 and 8
    // the answer is 11. On failure `groundY` is left as it was.
    for (std::int32_t h = y + kGroundSearchUp; h >= y - kGroundSearchDown; --h) {
        if (!IsThinEffectBlock(world.GetBlock(x, h, z))) {
            groundY = h;
            return true;
        }
    }
    return false;
}

}  // namespace effects

Vector3 GroundPointBelow(const World& world, const creatures::Creature& boss, float x, float z)
{
    return {x, creatures::FindStandingHeight(world, x, z, boss.position.y + kStandSearchLift), z};
}

float ClearDistanceAlong(const World& world, const Vector3& point, const Vector3& direction, float limit)
{
    if (limit < kClearStep) return 0.0f;
    // Only whole steps count, so a limit of 2.3 gives 4 steps and at most 2.0. `direction` must
    // have length 1 for the answer to be in blocks.
    const auto steps = static_cast<std::int32_t>(std::floor(limit / kClearStep));
    float clear = 0.0f;
    for (std::int32_t k = 1; k <= steps; ++k) {
        const float d = kClearStep * static_cast<float>(k);
        const Vector3 probe = point + direction * d + Vector3(0.0f, kChestHeight, 0.0f);
        if (!IsThinEffectBlock(world.GetBlock(Floor(probe.x), Floor(probe.y), Floor(probe.z)))) break;
        // Set after the probe passes, so a block met at 1.5 leaves 1.0.
        clear = d;
    }
    return clear;
}

// Open at the early end, so with a window as long as the time step, two successive steps do not
// both hit the beat. For beat 1.0 and window 0.1, 0.95 and 1.0 count.
bool InBeatWindow(float time, float beat, float window) { return beat - window < time && time <= beat; }

BlockId GroundColourBlock(const World& world, const Vector3& point)
{
    const BlockId below = world.GetBlock(Floor(point.x), Floor(point.y) - 1, Floor(point.z));
    if (below == blocks::kAir || below == blocks::kWater || below == blocks::kKelp || below == blocks::kSeaGrass ||
        below >= kFirstUnnamedId) {
        return blocks::kSand;
    }
    return below;
}

void KeepVisibleCells(const World& world, creatures::GroundCells& cells, float referenceHeight,
                      const Vector3& source)
{
    const auto hidden = [&](const creatures::GroundCell& cell) {
        // Compares the top of the cell's block, and runs before the costlier sight trace. At a
        // reference height of 10, cells at y 7 to 11 pass.
        if (std::fabs(static_cast<float>(cell.y) + 1.0f - referenceHeight) > kVisibleHeightBand) return true;
        const Vector3 top(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + kVisibleEyeLift,
                          static_cast<float>(cell.z) + 0.5f);
        return !creatures::HasLineOfSight(world, source, top);
    };
    cells.erase(std::remove_if(cells.begin(), cells.end(), hidden), cells.end());
}

}  // namespace game
