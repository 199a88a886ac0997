/*
 * Walks the grid cell by cell, crossing whichever cell boundary comes next along the ray. Each
 * axis starts with the distance to its first boundary and the spacing between later ones. The
 * current cell is tested before each step, so the starting cell can itself be the hit. The
 * direction is normalised first, which makes these distances lengths in blocks.
 */
#include "world/ray_pick.h"

#include <array>
#include <cmath>
#include <limits>

#include "world/world.h"

namespace {

// Below this length the normalised direction is taken as no direction.
constexpr float kMinDirectionLength = 0.0001f;
// An axis the ray does not move along keeps this value, so it loses to the axes that do move.
constexpr float kNever = std::numeric_limits<float>::infinity();

constexpr std::array<BlockId, 13> kSmallPlants = {
    blocks::kFlowerRed,     blocks::kFlowerYellow, blocks::kTallGrass,    blocks::kPebbles,   blocks::kMushroomRed,
    blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush,     blocks::kKelp,      blocks::kSeaGrass,
    blocks::kFlowerBlue,    blocks::kFlowerWhite,  blocks::kFlowerPink,
};

constexpr std::array<bool, 256> MakeSmallPlantTable()
{
    std::array<bool, 256> table{};
    for (BlockId id : kSmallPlants) table[id] = true;
    return table;
}

constexpr std::array<bool, 256> kIsSmallPlant = MakeSmallPlantTable();

struct AxisWalk {
    std::int32_t cell = 0;
    std::int32_t step = 0;  // -1, 0 or +1
    float tDelta = kNever;
    float tMax = kNever;
};

AxisWalk StartAxis(float origin, float direction)
{
    AxisWalk axis;
    // Floor, not truncation: -0.5 lies in cell -1, not 0.
    axis.cell = static_cast<std::int32_t>(std::floor(origin));
    if (direction > 0.0f) {
        axis.step = 1;
        axis.tDelta = std::fabs(1.0f / direction);
        // From 2.25 with direction 0.5, tDelta is 2 and the boundary at 3 is reached at 0.75 * 2 =
        // 1.5.
        axis.tMax = (static_cast<float>(axis.cell) + 1.0f - origin) * axis.tDelta;
    } else if (direction < 0.0f) {
        axis.step = -1;
        axis.tDelta = std::fabs(1.0f / direction);
        // Starting exactly on a boundary gives 0 here: the cell above it is still examined first,
        // then left without advancing.
        axis.tMax = (origin - static_cast<float>(axis.cell)) * axis.tDelta;
    }
    return axis;
}

bool LetsRayThrough(BlockId id, bool passPlants)
{
    if (id == blocks::kAir || id == blocks::kWater) return true;
    return passPlants && IsSmallPlantBlock(id);
}

}  // namespace

bool IsSmallPlantBlock(BlockId id) { return kIsSmallPlant[id]; }

BlockRayHit RayPickBlock(const World& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                         bool passPlants)
{
    BlockRayHit result;
    const Vector3 unit = direction.Normalized();
    if (unit.Length() < kMinDirectionLength) return result;

    std::array<AxisWalk, 3> axes = {StartAxis(origin.x, unit.x), StartAxis(origin.y, unit.y),
                                    StartAxis(origin.z, unit.z)};
    Vector3i normal;
    float t = 0.0f;
    // Here t is the distance at which the ray entered the current cell, so a block entered at
    // exactly maxDistance still counts.
    for (int examined = 0; examined < kRayPickMaxCells && t <= maxDistance; ++examined) {
        const BlockId id = world.GetBlock(axes[0].cell, axes[1].cell, axes[2].cell);
        if (!LetsRayThrough(id, passPlants)) {
            result.hit = true;
            result.cell = {axes[0].cell, axes[1].cell, axes[2].cell};
            result.normal = normal;
            result.point = origin + unit * t;
            result.distance = t;
            result.block = id;
            return result;
        }
        // Ties go to z, then y; x steps only when strictly nearest.
        int next = 0;
        if (axes[2].tMax <= axes[1].tMax && axes[2].tMax <= axes[0].tMax) {
            next = 2;
        } else if (axes[1].tMax <= axes[0].tMax) {
            next = 1;
        }
        AxisWalk& axis = axes[next];
        axis.cell += axis.step;
        std::array<std::int32_t, 3> entered{};
        // Stepping towards +x enters through the -x face, so the normal is (-1, 0, 0).
        entered[next] = -axis.step;
        normal = {entered[0], entered[1], entered[2]};
        // Must be read before tMax advances, since it is the distance to the boundary just
        // crossed.
        t = axis.tMax;
        axis.tMax += axis.tDelta;
    }
    return result;
}
