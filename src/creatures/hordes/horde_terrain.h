// The block questions horde spawning and the unit simulation share: whether a block stops a
// horde body, where a standing spot lies in a column, and where a stepping body comes to rest.
#pragma once

#include <cstdint>

struct World;

namespace creatures {

inline constexpr std::int32_t kNoHordeFloor = -32768;

// The block at the cell is passable or leaves.
bool IsOpenAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);

// The feet height of a standing spot (two open blocks over a solid one) in column (x, z)
// near y: searched downward from y + 3 to y - down, then upward to y + up; kNoHordeFloor
// when there is none.
std::int32_t FindHordeSpawnHeight(const World& world, std::int32_t x, std::int32_t z, std::int32_t y,
                                  std::int32_t down, std::int32_t up);

// Where a body `clearance` blocks tall entering column (x, z) with its feet at y comes to
// rest: one block up over a solid block with room above, or down onto the first solid block
// within 24. False when it cannot stand there.
bool FindStepFloor(const World& world, std::int32_t x, std::int32_t z, std::int32_t y, std::int32_t& floor,
                   std::int32_t clearance);

}  // namespace creatures
