#include "creatures/hordes/horde_terrain.h"

#include <algorithm>

#include "creatures/ai/world_traces.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr std::int32_t kLowestBlockY = -448;
constexpr std::int32_t kSearchStartAbove = 3;
constexpr std::int32_t kStepDropLimit = 24;

}  // namespace

bool IsOpenAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsOpenBlock(world.GetBlock(x, y, z));
}

std::int32_t FindHordeSpawnHeight(const World& world, std::int32_t x, std::int32_t z, std::int32_t y,
                                  std::int32_t down, std::int32_t up)
{
    std::int32_t openRun = 0;
    for (std::int32_t k = y + kSearchStartAbove; k >= std::max(y - down, kLowestBlockY); --k) {
        if (IsOpenAt(world, x, k, z)) {
            ++openRun;
            continue;
        }
        if (openRun >= 2) return k + 1;
        openRun = 0;
    }
    for (std::int32_t i = y + kSearchStartAbove; i <= y + up; ++i) {
        if (IsOpenAt(world, x, i, z)) continue;
        if (IsOpenAt(world, x, i + 1, z) && IsOpenAt(world, x, i + 2, z)) return i + 1;
    }
    return kNoHordeFloor;
}

bool FindStepFloor(const World& world, std::int32_t x, std::int32_t z, std::int32_t y, std::int32_t& floor,
                   std::int32_t clearance)
{
    if (!IsOpenAt(world, x, y, z)) {
        for (std::int32_t k = y + 1; k <= y + clearance; ++k)
            if (!IsOpenAt(world, x, k, z)) return false;
        floor = y + 1;
        return true;
    }
    for (std::int32_t k = y + 1; k <= y + clearance - 1; ++k)
        if (!IsOpenAt(world, x, k, z)) return false;
    for (std::int32_t k = y - 1; k >= std::max(y - kStepDropLimit, kLowestBlockY); --k) {
        if (!IsOpenAt(world, x, k, z)) {
            floor = k + 1;
            return true;
        }
    }
    return false;
}

}  // namespace creatures
