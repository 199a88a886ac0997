#pragma once

#include <cstdint>

#include "world/block_ids.h"
#include "world/chunk_section.h"

// Block access while a column is generated. A column is handed over as a pointer to
// its section slot of y 0 (slot 14 of the 24), so y >> 5 indexes slots -14..+9. Reads
// outside the thread's height range, outside x/z 0..31 or in a null section give air;
// such writes are dropped.

using ColumnView = ChunkSection* const*;

// The bounds and leaf substitutes of the calling thread's generation.
struct GenerationThreadState {
    // True while the deep pass works: access covers y -448..-1 only; else 0..heightLimit-1.
    bool deepRange = false;
    BlockId birchLeafSubstitute = blocks::kBirchLeaves;
    BlockId leafSubstitute = blocks::kLeaves;
    std::int32_t heightLimit = 192;  // exclusive upper y of the normal range
};

// Constant-initialised, so a read needs no per-thread initialisation check.
extern constinit thread_local GenerationThreadState threadGeneration;

// The pointer to the y-0 slot of a column's 24 section pointers.
inline ColumnView ColumnOrigin(ChunkSection* const* slots) { return slots + kSlotOfYZero; }

// The section holding (x, y, z) within the thread's range, or null. These three are forced
// inline: the passes call them per cell, and the checked test build inlines no helper called twice.
__attribute__((always_inline)) inline ChunkSection* ColumnSectionAt(ColumnView column, int x, std::int32_t y, int z)
{
    const GenerationThreadState& state = threadGeneration;
    const bool inRange = state.deepRange ? (y >= kMinBlockY && y < 0) : (y >= 0 && y < state.heightLimit);
    if (!inRange || static_cast<unsigned>(x) > 31u || static_cast<unsigned>(z) > 31u) {
        return nullptr;
    }
    return column[y >> 5];
}

__attribute__((always_inline)) inline BlockId GetColumnBlock(ColumnView column, int x, std::int32_t y, int z)
{
    const ChunkSection* section = ColumnSectionAt(column, x, y, z);
    return section != nullptr ? section->blocks[SectionIndex(x, y & 31, z)] : blocks::kAir;
}

__attribute__((always_inline)) inline void SetColumnBlock(ColumnView column, int x, std::int32_t y, int z, BlockId id)
{
    ChunkSection* section = ColumnSectionAt(column, x, y, z);
    if (section == nullptr) {
        return;
    }
    BlockId& cell = section->blocks[SectionIndex(x, y & 31, z)];
    if (cell == blocks::kAir && id != blocks::kAir) {
        ++section->nonAirCount;
    } else if (cell != blocks::kAir && id == blocks::kAir) {
        --section->nonAirCount;
    }
    cell = id;
    section->dirty = 1;
}

// Air, the small plants (IsBlockInGroupA), kelp and sea grass: what a tree may grow into.
bool IsTreeReplaceableBlock(BlockId id);

// Resolves the leaf placeholders 7 and 14 to the thread's substitutes, then writes
// only into a replaceable cell.
void SetTreeBlock(ColumnView column, int x, std::int32_t y, int z, BlockId id);
// The leaf placeholders of the calling thread resolve to autumn colours until reset.
void SetLeafTint(BlockId id);
void ResetLeafTint();
// The block a placeholder resolves to on this thread (other ids unchanged).
BlockId ResolveLeafPlaceholder(BlockId id);

// All cells to air, count 0, dirty set.
void ClearSection(ChunkSection& section);

// The small plants that trees and leaves may overwrite.
bool IsBlockInGroupA(BlockId id);
// The ore and mineral blocks.
bool IsBlockInGroupB(BlockId id);
// Blocks that give off light.
bool IsGlowingBlock(BlockId id);
