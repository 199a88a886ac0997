/*
 * Looks up sky heights, block states and section readiness in the loaded columns of a world.
 * Height reads try the column at hand first, then the map, and fall back to the nearest edge when
 * the neighbour is not loaded.
 */
#include "world/block_store.h"

#include <algorithm>

std::int32_t HeightAt(const BlockStore& store, std::int32_t x, std::int32_t z, const ChunkColumn& column,
                      std::int32_t cx, std::int32_t cz)
{
    const std::int32_t hx = ColumnOf(x);
    const std::int32_t hz = ColumnOf(z);
    if (hx == cx && hz == cz) return column.heights[LocalOf(x) + 32 * LocalOf(z)];
    auto found = store.columns.find(ColumnKey(hx, hz));
    return HeightFrom(found != store.columns.end() ? &found->second : nullptr, x, z, column, cx, cz);
}

std::int32_t HeightFrom(const ChunkColumn* holder, std::int32_t x, std::int32_t z, const ChunkColumn& column,
                        std::int32_t cx, std::int32_t cz)
{
    if (holder != nullptr) return holder->heights[LocalOf(x) + 32 * LocalOf(z)];
    // Unloaded neighbour: the nearest edge entry of the given column.
    const std::int64_t lx = std::clamp<std::int64_t>(static_cast<std::int64_t>(x) - 32ll * cx, 0, 31);
    // For cz 2 the column spans z 64 to 95: z 97 gives 33 and clamps to 31, z 63 gives -1 and
    // clamps to 0. The 64-bit product cannot overflow.
    const std::int64_t lz = std::clamp<std::int64_t>(static_cast<std::int64_t>(z) - 32ll * cz, 0, 31);
    return column.heights[static_cast<std::size_t>(lx + 32 * lz)];
}

std::uint8_t BlockStateAt(const BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z)
{
    auto found = store.blockStates.find(MakeBlockStateKey(x, y, z));
    return found == store.blockStates.end() ? 0 : found->second;
}

void StoreBlockState(BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t state)
{
    const BlockStateKey key = MakeBlockStateKey(x, y, z);
    store.blockStates[key] = state;
    // Storing a position twice lists its key twice. The journal save looks up the current state
    // for each entry, so the repeated records are equal.
    store.changedStateKeys.push_back(key);
}

bool IsSectionReady(const BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z)
{
    auto found = store.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == store.columns.end()) return false;
    const ChunkColumn& column = found->second;
    // A y outside the world counts as ready, so the bottom row tests only its own slot.
    auto readyAt = [&column](std::int64_t yy) {
        if (yy < kMinBlockY || yy > kMaxBlockY) return true;
        return column.slots[SlotOfY(static_cast<std::int32_t>(yy))].ready != 0;
    };
    // The subtraction is done in 64 bits so that the lowest 32-bit y does not overflow.
    return readyAt(y) && readyAt(static_cast<std::int64_t>(y) - 1);
}
