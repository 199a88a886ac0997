// The block questions horde spawning and the unit simulation share: whether a block stops a
// horde body, where a standing spot lies in a column, and where a stepping body comes to rest.
#pragma once

#include <cmath>
#include <cstdint>

#include "world/block_ids.h"

struct ChunkColumn;
struct World;

namespace creatures {

inline constexpr std::int32_t kNoHordeFloor = -32768;

// The block a coordinate lies in.
inline std::int32_t BlockOf(float value) { return static_cast<std::int32_t>(std::floor(value)); }
// The block row of a body's feet: a body a hair into its floor stands on it.
inline std::int32_t FeetRowOf(float y) { return BlockOf(y + 0.05f); }

// The blocks of a world read as World::GetBlock reads them, keeping the chunk column of the
// last read: a body's searches up and down one column ask the column map once. Only for a
// pass during which no column is loaded or dropped.
class HordeBlockReader {
public:
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z);
    bool HasColumn(std::int32_t x, std::int32_t z);
    const ChunkColumn* ColumnOfBlock(std::int32_t x, std::int32_t z);

    const World& world;
    std::uint64_t key = 0;
    bool keyKnown = false;
    const ChunkColumn* column = nullptr;  // null when the column of `key` is not loaded
};

// The block at the cell is passable or leaves.
bool IsOpenAt(HordeBlockReader& blocks, std::int32_t x, std::int32_t y, std::int32_t z);
bool IsOpenAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);

// The feet height of a standing spot (two open blocks over a solid one) in column (x, z)
// near y: searched downward from y + 3 to y - down, then upward to y + up; kNoHordeFloor
// when there is none.
std::int32_t FindHordeSpawnHeight(HordeBlockReader& blocks, std::int32_t x, std::int32_t z, std::int32_t y,
                                  std::int32_t down, std::int32_t up);
std::int32_t FindHordeSpawnHeight(const World& world, std::int32_t x, std::int32_t z, std::int32_t y,
                                  std::int32_t down, std::int32_t up);

// Where a body `clearance` blocks tall entering column (x, z) with its feet at y comes to
// rest: one block up over a solid block with room above, or down onto the first solid block
// within 24. False when it cannot stand there.
bool FindStepFloor(HordeBlockReader& blocks, std::int32_t x, std::int32_t z, std::int32_t y, std::int32_t& floor,
                   std::int32_t clearance);

}  // namespace creatures
