/*
 * Checks that a world can report the terrain its generator would make at a place, whatever is
 * loaded or edited there. The reference is a column generated directly into its own sections, and
 * the world under test gets a generator built from the same parameters. Slices are compared block
 * by block, and the fingerprint against a hash recomputed here from the direct column. The last
 * test then loads and edits that column and expects the same answers as before.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

// The expected hash is built here by hand, so this multiplier has to be the one the world's
// fingerprint uses. The start value is passed to the world as an argument.
constexpr std::uint64_t kPrime = 0x100000001B3ull;
constexpr std::uint64_t kStart = 0xCBF29CE484222325ull;

GenerationParams Params(std::int32_t seed, std::uint8_t classic)
{
    GenerationParams params;
    params.seed = seed;
    params.spawnX = 16;
    params.spawnZ = 16;
    params.cradleDistance = 600.0f;
    params.classicSurface = classic;
    return params;
}

// A whole column generated directly, as a chunk worker makes it.
struct DirectColumn {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> sections;

    // Every slot gets a section before generation, and the slot index less kSlotOfYZero is the
    // section's vertical coordinate, negative below y 0. The pointer array only lends the sections
    // to the source; the unique_ptrs keep them alive for later reads.
    DirectColumn(const GenerationParams& params, std::int32_t cx, std::int32_t cz)
    {
        std::array<ChunkSection*, kColumnSlotCount> pointers{};
        for (int s = 0; s < kColumnSlotCount; ++s) {
            sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
            pointers[s] = sections[s].get();
        }
        WorldColumnSource source(params);
        source.GenerateColumn(cx, cz, pointers);
    }
    // LocalOf keeps only the position within a section, so x and z are not checked against this
    // column; the caller must pass positions that belong to it.
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return sections[SlotOfY(y)]->blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))];
    }
};

// A world that owns only the generator: nothing is loaded around the probed places.
std::unique_ptr<World> ProbeWorld(const GenerationParams& params)
{
    auto world = std::make_unique<World>();
    world->generator = std::make_unique<WorldColumnSource>(params);
    world->seed = params.seed;
    return world;
}

TEST(GeneratedTerrainProbe, SliceAndFingerprintMatchAColumnGeneratedDirectly)
{
    struct Case {
        std::int32_t seed;
        std::uint8_t classic;
        std::int32_t x;
        std::int32_t z;
    };
    // The negative places test the rounding: z -70 belongs to column -3 at local 26, and -1 to
    // column -1 at local 31.
    const Case cases[] = {{20240611, 0, 37, -70}, {20240611, 1, 37, -70}, {-5, 0, -1, -1}, {77, 1, 2000, 515}};
    for (const Case& c : cases) {
        const GenerationParams params = Params(c.seed, c.classic);
        const std::int32_t cx = ColumnOf(c.x);
        const std::int32_t cz = ColumnOf(c.z);
        const DirectColumn direct(params, cx, cz);
        auto world = ProbeWorld(params);
        // These two checks make sure that the comparison meets both solid blocks and air; a column
        // of air alone would prove little.
        ASSERT_NE(direct.At(c.x, 0, c.z), blocks::kAir) << "the column has ground";
        ASSERT_EQ(direct.At(c.x, kMaxBlockY, c.z), blocks::kAir) << "and sky";

        struct Range {
            std::int32_t from;
            std::int32_t to;
        };
        // The whole height, a part wholly below y 0, one crossing y 0, one above.
        for (const Range r : {Range{-448, 319}, Range{-300, -10}, Range{-20, 90}, Range{40, 200}}) {
            std::vector<BlockId> slice;
            world->GeneratedColumnSlice(c.x, c.z, r.from, r.to, slice);
            ASSERT_EQ(slice.size(), static_cast<std::size_t>(r.to - r.from + 1));
            for (std::int32_t y = r.from; y <= r.to; ++y)
                ASSERT_EQ(slice[y - r.from], direct.At(c.x, y, c.z))
                    << "seed " << c.seed << " at " << c.x << ", " << y << ", " << c.z << " in " << r.from << ".."
                    << r.to;
        }

        std::uint64_t expected = kStart;
        for (int lz = 0; lz < 32; ++lz) {
            for (int lx = 0; lx < 32; ++lx) {
                // The search stops at y 0, so a place with nothing there or above enters the hash
                // as kMinBlockY and air, whatever lies deeper.
                std::int32_t top = kMinBlockY;
                BlockId id = blocks::kAir;
                for (std::int32_t y = kMaxBlockY; y >= 0; --y) {
                    const BlockId b = direct.At(32 * cx + lx, y, 32 * cz + lz);
                    if (b != blocks::kAir) {
                        top = y;
                        id = b;
                        break;
                    }
                }
                // The height goes in before the block id, with z as the outer loop, and the order
                // changes the result. The cast to 32 bits keeps a negative height from being
                // sign-extended to 64.
                expected = ((expected ^ static_cast<std::uint32_t>(top)) * kPrime ^ id) * kPrime;
            }
        }
        EXPECT_EQ(world->GeneratedColumnFingerprint(cx, cz, kStart), expected) << "seed " << c.seed;
    }
}

TEST(GeneratedTerrainProbe, LoadedAndEditedBlocksOfARealWorldNeverShow)
{
    const GenerationParams params = Params(4242, 0);
    const DirectColumn direct(params, 0, 0);
    auto world = ProbeWorld(params);
    const std::uint64_t before = world->GeneratedColumnFingerprint(0, 0, kStart);

    // Load the column as generated, then dig through it and build on top of it.
    ChunkColumn& column = world->blocks.columns[ColumnKey(0, 0)];
    for (int s = 0; s < kColumnSlotCount; ++s) {
        column.slots[s].ready = 1;
        // The section is copied, so the edits below change only the world and leave the direct
        // column as the reference.
        column.slots[s].section = std::make_unique<ChunkSection>(*direct.sections[s]);
    }
    ComputeColumnHeights(column);
    // Steps of 7 from -100 end at 299. Heights up to 145 are dug out and those from 152 on become
    // planks, so both the slice and the topmost block would differ if edits showed through.
    for (std::int32_t y = -100; y <= 300; y += 7) world->SetBlock(9, y, 9, y > 150 ? blocks::kPlanks : blocks::kAir);

    std::vector<BlockId> slice;
    world->GeneratedColumnSlice(9, 9, -448, 319, slice);
    ASSERT_EQ(slice.size(), 768u);
    for (std::int32_t y = -448; y <= 319; ++y) ASSERT_EQ(slice[y + 448], direct.At(9, y, 9)) << y;
    EXPECT_EQ(world->GeneratedColumnFingerprint(0, 0, kStart), before);
    // Without this the test would also pass if SetBlock had done nothing.
    EXPECT_EQ(world->GetBlock(9, 299, 9), blocks::kPlanks) << "the loaded column keeps its edits";
}

}  // namespace
