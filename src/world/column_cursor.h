// Reading many blocks near one another without finding their column each time.
#pragma once

#include <cstdint>

#include "world/block_store.h"

// A reader of one store's blocks that keeps the column it found last: the cells of a body's
// box or of a short trace lie in one or two columns, and finding a column costs more than
// reading the block. Good while no column is loaded or unloaded.
struct ColumnCursor {
    const BlockStore& store;
    const ChunkColumn* column = nullptr;  // null: not loaded, or nothing looked up yet
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    bool looked = false;
};

// The same block as `BlockAt(store, x, y, z)`.
inline BlockId BlockAt(ColumnCursor& cursor, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsBlockYInRange(y)) return 0;
    const std::int32_t cx = ColumnOf(x);
    const std::int32_t cz = ColumnOf(z);
    if (!cursor.looked || cx != cursor.cx || cz != cursor.cz) {
        auto found = cursor.store.columns.find(ColumnKey(cx, cz));
        cursor.column = found == cursor.store.columns.end() ? nullptr : &found->second;
        cursor.cx = cx;
        cursor.cz = cz;
        cursor.looked = true;
    }
    return cursor.column == nullptr ? 0 : BlockInColumn(*cursor.column, x, y, z);
}
