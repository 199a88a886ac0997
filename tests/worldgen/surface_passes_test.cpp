#include "worldgen/surface_passes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "column_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/feature_builders.h"
#include "worldgen/structure_cells.h"

namespace {

constexpr int kEdge = 32;

// A trunk stands on a block column: tree wood from the ground up at least four cells
// (bush stems are at most two high, roots one).
bool TrunkAt(const TestColumn& column, int x, int z, std::int32_t ground)
{
    for (std::int32_t y = ground + 1; y <= ground + 4; ++y) {
        if (!IsTreeLogBlock(column.At(x, y, z))) return false;
    }
    return true;
}

// Trunks standing within `radius` blocks of (cx, cz), over the columns covering that disc.
int TrunksAround(WorldGenerator& generator, std::int32_t wellX, std::int32_t wellZ, std::int32_t radius)
{
    int trunks = 0;
    for (std::int32_t cz = FloorDiv(wellZ - radius, kEdge); cz <= FloorDiv(wellZ + radius, kEdge); ++cz) {
        for (std::int32_t cx = FloorDiv(wellX - radius, kEdge); cx <= FloorDiv(wellX + radius, kEdge); ++cx) {
            TestColumn column(cx, cz);
            generator.GenerateColumn(cx, cz, column.slots);
            for (int z = 0; z < kEdge; ++z) {
                for (int x = 0; x < kEdge; ++x) {
                    const std::int32_t wx = cx * kEdge + x;
                    const std::int32_t wz = cz * kEdge + z;
                    const std::int64_t dx = wx - wellX;
                    const std::int64_t dz = wz - wellZ;
                    if (dx * dx + dz * dz >= static_cast<std::int64_t>(radius) * radius) continue;
                    trunks += TrunkAt(column, x, z, generator.SampleColumn(wx, wz).height) ? 1 : 0;
                }
            }
        }
    }
    return trunks;
}

// Villages of at least four buildings keep the trees 44 blocks off their well; the same
// ground without villages has trees there.
TEST(SurfacePasses, NoTrunkNearAVillageWell)
{
    PlannerWorld world(2718, VillageCatalogue());
    world.settings.cities = false;
    PlannerWorld bare(2718, VillageCatalogue());
    bare.settings.cities = false;
    bare.settings.villages = false;
    int checked = 0;
    int wooded = 0;
    for (std::int32_t cellZ = -4; cellZ <= 4 && wooded == 0; ++cellZ) {
        for (std::int32_t cellX = -4; cellX <= 4 && wooded == 0; ++cellX) {
            PlacementList list;
            StructuresOfCell(world.generator, cellX, cellZ, list);
            if (list.size() < 4 || list.front().definition->id != "well") continue;
            const StructurePlacement& well = list.front();
            const std::int32_t wellX = well.x0 + well.width / 2;
            const std::int32_t wellZ = well.z0 + well.depth / 2;
            // Wide trunks stand one block past their site: look within 42 blocks.
            EXPECT_EQ(TrunksAround(world.generator, wellX, wellZ, 42), 0) << wellX << ", " << wellZ;
            ++checked;
            wooded += TrunksAround(bare.generator, wellX, wellZ, 42) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(wooded, 0);
}

TEST(SurfacePasses, KelpNeverAbove62)
{
    WorldGenSettings settings;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    int kelp = 0;
    int seaGrass = 0;
    for (std::int32_t cx = -152; cx <= -136 && kelp == 0; cx += 2) {
        TestColumn column(cx, -150);
        generator.GenerateColumn(cx, -150, column.slots);
        for (std::int32_t y = 0; y < 320; ++y) {
            for (int z = 0; z < kEdge; ++z) {
                for (int x = 0; x < kEdge; ++x) {
                    const BlockId id = column.At(x, y, z);
                    if (id == blocks::kKelp) {
                        ++kelp;
                        EXPECT_LE(y, 62);
                        // Kelp grows in water from the floor up.
                        const BlockId below = column.At(x, y - 1, z);
                        EXPECT_TRUE(below == blocks::kKelp || (below != blocks::kWater && below != blocks::kAir));
                    }
                    seaGrass += id == blocks::kSeaGrass;
                }
            }
        }
    }
    EXPECT_GT(kelp, 0);
    EXPECT_GT(seaGrass, 0);
}

// Plants stand on ground, never float, and only small plants lie on the top cell.
TEST(SurfacePasses, PlantsStandOnTheirGround)
{
    WorldGenSettings settings;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    TestColumn column(0, 0);
    generator.GenerateColumn(0, 0, column.slots);
    int plants = 0;
    for (int z = 0; z < kEdge; ++z) {
        for (int x = 0; x < kEdge; ++x) {
            const std::int32_t h = generator.SampleColumn(x, z).height;
            for (std::int32_t y = h + 1; y < h + 40; ++y) {
                const BlockId id = column.At(x, y, z);
                if (!IsBlockInGroupA(id) || id == blocks::kKelp || id == blocks::kSeaGrass) continue;
                ++plants;
                EXPECT_EQ(y, h + 1) << x << " " << y << " " << z;  // on the surface, not on leaves
            }
        }
    }
    EXPECT_GT(plants, 100);
}

struct ColumnRequest {
    std::int32_t cx;
    std::int32_t cz;
};

std::vector<std::uint64_t> Fingerprints(const std::vector<ColumnRequest>& order, bool& tintReset)
{
    WorldGenSettings settings;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    std::vector<std::uint64_t> prints;
    tintReset = true;
    for (const ColumnRequest& r : order) {
        TestColumn column(r.cx, r.cz);
        generator.GenerateColumn(r.cx, r.cz, column.slots);
        prints.push_back(column.Fingerprint());
        tintReset = tintReset && threadGeneration.leafSubstitute == blocks::kLeaves &&
                    threadGeneration.birchLeafSubstitute == blocks::kBirchLeaves;
    }
    return prints;
}

// The autumn grove at the spawn switches leaf colours tree by tree; no switch outlives
// its tree, so fresh generators on two threads and in either order agree.
TEST(SurfacePasses, SameTreesOnAnyThreadInAnyOrder)
{
    const std::vector<ColumnRequest> forward = {{0, 0}, {1, 0}, {-40, 25}, {0, 1}};
    std::vector<ColumnRequest> backward(forward.rbegin(), forward.rend());
    bool resetHere = false;
    const std::vector<std::uint64_t> here = Fingerprints(forward, resetHere);
    std::vector<std::uint64_t> there;
    bool resetThere = false;
    std::thread worker([&] { there = Fingerprints(backward, resetThere); });
    worker.join();
    ASSERT_EQ(there.size(), here.size());
    for (std::size_t i = 0; i < here.size(); ++i) EXPECT_EQ(here[i], there[here.size() - 1 - i]) << i;
    EXPECT_TRUE(resetHere);
    EXPECT_TRUE(resetThere);
    // The grove grows autumn leaves at all.
    TestColumn grove(0, 0);
    WorldGenSettings settings;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    generator.GenerateColumn(0, 0, grove.slots);
    int autumn = 0;
    for (std::int32_t y = 60; y < 140; ++y) {
        for (int z = 0; z < kEdge; ++z) {
            for (int x = 0; x < kEdge; ++x) {
                const BlockId id = grove.At(x, y, z);
                autumn += id == blocks::kMapleLeaves || id == blocks::kGoldenLeaves;
            }
        }
    }
    EXPECT_GT(autumn, 0);
}

// Islands float only over the four far biomes, away from their edges and clear of the
// ground below.
TEST(SurfacePasses, SkyIslandsFloatOverTheirBiomesOnly)
{
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    ColumnSample sample;
    sample.biome = biome::kFloatingSkyIslands;
    sample.baseBiome = biome::kPlains;
    sample.biomeWeight = 1.0f;
    sample.height = 70;
    int islands = 0;
    for (std::int32_t x = 0; x < 4000 && islands < 20; x += 7) {
        std::int32_t bottom = 0;
        std::int32_t top = 0;
        const SkyIslandEntry* entry = SkyIslandAt(generator, sample, x, 300, bottom, top);
        if (entry == nullptr) continue;
        ++islands;
        EXPECT_EQ(entry->biome, biome::kFloatingSkyIslands);
        EXPECT_EQ(entry->oreBlock, blocks::kPureGraviton);
        EXPECT_LE(bottom, top);
        EXPECT_GT(bottom, sample.height + 4);
        EXPECT_LE(top, 317);
        std::int32_t b = 0;
        std::int32_t t = 0;
        ColumnSample edge = sample;
        edge.biomeWeight = 0.5f;  // at the biome's edge the island fades out
        EXPECT_EQ(SkyIslandAt(generator, edge, x, 300, b, t), nullptr);
        ColumnSample high = sample;
        high.height = bottom - 4;  // ground reaching up to the island
        EXPECT_EQ(SkyIslandAt(generator, high, x, 300, b, t), nullptr);
        ColumnSample plains = sample;
        plains.biome = biome::kPlains;
        EXPECT_EQ(SkyIslandAt(generator, plains, x, 300, b, t), nullptr);
    }
    EXPECT_GT(islands, 0);
}

TEST(SurfacePasses, CoralBlocks)
{
    for (int id = 0; id < 256; ++id) {
        const bool coral = (id >= 62 && id <= 65) || id == 197;
        EXPECT_EQ(IsCoralBlock(static_cast<BlockId>(id)), coral) << id;
    }
}

}  // namespace
