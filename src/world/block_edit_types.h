#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/block_light.h"
#include "world/placed_furniture.h"

// Records that block changes leave behind for the game session, and the seams
// through which the world reaches what lives in the layers above it.

// A list of sections as (column key, slot) pairs.
using SectionKeyList = std::vector<std::pair<std::uint64_t, std::int32_t>>;

// An inclusive box of block cells, in the field order the protected areas use.
struct BlockBox {
    std::int32_t x0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y0 = 0;
    std::int32_t y1 = 0;
    std::int32_t z0 = 0;
    std::int32_t z1 = 0;

    bool Contains(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1;
    }
};

// The box of half-size h around a cell.
inline BlockBox BoxAround(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t h)
{
    return {x - h, x + h, y - h, y + h, z - h, z + h};
}

// Item stacks belong to the content layer above the world, so a container's
// stacks travel through the world as contents the session's store made.
struct ContainerContents {
    virtual ~ContainerContents() = default;
};

// Moves the container at a position out of the session's store and erases it;
// null when there is none.
using ContainerTaker = std::function<std::unique_ptr<ContainerContents>(BlockPosKey position)>;

// A block entity a block change removed, for the session to drop as items.
struct RemovedEntity {
    Vector3i position;
    bool hasPiece = false;
    PlacedFurniture piece;                        // when hasPiece
    std::unique_ptr<ContainerContents> contents;  // null when it held no container
};

struct RemovedCrop {
    Vector3i position;
    CropRecord record;
};

// Emits a burst of block-coloured particles: position, block, amount, size factor.
using BurstEmitter = std::function<void(const Vector3& position, BlockId block, int amount, float sizeFactor)>;

// Reused buffers of the walled block-light query at a point.
struct BlockLightScratch {
    std::vector<BlockId> blocks;
    std::vector<std::uint8_t> levels;
    LightBuckets buckets;
};
