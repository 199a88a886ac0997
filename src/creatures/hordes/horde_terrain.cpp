/*
 * Finds where a horde body can stand or step by testing single blocks up and down one column. The
 * searches go through IsOpenAt to a HordeBlockReader, so consecutive reads in one column share a
 * single map lookup. The overloads taking a World build a reader for that one call.
 */
#include "creatures/hordes/horde_terrain.h"

#include <algorithm>

#include "creatures/ai/world_traces.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace creatures {

namespace {

constexpr std::int32_t kSearchStartAbove = 3;
constexpr std::int32_t kStepDropLimit = 24;

}  // namespace

const ChunkColumn* HordeBlockReader::ColumnOfBlock(std::int32_t x, std::int32_t z)
{
    const std::uint64_t wanted = ColumnKey(ColumnOf(x), ColumnOf(z));
    // keyKnown keeps the initial key 0 from passing for a finished lookup.
    if (keyKnown && wanted == key) return column;
    const auto found = world.blocks.columns.find(wanted);
    key = wanted;
    keyKnown = true;
    // A missing column is remembered as null, so repeated reads there skip the map too.
    column = found != world.blocks.columns.end() ? &found->second : nullptr;
    return column;
}

BlockId HordeBlockReader::At(std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsBlockYInRange(y)) return 0;
    const ChunkColumn* holder = ColumnOfBlock(x, z);
    return holder != nullptr ? BlockInColumn(*holder, x, y, z) : BlockId{0};
}

bool HordeBlockReader::HasColumn(std::int32_t x, std::int32_t z) { return ColumnOfBlock(x, z) != nullptr; }

bool IsOpenAt(HordeBlockReader& blocks, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsOpenBlock(blocks.At(x, y, z));
}

bool IsOpenAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    HordeBlockReader blocks{world};
    return IsOpenAt(blocks, x, y, z);
}

std::int32_t FindHordeSpawnHeight(HordeBlockReader& blocks, std::int32_t x, std::int32_t z, std::int32_t y,
                                  std::int32_t down, std::int32_t up)
{
    std::int32_t openRun = 0;
    for (std::int32_t k = y + kSearchStartAbove; k >= std::max(y - down, kMinBlockY); --k) {
        if (IsOpenAt(blocks, x, k, z)) {
            ++openRun;
            continue;
        }
        // With y = 10, blocks 11 to 13 open and 10 solid, the run is 3 and the feet go to 11.
        if (openRun >= 2) return k + 1;
        openRun = 0;
    }
    // Does nothing when up is below 3.
    for (std::int32_t i = y + kSearchStartAbove; i <= y + up; ++i) {
        if (IsOpenAt(blocks, x, i, z)) continue;
        if (IsOpenAt(blocks, x, i + 1, z) && IsOpenAt(blocks, x, i + 2, z)) return i + 1;
    }
    return kNoHordeFloor;
}

std::int32_t FindHordeSpawnHeight(const World& world, std::int32_t x, std::int32_t z, std::int32_t y,
                                  std::int32_t down, std::int32_t up)
{
    HordeBlockReader blocks{world};
    return FindHordeSpawnHeight(blocks, x, z, y, down, up);
}

bool FindStepFloor(HordeBlockReader& blocks, std::int32_t x, std::int32_t z, std::int32_t y, std::int32_t& floor,
                   std::int32_t clearance)
{
    // Stepping up: with y = 10 and clearance 2, blocks 11 and 12 must be open and floor becomes
    // 11.
    if (!IsOpenAt(blocks, x, y, z)) {
        for (std::int32_t k = y + 1; k <= y + clearance; ++k)
            if (!IsOpenAt(blocks, x, k, z)) return false;
        floor = y + 1;
        return true;
    }
    // Row y is already known to be open, so clearance 2 leaves just y + 1 to test.
    for (std::int32_t k = y + 1; k <= y + clearance - 1; ++k)
        if (!IsOpenAt(blocks, x, k, z)) return false;
    // The deepest solid block that counts is at y - 24, giving floor y - 23. When none is found,
    // floor keeps its old value.
    for (std::int32_t k = y - 1; k >= std::max(y - kStepDropLimit, kMinBlockY); --k) {
        if (!IsOpenAt(blocks, x, k, z)) {
            floor = k + 1;
            return true;
        }
    }
    return false;
}

}  // namespace creatures
