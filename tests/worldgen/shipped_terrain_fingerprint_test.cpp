// The terrain of a world saved today regenerates block for block: a column the player never
// touched is made again from the seed after an update, so a faster generator must lay the same
// bytes. Each seed's columns are found with the sampler and the planners, never hard-coded: the
// area a walk from the spawn brings in, the first column of each biome met on a spiral, a river,
// a cavern and an ocean trench. The fingerprints were taken before the generator's speed work;
// a change to the generation rules that is meant takes them again (VELK_PRINT_FINGERPRINTS).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "column_fixture.h"
#include "shipped_generator.h"
#include "world/column_source.h"
#include "world/settlement_buildings.h"
#include "worldgen/biomes.h"
#include "worldgen/caverns.h"
#include "worldgen/feature_builders.h"

namespace {

constexpr std::int32_t kColumnBlocks = 32;
constexpr int kBiomesPerSeed = 8;
constexpr int kSpiralPoints = 3000;
constexpr float kSpiralReach = 9000.0f;

std::pair<std::int32_t, std::int32_t> ColumnAt(std::int32_t x, std::int32_t z)
{
    return {FloorDiv(x, kColumnBlocks), FloorDiv(z, kColumnBlocks)};
}

// The first column of each of up to kBiomesPerSeed biomes and of a river met on a spiral out
// from the spawn, in the order met.
struct SpiralFinds {
    ColumnList biomes;
    ColumnList river;
};

SpiralFinds FindOnSpiral(const WorldGenerator& generator)
{
    SpiralFinds finds;
    std::array<bool, 64> seen{};
    for (int n = 0; n < kSpiralPoints; ++n) {
        const float radius = kSpiralReach * std::sqrt(static_cast<float>(n) / static_cast<float>(kSpiralPoints));
        const float angle = 2.39996323f * static_cast<float>(n);
        const auto x = static_cast<std::int32_t>(std::floor(radius * std::cos(angle)));
        const auto z = static_cast<std::int32_t>(std::floor(radius * std::sin(angle)));
        const ColumnSample sample = generator.SampleColumn(x, z);
        if (finds.biomes.size() < kBiomesPerSeed && sample.biome < seen.size() && !seen[sample.biome]) {
            seen[sample.biome] = true;
            finds.biomes.push_back(ColumnAt(x, z));
        }
        if (finds.river.empty() && sample.nearRiver && sample.waterLevel != kNoWaterLevel) {
            finds.river.push_back(ColumnAt(x, z));
        }
    }
    return finds;
}

// The first trench column on square rings of points 256 blocks apart round the spawn (trenches
// lie kilometres out, past the spiral's reach).
ColumnList TrenchColumn(const WorldGenerator& generator)
{
    constexpr std::int32_t kStep = 256;
    for (std::int32_t ring = 0; ring < 64; ++ring) {
        for (std::int32_t j = -ring; j <= ring; ++j) {
            for (std::int32_t i = -ring; i <= ring; ++i) {
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                if (generator.SampleColumn(kStep * i, kStep * j).biome == biome::kAbyssalTrench)
                    return {ColumnAt(kStep * i, kStep * j)};
            }
        }
    }
    return {};
}

// The column at the centre of the first cavern near the spawn and the one east of it.
ColumnList CavernColumns(WorldGenerator& generator)
{
    for (std::int32_t cz = 0; cz < 8; ++cz) {
        for (std::int32_t cx = 0; cx < 8; ++cx) {
            Cavern cavern;
            if (!generator.CavernAt(cx, cz, cavern)) continue;
            const auto centre = ColumnAt(cavern.centreX, cavern.centreZ);
            return {centre, {centre.first + 1, centre.second}};
        }
    }
    return {};
}

void ExpectFingerprint(const std::string& name, std::uint64_t actual, std::uint64_t expected)
{
    if (std::getenv("VELK_PRINT_FINGERPRINTS") != nullptr)
        std::printf("%s 0x%016llXull\n", name.c_str(), static_cast<unsigned long long>(actual));
    EXPECT_EQ(actual, expected) << name;
}

TEST(ShippedTerrainFingerprint, TheBiomesRiversCavernsAndTrenchesOfThreeSeedsKeepTheirBlocks)
{
    GenerationStateGuard guard;
    // The trench search walks kilometres of samples, so one seed takes it.
    struct Case {
        std::int32_t seed;
        std::uint64_t area, biomes, river, cavern;
        bool withTrench;
        std::uint64_t trench;
    };
    const Case cases[] = {
        {20261, 0x0B6BC2508EE663FAull, 0xDE6487E5C04DE69Full, 0x700486E8933A8E69ull, 0x34CE421E8C3F99FAull, true,
         0x19689D2377BE0D45ull},
        {7, 0xCE777F4630BB02D1ull, 0xF8B3BAD88F6965C0ull, 0x79E177679045ECE9ull, 0x14BB985E00D776BBull, false, 0},
        {-31337, 0x08B369C9D635C62Cull, 0x5F285DC3244C0D2Dull, 0xD8DFE324E75E6A94ull, 0xB76741D588A54F50ull, false, 0},
    };
    for (const Case& c : cases) {
        const std::string seed = std::to_string(c.seed);
        ShippedGenerator shipped(c.seed);
        WorldGenerator& generator = shipped.Generator();
        // A strip of the area a walk brings in first, row after row, on one fresh generator.
        ColumnList area;
        for (std::int32_t i = 0; i < 4; ++i) area.emplace_back(i % 2 - 8, i / 2 - 8);
        ExpectFingerprint(seed + " area", FingerprintOfColumns(generator, area), c.area);

        const SpiralFinds finds = FindOnSpiral(generator);
        EXPECT_EQ(finds.biomes.size(), static_cast<std::size_t>(kBiomesPerSeed)) << seed;
        ExpectFingerprint(seed + " biomes", FingerprintOfColumns(generator, finds.biomes), c.biomes);
        ASSERT_FALSE(finds.river.empty()) << seed;
        ExpectFingerprint(seed + " river", FingerprintOfColumns(generator, finds.river), c.river);
        const ColumnList cavern = CavernColumns(generator);
        ASSERT_FALSE(cavern.empty()) << seed;
        ExpectFingerprint(seed + " cavern", FingerprintOfColumns(generator, cavern), c.cavern);
        if (!c.withTrench) continue;
        const ColumnList trench = TrenchColumn(generator);
        ASSERT_FALSE(trench.empty()) << seed;
        ExpectFingerprint(seed + " trench", FingerprintOfColumns(generator, trench), c.trench);
    }
}

// The furniture and the villages a world asks of the generator round a point, each field
// folded in list order: the pieces a loaded column gets placed are part of it too.
std::uint64_t FingerprintOfPlacements(WorldColumnSource& source, std::int32_t x, std::int32_t z, std::int32_t radius)
{
    std::vector<WorldFurniturePlacement> furniture;
    source.CollectFurniturePlacements(x, z, radius, furniture);
    std::uint64_t hash = Fnv1a64(&radius, sizeof radius);
    for (const WorldFurniturePlacement& piece : furniture) {
        hash = Fnv1a64(piece.piece, hash);
        const std::int32_t fields[] = {piece.x, piece.y, piece.z, piece.facing, piece.width, piece.depth, piece.height};
        hash = Fnv1a64(fields, sizeof fields, hash);
    }
    std::vector<StructurePlacement> villages;
    source.FindVillagesNear(x, z, radius, villages);
    for (const StructurePlacement& building : villages) {
        const std::int64_t fields[] = {building.x0, building.z0, building.width, building.depth, building.y,
                                       building.rotation, static_cast<std::int64_t>(building.key), building.style};
        hash = Fnv1a64(fields, sizeof fields, hash);
    }
    return hash;
}

// Areas far from the spawn as a fresh worker brings them in, row after row, its plans made
// inside their columns: every block and header of every section, then what is placed round them.
TEST(ShippedTerrainFingerprint, FreshAreasAwayFromTheSpawnKeepTheirBlocksAndPlacements)
{
    GenerationStateGuard guard;
    constexpr std::int32_t kAreaEdge = 4;
    struct Case {
        std::int32_t seed, firstCx, firstCz;
        std::uint64_t blocks, placements;
    };
    const Case cases[] = {
        {20261, -256, -256, 0xFA11C78386A1FA7Aull, 0x9413EABB8B39A0DEull},
        {20261, -192, -248, 0xE1EF696343344920ull, 0x2C8811CC8EF1F74Eull},
        {7, 120, -60, 0x504A24440D7EDF34ull, 0xA9606D5E68C4F093ull},
        {-31337, -30, 200, 0x5E4E38B52C26B4EBull, 0x447BFB7F98E6154Aull},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.seed) + " at " + std::to_string(c.firstCx) + "," + std::to_string(c.firstCz);
        ShippedGenerator shipped(c.seed);
        ColumnList area;
        for (std::int32_t i = 0; i < kAreaEdge * kAreaEdge; ++i) area.emplace_back(c.firstCx + i % kAreaEdge, c.firstCz + i / kAreaEdge);
        ExpectFingerprint(name + " blocks", FingerprintOfColumns(shipped.Generator(), area), c.blocks);
        const std::int32_t middleX = kColumnBlocks * c.firstCx + kColumnBlocks * kAreaEdge / 2;
        const std::int32_t middleZ = kColumnBlocks * c.firstCz + kColumnBlocks * kAreaEdge / 2;
        ExpectFingerprint(name + " placements", FingerprintOfPlacements(shipped.source, middleX, middleZ, 256), c.placements);
    }
}

}  // namespace
