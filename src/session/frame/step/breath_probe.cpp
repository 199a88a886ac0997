#include "session/frame/step/breath_probe.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

constexpr int kBubbleColumnDepth = 24;
constexpr float kCornerOffset = 0.3f;

std::int32_t Cell(float value)
{
    return static_cast<std::int32_t>(std::floor(value));
}

bool IsFullSolid(BlockId id)
{
    return !IsPassableBlock(id) && !IsPartialBlock(id);
}

bool ColumnEndsOnBubbleCoral(const World& world, std::int32_t x, std::int32_t top, std::int32_t z)
{
    for (int depth = 0; depth <= kBubbleColumnDepth; ++depth) {
        const BlockId id = world.GetBlock(x, top - depth, z);
        if (id == blocks::kBubbleCoral)
            return depth > 0;
        if (!IsWaterBlock(id) || depth == kBubbleColumnDepth)
            return false;
    }
    return false;
}

}  // namespace

bool IsHeadUnderwater(const World& world, const Vector3& eye)
{
    const std::int32_t x = Cell(eye.x);
    const std::int32_t y = Cell(eye.y);
    const std::int32_t z = Cell(eye.z);
    const BlockId here = world.GetBlock(x, y, z);
    if (IsWaterBlock(here))
        return true;
    if (IsFullSolid(here))
        return false;
    const std::array<std::array<std::int32_t, 3>, 5> neighbours = {
        {{x + 1, y, z}, {x - 1, y, z}, {x, y, z + 1}, {x, y, z - 1}, {x, y + 1, z}}};
    for (const auto& cell : neighbours) {
        if (IsWaterBlock(world.GetBlock(cell[0], cell[1], cell[2])))
            return true;
    }
    return false;
}

bool HasBubbleAirBelow(const World& world, const PhysicsBody& body)
{
    const std::int32_t feet = Cell(body.position.y);
    for (const float dx : {-kCornerOffset, kCornerOffset}) {
        for (const float dz : {-kCornerOffset, kCornerOffset}) {
            if (ColumnEndsOnBubbleCoral(world, Cell(body.position.x + dx), feet, Cell(body.position.z + dz)))
                return true;
        }
    }
    return false;
}
