/*
 * Checks the two World queries that look at freshly generated terrain without touching loaded
 * columns: GeneratedColumnSlice, which returns a vertical run of blocks, and
 * GeneratedColumnFingerprint, which hashes the top block of each cell in a column. ProbeWorld
 * installs a ProbeSource as the world's generator; a query makes the world call GenerateColumn,
 * which fills the sections from a test function and records which slots were requested and in what
 * state. The tests then compare the query's result with the same function and the recorded calls
 * with the slots expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "world/world.h"
#include "world_fixture.h"

namespace {

using world_testing::BlockFill;

// Fold has to use the same multiplier as GeneratedColumnFingerprint, or none of the expected
// hashes match.
constexpr std::uint64_t kPrime = 0x100000001B3ull;
// An ordinary starting value for the hash. The fingerprint takes it as an argument, so one
// column's result can be fed into the next.
constexpr std::uint64_t kStart = 0xCBF29CE484222325ull;

// Generates from a fill function and records what it was handed each time.
class ProbeSource : public ColumnSource {
public:
    // Called with world coordinates, not section-local ones, so tests can describe terrain across
    // columns.
    BlockFill fill;
    struct Call {
        std::int32_t cx;
        std::int32_t cz;
        std::uint32_t mask;  // slots given a section
        bool freshSections;  // each with its header set, dirty, count 0 and all air
    };
    std::vector<Call> calls;

    // A null entry marks a slot the caller does not want generated, and its absence from the mask
    // is what the tests check.
    void GenerateColumn(std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        Call call{cx, cz, 0, true};
        for (int s = 0; s < kColumnSlotCount; ++s) {
            ChunkSection* section = sections[s];
            if (section == nullptr) continue;
            call.mask |= 1u << s;
            // This has to run before the fill loop below, which overwrites the blocks being
            // inspected.
            const bool allAir = std::all_of(section->blocks.begin(), section->blocks.end(),
                                            [](BlockId b) { return b == blocks::kAir; });
            // One bad section makes the flag false for the whole call. The expected sy counts from
            // the slot that starts at y 0: slot 14 gives 0 and slot 13 gives -1.
            call.freshSections = call.freshSections && section->cx == cx && section->cz == cz &&
                                 section->sy == s - kSlotOfYZero && section->dirty == 1 && section->nonAirCount == 0 &&
                                 allAir;
            for (int lz = 0; lz < 32; ++lz)
                for (int ly = 0; ly < 32; ++ly)
                    for (int lx = 0; lx < 32; ++lx)
                        section->Set(lx, ly, lz, fill(32 * cx + lx, SlotBottomY(s) + ly, 32 * cz + lz));
        }
        calls.push_back(call);
    }
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
};

// The world owns the generator, and source is a plain pointer to it for reading the recorded
// calls. It stays valid until the generator is replaced or the world is destroyed.
struct ProbeWorld {
    ProbeSource* source = nullptr;
    World world;

    explicit ProbeWorld(BlockFill fill)
    {
        auto owned = std::make_unique<ProbeSource>();
        owned->fill = std::move(fill);
        // The pointer must be taken before the move, which leaves owned empty.
        source = owned.get();
        world.generator = std::move(owned);
    }
};

// A different non-air id for every y, varying with x and z.
BlockId Banded(std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Adding 448 keeps the sum from going negative at the world's bottom, and the result lies in
    // 1..250. As 7 and 250 share no factor, two heights less than 250 apart get different ids, so
    // a slice shifted by a few blocks is caught. At local (31, 31) and y 64: 3584 + 93 + 155 =
    // 3832, remainder 82, id 83.
    return static_cast<BlockId>(((y + 448) * 7 + LocalOf(x) * 3 + LocalOf(z) * 5) % 250 + 1);
}

// Both ends are included: SlotRange(4, 7) is 0xF0.
std::uint32_t SlotRange(int from, int to)
{
    std::uint32_t mask = 0;
    for (int s = from; s <= to; ++s) mask |= 1u << s;
    return mask;
}

std::uint64_t Fold(std::uint64_t hash, std::int32_t top, BlockId id)
{
    // The cast to 32 bits keeps a negative height from being sign-extended into the upper half of
    // the hash.
    hash = (hash ^ static_cast<std::uint32_t>(top)) * kPrime;
    return (hash ^ id) * kPrime;
}

TEST(TerrainProbe, SliceGeneratesOnlyTheSlotsItNeeds)
{
    // Negative coordinates must round down, not toward zero: -33 is -2 * 32 + 31.
    constexpr std::int32_t kX = -1;   // column -1, local 31
    constexpr std::int32_t kZ = -33;  // column -2, local 31
    struct Case {
        std::int32_t from;
        std::int32_t to;
        std::size_t bytes;
        std::uint32_t slots;  // 0: nothing generated
    };
    // Slot s starts at y = 32s - 448, so -300 falls in slot 4 and -200 in slot 7. A range that
    // touches y 0 or above needs all of 14 to 23, even for the single block at 64. Ranges that
    // leave -448..319 or run backwards give an empty result and no generator call.
    const Case cases[] = {
        {64, 64, 1, SlotRange(14, 23)},
        {319, 319, 1, SlotRange(14, 23)},
        {-448, 319, 768, SlotRange(0, 23)},
        {-300, -200, 101, SlotRange(4, 7)},       // wholly below y 0
        {-1, -1, 1, SlotRange(13, 13)},
        {-40, 5, 46, SlotRange(12, 23)},          // reaching y 0 takes every slot from 14 up
        {0, 320, 0, 0},
        {-449, 0, 0, 0},
        {10, 9, 0, 0},
    };
    for (const Case& c : cases) {
        ProbeWorld probe(Banded);
        // Starts with five stale blocks, so the query must replace the contents, and for a
        // rejected range empty them.
        std::vector<BlockId> out(5, blocks::kStone);
        probe.world.GeneratedColumnSlice(kX, kZ, c.from, c.to, out);
        ASSERT_EQ(out.size(), c.bytes) << c.from << ".." << c.to;
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], Banded(kX, c.from + static_cast<std::int32_t>(i), kZ)) << c.from << " + " << i;
        if (c.slots == 0) {
            EXPECT_TRUE(probe.source->calls.empty()) << c.from << ".." << c.to;
            continue;
        }
        ASSERT_EQ(probe.source->calls.size(), 1u);
        const ProbeSource::Call& call = probe.source->calls[0];
        EXPECT_EQ(call.cx, -1);
        EXPECT_EQ(call.cz, -2);
        EXPECT_EQ(call.mask, c.slots) << c.from << ".." << c.to;
        EXPECT_TRUE(call.freshSections);
    }
}

TEST(TerrainProbe, LoadedAndEditedBlocksNeverShow)
{
    ProbeWorld probe([](std::int32_t, std::int32_t y, std::int32_t) { return y < 40 ? blocks::kStone : blocks::kAir; });
    World& world = probe.world;
    // Planks up to y 79 differ from the generated stone up to 39, so reading the loaded column by
    // mistake would show.
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
        return y < 80 ? blocks::kPlanks : blocks::kAir;
    });
    world.SetBlock(5, 100, 5, blocks::kDirt);  // a player edit above the generated ground
    world.SetBlock(5, 20, 5, blocks::kAir);
    BlockId edited = 0;
    // Makes sure the edit was really recorded; otherwise the comparison below would prove nothing
    // about edits.
    ASSERT_TRUE(world.FindEditedBlock(5, 100, 5, edited));

    std::vector<BlockId> slice;
    world.GeneratedColumnSlice(5, 5, 0, 127, slice);
    ASSERT_EQ(slice.size(), 128u);
    for (std::int32_t y = 0; y < 128; ++y) EXPECT_EQ(slice[y], y < 40 ? blocks::kStone : blocks::kAir) << y;

    // A second world with the same generator but no loaded column or edits supplies the
    // fingerprint to match.
    ProbeWorld untouched([](std::int32_t, std::int32_t y, std::int32_t) { return y < 40 ? blocks::kStone : blocks::kAir; });
    EXPECT_EQ(world.GeneratedColumnFingerprint(0, 0, kStart), untouched.world.GeneratedColumnFingerprint(0, 0, kStart));

    // The loaded column is left as it was.
    EXPECT_EQ(world.GetBlock(5, 100, 5), blocks::kDirt);
    EXPECT_EQ(world.GetBlock(5, 20, 5), blocks::kAir);
    EXPECT_EQ(world.GetBlock(6, 79, 6), blocks::kPlanks);
}

TEST(TerrainProbe, FingerprintFoldsTheTopBlockOfEachCellRowByRow)
{
    // Ground at y 50 everywhere, a pillar top at local (3, 0) and a block at the ceiling at local (0, 1).
    constexpr std::int32_t kCx = 2;
    constexpr std::int32_t kCz = -3;
    ProbeWorld probe([](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        const std::int32_t lx = LocalOf(x);
        const std::int32_t lz = LocalOf(z);
        // Air lies between this block and the ground at 50, so the search must run from the top
        // down and stop at the first block it meets.
        if (lx == 3 && lz == 0 && y == 100) return 7;
        if (lx == 0 && lz == 1 && y == 319) return 9;
        return y <= 50 ? blocks::kStone : blocks::kAir;
    });
    std::uint64_t expected = kStart;
    // z is the outer loop and x the inner one. Each fold depends on the hash so far, so swapping
    // the loops would change the result.
    for (int lz = 0; lz < 32; ++lz) {
        for (int lx = 0; lx < 32; ++lx) {
            if (lx == 3 && lz == 0) expected = Fold(expected, 100, 7);
            else if (lx == 0 && lz == 1) expected = Fold(expected, 319, 9);
            else expected = Fold(expected, 50, blocks::kStone);
        }
    }
    EXPECT_EQ(probe.world.GeneratedColumnFingerprint(kCx, kCz, kStart), expected);
    ASSERT_EQ(probe.source->calls.size(), 1u);
    EXPECT_EQ(probe.source->calls[0].mask, SlotRange(14, 23)) << "only y 0 to 319";
    EXPECT_EQ(probe.source->calls[0].cx, kCx);
    EXPECT_EQ(probe.source->calls[0].cz, kCz);
}

TEST(TerrainProbe, FingerprintOfAnEmptySurfaceFoldsTheBottomOfTheWorld)
{
    // Blocks below y 0 are not part of the surface.
    ProbeWorld probe([](std::int32_t, std::int32_t y, std::int32_t) { return y < 0 ? blocks::kStone : blocks::kAir; });
    std::uint64_t expected = 12345;
    // Each of the 32 * 32 cells has no block from y 0 up, so it folds the world's bottom height
    // with id 0.
    for (int i = 0; i < 1024; ++i) expected = Fold(expected, -448, 0);
    EXPECT_EQ(probe.world.GeneratedColumnFingerprint(0, 0, 12345), expected);
    EXPECT_EQ(static_cast<std::uint32_t>(-448), 0xFFFFFE40u);
}

TEST(TerrainProbe, FingerprintDependsOnTheOrderOfColumns)
{
    // Column (0, 0) is filled up to y 60 and column (1, 0) up to 71, so the two contribute
    // different values.
    ProbeWorld probe([](std::int32_t x, std::int32_t y, std::int32_t z) {
        return y <= (ColumnOf(x) * 11 + ColumnOf(z) * 3 + 60) ? blocks::kStone : blocks::kAir;
    });
    World& world = probe.world;
    const std::uint64_t ab = world.GeneratedColumnFingerprint(1, 0, world.GeneratedColumnFingerprint(0, 0, kStart));
    const std::uint64_t ba = world.GeneratedColumnFingerprint(0, 0, world.GeneratedColumnFingerprint(1, 0, kStart));
    // Repeating the first chain shows that the fingerprint depends only on its inputs, not on the
    // queries made in between.
    const std::uint64_t again = world.GeneratedColumnFingerprint(1, 0, world.GeneratedColumnFingerprint(0, 0, kStart));
    EXPECT_NE(ab, ba);
    EXPECT_EQ(ab, again);
}

}  // namespace
