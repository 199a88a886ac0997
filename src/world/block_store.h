// The blocks of a world: the loaded columns (sections and sky heights), the player
// edits per column, and the block states (orientation bytes) with their base file
// and journal. Nothing here knows of threads, light or the device.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "world/block_state_key.h"
#include "world/chunk_section.h"
#include "world/edit_lists.h"

using ColumnMap = std::unordered_map<std::uint64_t, ChunkColumn, Fnv1aKeyHash>;

struct BlockStore {
    ColumnMap columns;
    EditLists editLists;

    std::unordered_map<BlockStateKey, std::uint8_t, Fnv1aKeyHash> blockStates;
    std::vector<BlockStateKey> changedStateKeys;
    std::uint64_t stateBaseBytes = 0;
    std::uint64_t stateJournalBytes = 0;
    std::uint8_t statesNeedFullWrite = 1;
    std::uint8_t statesCompactWanted = 0;
    // A damaged base file that could not be moved aside yet; a full write waits for the move.
    std::string stateBaseDamagedPath;
};

// The block at (x, y, z) of the loaded column that holds it; air outside the world and where
// no section is loaded.
inline BlockId BlockInColumn(const ChunkColumn& column, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsBlockYInRange(y)) return 0;
    const ChunkSection* section = column.slots[SlotOfY(y)].section.get();
    if (section == nullptr) return 0;
    return section->blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))];
}

// The block at (x, y, z); air outside the world and where no column or section is loaded.
inline BlockId BlockAt(const BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsBlockYInRange(y)) return 0;
    auto found = store.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == store.columns.end()) return 0;
    return BlockInColumn(found->second, x, y, z);
}

// The sky height at block column (x, z): from `column` (at cx, cz) when it holds it,
// else from its loaded neighbour, else the nearest edge entry of `column`.
std::int32_t HeightAt(const BlockStore& store, std::int32_t x, std::int32_t z, const ChunkColumn& column,
                      std::int32_t cx, std::int32_t cz);
// The same with the column that holds (x, z) already found: `holder`, null when not loaded.
std::int32_t HeightFrom(const ChunkColumn* holder, std::int32_t x, std::int32_t z, const ChunkColumn& column,
                        std::int32_t cx, std::int32_t cz);

// Whether the slot of y and the one below it are ready (a y outside the world counts as
// ready) in a loaded column.
bool IsSectionReady(const BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z);

// The state byte at a position, 0 when none is stored.
std::uint8_t BlockStateAt(const BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z);
// Inserts or overwrites a state and notes the key for the next save.
void StoreBlockState(BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t state);
