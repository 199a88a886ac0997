// A whole chunk column for the shape carvers' tests: every slot present, filled with one
// block, with the surface heights the carver reads, and the local frame's inverse for points.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_query_records.h"
#include "content/world_gen_settings.h"

struct ShapeTestColumn {
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};

    ShapeTestColumn(std::int32_t columnX, std::int32_t columnZ, BlockId fill, std::int32_t surface)
        : cx(columnX), cz(columnZ)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            auto section = std::make_unique<ChunkSection>(cx, s - 14, cz);
            section->blocks.fill(fill);
            section->nonAirCount = fill != blocks::kAir ? kSectionBlockCount : 0;
            sections[static_cast<std::size_t>(s)] = section.get();
            owned[static_cast<std::size_t>(s)] = std::move(section);
        }
        heights.fill(surface);
    }
    // The column holding world cell (x, z).
    static std::array<std::int32_t, 2> ChunkOf(const ColumnCell& cell) { return {cell.x >> 5, cell.z >> 5}; }
    // The column holding `cell` as a carver finds it on flat ground: `fill` up to world height
    // `ground`, air above.
    static std::unique_ptr<ShapeTestColumn> OverGround(const ColumnCell& cell, BlockId fill, std::int32_t ground)
    {
        const auto chunk = ChunkOf(cell);
        auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], fill, ground);
        column->ClearAbove(ground);
        return column;
    }
    // Every cell of height y set to `id`.
    void FillLayer(std::int32_t y, BlockId id)
    {
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x)
                SetCarvedBlock(sections, x, y, z, id);
    }
    // Air in every cell above height `ground`.
    void ClearAbove(std::int32_t ground)
    {
        for (std::int32_t y = ground + 1; y < kCarveTopY; ++y)
            FillLayer(y, blocks::kAir);
    }

    BlockId At(const ColumnCell& cell, std::int32_t y) const
    {
        const std::int32_t x = cell.x - 32 * cx;
        const std::int32_t z = cell.z - 32 * cz;
        return owned[static_cast<std::size_t>((y >> 5) + 14)]->blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
    }
    void Set(const ColumnCell& cell, std::int32_t y, BlockId id)
    {
        SetCarvedBlock(sections, cell.x - 32 * cx, y, cell.z - 32 * cz, id);
    }
};

// A flat world at height 70, for shapes whose plan follows the ground's lowest point.
inline const WorldGenSettings& FlatWorldSettings()
{
    static const WorldGenSettings settings = [] {
        WorldGenSettings s;
        s.shape = kWorldShapeFlat;
        s.flatHeight = 70;
        return s;
    }();
    return settings;
}

// The world point (x, z) whose local coordinates are (u, v): WorldToLocal's inverse.
inline std::array<float, 2> LocalPointToWorld(const ColossalPlan& frame, float u, float v)
{
    const float ox = static_cast<float>(frame.originX);
    const float oz = static_cast<float>(frame.originZ);
    switch (frame.facing & 3) {
    case 0: return {ox + u, oz + v};
    case 1: return {ox - v, oz + u};
    case 2: return {ox - u, oz - v};
    default: return {ox + v, oz - u};
    }
}

// The four section slot pairs a shape gives, against the first and last slots wanted.
inline void ExpectSectionSlots(const ColossalSectionSlotPairs& slots, const std::int32_t (&want)[4][2])
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, want[i][0]) << "section " << i;
        EXPECT_EQ(slots.pairs[i].last, want[i][1]) << "section " << i;
    }
}
