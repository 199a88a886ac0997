// A straight road along +z over flat loaded ground, for the carriage's tests and bench.
#pragma once

#include <cstdint>
#include <memory>

#include "session/state/gameplay/vehicles/carriage_state.h"
#include "worldgen/road_network.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace carriage_testing {

inline constexpr std::int32_t kGroundY = 63;  // the road's top is at 64
inline constexpr float kRoadX = 0.5f;
inline constexpr float kRoadZ = 0.5f;  // metre i of the road lies in block row z = i
inline constexpr std::int32_t kHalfWidth = 9;

inline RoadPathPtr StraightRoad(float length, std::uint64_t key = 0x1234)
{
    auto road = std::make_shared<RoadPath>();
    road->key = key;
    road->points = {{kRoadX, kRoadZ}, {kRoadX, kRoadZ + length}};
    road->lengths = {0.0f, length};
    road->length = length;
    road->maxX = 1;
    road->maxZ = static_cast<std::int32_t>(length);
    return road;
}

// Flat stone at kGroundY under the road and 9 blocks to each side; the generator answers
// the same surface everywhere.
inline void LayGround(World& world, float length)
{
    auto source = std::make_unique<world_testing::FakeColumnSource>();
    source->sample = [](std::int32_t, std::int32_t) {
        TerrainSample sample;
        sample.surfaceHeight = kGroundY;
        return sample;
    };
    world.generator = std::move(source);
    const std::int32_t lastZ = static_cast<std::int32_t>(length) + 8;
    for (std::int32_t cz = ColumnOf(-8); cz <= ColumnOf(lastZ); ++cz)
        for (std::int32_t cx = ColumnOf(-kHalfWidth); cx <= ColumnOf(kHalfWidth); ++cx)
            world_testing::AddColumn(world, cx, cz, nullptr);
    for (std::int32_t z = -8; z <= lastZ; ++z)
        for (std::int32_t x = -kHalfWidth; x <= kHalfWidth; ++x)
            world_testing::PutBlock(world, x, kGroundY, z, blocks::kStone);
}

// A wall three blocks high across the road at z, every column from -kHalfWidth to kHalfWidth
// but those in [gapFrom, gapTo]; placed by a player or grown by the world.
inline void BuildWall(World& world, std::int32_t z, bool byPlayer, std::int32_t gapFrom = 1, std::int32_t gapTo = 0)
{
    for (std::int32_t x = -kHalfWidth; x <= kHalfWidth; ++x) {
        if (x >= gapFrom && x <= gapTo) continue;
        for (std::int32_t y = kGroundY + 1; y <= kGroundY + 3; ++y) {
            if (byPlayer)
                world.SetBlock(x, y, z, blocks::kStone, BlockEditCause::kHand);
            else
                world_testing::PutBlock(world, x, y, z, blocks::kStone);
        }
    }
}

}  // namespace carriage_testing
