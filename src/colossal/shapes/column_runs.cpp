#include "colossal/shapes/column_runs.h"

namespace {

// Empties `count` heights from `cell` up: the store is made whatever the cell held, and only the
// count of what it emptied is kept.
void ClearCells(ChunkSection& section, BlockId* cell, std::int32_t count)
{
    std::int32_t cleared = 0;
    for (BlockId* const end = cell + 32 * count; cell != end; cell += 32) {
        cleared += *cell != blocks::kAir ? 1 : 0;
        *cell = blocks::kAir;
    }
    if (cleared == 0)
        return;
    section.nonAirCount -= cleared;
    section.dirty = 1;
}

// Writes non-air `block` over `count` heights from `cell` up where it differs.
void FillCells(ChunkSection& section, BlockId* cell, std::int32_t count, BlockId block)
{
    std::int32_t filled = 0;
    bool changed = false;
    for (BlockId* const end = cell + 32 * count; cell != end; cell += 32) {
        if (*cell == block)
            continue;
        filled += *cell == blocks::kAir ? 1 : 0;
        *cell = block;
        changed = true;
    }
    if (!changed)
        return;
    section.nonAirCount += filled;
    section.dirty = 1;
}

}  // namespace

void ClearColumnRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom,
                    std::int32_t top)
{
    ForEachSectionOfRun(sections, x, z, bottom, top,
                        [](ChunkSection& section, BlockId* cell, std::int32_t count, std::int32_t) {
                            ClearCells(section, cell, count);
                        });
}

void FillColumnRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom,
                   std::int32_t top, BlockId block)
{
    if (block == blocks::kAir) {
        ClearColumnRun(sections, x, z, bottom, top);
        return;
    }
    ForEachSectionOfRun(sections, x, z, bottom, top,
                        [block](ChunkSection& section, BlockId* cell, std::int32_t count, std::int32_t) {
                            FillCells(section, cell, count, block);
                        });
}
