// Columns generated whole by a column source and loaded into a headless World as the streaming
// loads them, and the check that a loaded column equals a fresh generation, slot by slot.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace loaded_columns {

using Column = std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount>;

inline Column Carve(ColumnSource& source, std::int32_t cx, std::int32_t cz)
{
    Column column;
    std::array<ChunkSection*, kColumnSlotCount> pointers{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        column[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
        pointers[s] = column[s].get();
    }
    source.GenerateColumn(cx, cz, pointers);
    return column;
}

inline void Load(World& world, std::int32_t cx, std::int32_t cz)
{
    Column carved = Carve(*world.generator, cx, cz);
    ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
    for (int s = 0; s < kColumnSlotCount; ++s) {
        column.slots[s].ready = 1;
        if (carved[s]->nonAirCount > 0) column.slots[s].section = std::move(carved[s]);
    }
}

// Every slot of the loaded column against a fresh carve; an absent section reads as all air.
inline void ExpectColumnEquals(World& world, ColumnSource& fresh, std::int32_t cx, std::int32_t cz, const char* what)
{
    const Column want = Carve(fresh, cx, cz);
    const ChunkColumn& column = world.blocks.columns.at(ColumnKey(cx, cz));
    for (int s = 0; s < kColumnSlotCount; ++s) {
        const ChunkSection* have = column.slots[s].section.get();
        if (have == nullptr) {
            EXPECT_EQ(want[s]->nonAirCount, 0) << what << " slot " << s;
            continue;
        }
        EXPECT_TRUE(have->blocks == want[s]->blocks) << what << " column " << cx << " " << cz << " slot " << s;
        EXPECT_EQ(have->nonAirCount, want[s]->nonAirCount) << what << " slot " << s;
    }
}

}  // namespace loaded_columns
