#include "world/block_light.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(BlockLight, BuiltInTableHoldsExactlyTheNineEmitters)
{
    struct Emitter {
        BlockId block;
        std::uint32_t word;
    };
    const Emitter expected[] = {
        {blocks::kCrystal, 0xFFDC7806u},      {blocks::kCampfire, 0x4696FF0Eu},
        {blocks::kLantern, 0x78C8FF0Fu},      {blocks::kSeaLantern, 0xFFE6960Fu},
        {blocks::kFlare, 0x3C50FF0Eu},        {blocks::kMagmaBrick, 0x2878FF08u},
        {blocks::kAstralQuartz, 0xFFBED206u}, {blocks::kAdamantineSlab, 0xFFDC7805u},
        {blocks::kFire, 0x328CFF0Eu},
    };
    BlockLightTable table;
    DefaultLightEmitters(table);
    int lit = 0;
    for (std::size_t id = 0; id < kBlockLightEntries; ++id) {
        lit += LightLevelOf(table.entries[id]) != 0;
    }
    EXPECT_EQ(lit, 9);
    for (const Emitter& e : expected) {
        EXPECT_EQ(table.entries[e.block], e.word) << int(e.block);
    }
    EXPECT_EQ(table.entries[blocks::kStone], kNoLightWord);
    EXPECT_EQ(table.entries[blocks::kAir], kNoLightWord);
    EXPECT_EQ(kNoLightWord, MakeLightWord(0, 255, 190, 120));
}

// A box drawn in rows of z, each row a run of x, one layer per string group.
struct Box {
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;
    std::int32_t sizeZ = 0;
    std::vector<BlockId> blocks;
    std::size_t Index(int x, int y, int z) const { return x + sizeX * (z + sizeZ * y); }
};

Box FlatBox(const std::vector<std::string>& rows)
{
    Box box;
    box.sizeX = static_cast<std::int32_t>(rows[0].size());
    box.sizeY = 1;
    box.sizeZ = static_cast<std::int32_t>(rows.size());
    for (const std::string& row : rows) {
        for (char c : row) {
            box.blocks.push_back(c == '#' ? blocks::kStone : c == 'L' ? blocks::kLantern
                                 : c == 'M'                           ? blocks::kMagmaBrick
                                                                      : blocks::kAir);
        }
    }
    return box;
}

TEST(BlockLight, LanternInOpenAirLosesOneLevelPerStep)
{
    Box box;
    box.sizeX = box.sizeY = box.sizeZ = 33;
    box.blocks.assign(33 * 33 * 33, blocks::kAir);
    const int c = 16;
    box.blocks[box.Index(c, c, c)] = blocks::kLantern;
    BlockLightTable table;
    DefaultLightEmitters(table);
    std::vector<std::uint8_t> levels(box.blocks.size());
    LightBuckets buckets;
    PropagateBlockLight(box.blocks, box.sizeX, box.sizeY, box.sizeZ, table, levels, buckets);

    // Own cell 15, neighbours 14, 14 steps away 1, 15 steps away 0: every cell by its step count.
    for (int y = 0; y < 33; ++y) {
        for (int z = 0; z < 33; ++z) {
            for (int x = 0; x < 33; ++x) {
                const int steps = std::abs(x - c) + std::abs(y - c) + std::abs(z - c);
                ASSERT_EQ(levels[box.Index(x, y, z)], steps < 15 ? 15 - steps : 0) << x << " " << y << " " << z;
            }
        }
    }
    EXPECT_EQ(levels[box.Index(c + 14, c, c)], 1);
    EXPECT_EQ(levels[box.Index(c + 8, c + 7, c)], 0);
}

TEST(BlockLight, WallsBlockLightThatFlowsAroundThem)
{
    const Box box = FlatBox({
        "....#.......",
        "..L.#......M",
        "....#.......",
        "............",
    });
    BlockLightTable table;
    DefaultLightEmitters(table);
    std::vector<std::uint8_t> levels(box.blocks.size());
    LightBuckets buckets;
    PropagateBlockLight(box.blocks, box.sizeX, box.sizeY, box.sizeZ, table, levels, buckets);

    struct Cell {
        int x;
        int z;
        int level;
    };
    const Cell cells[] = {
        {2, 1, 15}, {3, 1, 14}, {4, 1, 0},  // the wall stays dark
        {4, 3, 11},                         // four steps around the wall's end
        {5, 1, 8},                          // seven steps around, not three through
        {11, 1, 8},                         // an opaque emitter still lights itself...
        {10, 1, 7}, {11, 0, 7},             // ...and its open neighbours
        {9, 1, 6},                          // brighter than the lantern's 4 there
    };
    for (const Cell& cell : cells) {
        EXPECT_EQ(levels[box.Index(cell.x, 0, cell.z)], cell.level) << cell.x << " " << cell.z;
    }
}

TEST(BlockLight, StaleBuffersAndTooSmallBuffersAreSafe)
{
    const Box box = FlatBox({"L...", "...."});
    BlockLightTable table;
    DefaultLightEmitters(table);
    LightBuckets buckets;
    for (auto& bucket : buckets) {
        bucket.assign(3, 0xFFFFFFF0u);  // indices far outside the box, left from another call
    }
    std::vector<std::uint8_t> levels(box.blocks.size(), 9);
    PropagateBlockLight(box.blocks, box.sizeX, box.sizeY, box.sizeZ, table, levels, buckets);
    const std::vector<std::uint8_t> expected = {15, 14, 13, 12, 14, 13, 12, 11};
    EXPECT_EQ(levels, expected);

    // A box larger than its buffers lights nothing rather than reading past them.
    std::vector<std::uint8_t> small(box.blocks.size(), 9);
    PropagateBlockLight(box.blocks, box.sizeX, 5, box.sizeZ, table, small, buckets);
    EXPECT_EQ(small, std::vector<std::uint8_t>(box.blocks.size(), 0));
}

TEST(SkyLight, OpenSkyFallsByTwoUnderAnOverhang)
{
    // A stone roof over x 5..30 at layer 20, across every z, in a box whose bottom is at y 64.
    constexpr std::int32_t kLowestY = 64;
    constexpr int kRoofLayer = 20;
    constexpr int kRoofFirstX = 5;
    constexpr int kRoofLastX = 30;
    std::vector<BlockId> cells(kSkyBoxCells, blocks::kAir);
    std::vector<std::int16_t> heights(kSkyBoxColumns, static_cast<std::int16_t>(kLowestY));
    auto index = [](int x, int y, int z) { return x + kSkyBoxEdge * (z + kSkyBoxEdge * y); };
    for (int z = 0; z < kSkyBoxEdge; ++z) {
        for (int x = kRoofFirstX; x <= kRoofLastX; ++x) {
            cells[index(x, kRoofLayer, z)] = blocks::kStone;
            heights[x + kSkyBoxEdge * z] = static_cast<std::int16_t>(kLowestY + kRoofLayer + 1);
        }
    }
    std::vector<std::uint8_t> levels(kSkyBoxCells, 7);
    std::vector<std::uint32_t> queue = {0xFFFFFFF0u};  // left over from another call
    PropagateSkyLight(std::span<const BlockId, kSkyBoxCells>(cells.data(), kSkyBoxCells),
                      std::span<const std::int16_t, kSkyBoxColumns>(heights.data(), kSkyBoxColumns), kLowestY,
                      std::span<std::uint8_t, kSkyBoxCells>(levels.data(), kSkyBoxCells), queue);

    for (int y = 0; y < kSkyBoxEdge; ++y) {
        for (int z = 0; z < kSkyBoxEdge; ++z) {
            for (int x = 0; x < kSkyBoxEdge; ++x) {
                int expected = 15;
                if (x >= kRoofFirstX && x <= kRoofLastX && y <= kRoofLayer) {
                    // Under the roof light only comes in from the open columns on either side.
                    const int steps = std::min(x - (kRoofFirstX - 1), (kRoofLastX + 1) - x);
                    expected = y == kRoofLayer ? 0 : std::max(0, 15 - 2 * steps);
                }
                ASSERT_EQ(levels[index(x, y, z)], expected) << x << " " << y << " " << z;
            }
        }
    }
    // The first cell under the roof beside the sky, and the next one in.
    EXPECT_EQ(levels[index(kRoofFirstX, kRoofLayer - 1, 3)], 13);
    EXPECT_EQ(levels[index(kRoofFirstX + 1, kRoofLayer - 1, 3)], 11);
}

TEST(SkyLight, ACellOpenOnlyToOneSkyCellIsLitFromIt)
{
    // A pocket of air at (20, 20, 20) under a column of sky too high to be open, walled in by
    // stone on every side but one, where an open sky cell lies; everything else is open sky.
    constexpr std::int32_t kLowestY = 0;
    constexpr int kAt = 20;
    struct Side {
        const char* name;
        int dx, dy, dz;
    };
    const Side sides[] = {{"-x", -1, 0, 0}, {"+x", 1, 0, 0}, {"-z", 0, 0, -1}, {"+z", 0, 0, 1}, {"above", 0, 1, 0}};
    auto index = [](int x, int y, int z) { return x + kSkyBoxEdge * (z + kSkyBoxEdge * y); };
    for (const Side& open : sides) {
        SCOPED_TRACE(open.name);
        std::vector<BlockId> cells(kSkyBoxCells, blocks::kAir);
        std::vector<std::int16_t> heights(kSkyBoxColumns, static_cast<std::int16_t>(kLowestY));
        // Above the pocket its own column is open from the layer over it; otherwise never.
        heights[kAt + kSkyBoxEdge * kAt] = static_cast<std::int16_t>(open.dy > 0 ? kAt + 1 : kSkyBoxEdge + 1);
        for (const Side& wall : sides) {
            if (&wall != &open) cells[index(kAt + wall.dx, kAt + wall.dy, kAt + wall.dz)] = blocks::kStone;
        }
        cells[index(kAt, kAt - 1, kAt)] = blocks::kStone;
        std::vector<std::uint8_t> levels(kSkyBoxCells);
        std::vector<std::uint32_t> queue;
        PropagateSkyLight(std::span<const BlockId, kSkyBoxCells>(cells.data(), kSkyBoxCells),
                          std::span<const std::int16_t, kSkyBoxColumns>(heights.data(), kSkyBoxColumns), kLowestY,
                          std::span<std::uint8_t, kSkyBoxCells>(levels.data(), kSkyBoxCells), queue);
        ASSERT_EQ(levels[index(kAt + open.dx, kAt + open.dy, kAt + open.dz)], 15) << "the open side is sky";
        EXPECT_EQ(levels[index(kAt, kAt, kAt)], 13);
    }
}

TEST(SkyLight, ColumnHeightsCountInWorldY)
{
    // Every column's height is 10 layers above the box's bottom at y -30: the lower layers
    // are not open sky and only receive light from above, two levels less per step.
    constexpr std::int32_t kLowestY = -30;
    std::vector<BlockId> cells(kSkyBoxCells, blocks::kAir);
    std::vector<std::int16_t> heights(kSkyBoxColumns, static_cast<std::int16_t>(kLowestY + 10));
    std::vector<std::uint8_t> levels(kSkyBoxCells);
    std::vector<std::uint32_t> queue;
    PropagateSkyLight(std::span<const BlockId, kSkyBoxCells>(cells.data(), kSkyBoxCells),
                      std::span<const std::int16_t, kSkyBoxColumns>(heights.data(), kSkyBoxColumns), kLowestY,
                      std::span<std::uint8_t, kSkyBoxCells>(levels.data(), kSkyBoxCells), queue);
    const int expectedByLayer[] = {0, 0, 0, 1, 3, 5, 7, 9, 11, 13, 15, 15};
    for (int y = 0; y < 12; ++y) {
        EXPECT_EQ(levels[7 + kSkyBoxEdge * (7 + kSkyBoxEdge * y)], expectedByLayer[y]) << y;
    }
}

}  // namespace
