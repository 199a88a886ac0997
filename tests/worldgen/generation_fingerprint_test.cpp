// The blocks a seed generates are part of every saved world: a column regenerated after an
// update must match the one the player left, so a faster generator must give the same bytes.
// These fingerprints were taken from the generator before its speed work; a change to the
// generation rules that is meant must take them again (print them with VELK_PRINT_FINGERPRINTS).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "column_fixture.h"
#include "content/world_gen_settings.h"
#include "settlement_fixture.h"
#include "worldgen/caverns.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/road_network.h"
#include "worldgen/world_generator.h"

namespace {

// FNV-1a over every byte of every section and its count, the columns in list order.
std::uint64_t FingerprintOf(WorldGenerator& generator, const ColumnList& columns)
{
    std::uint64_t hash = kFnv64Offset;
    for (const auto& [cx, cz] : columns) {
        TestColumn column(cx, cz, 0);
        generator.GenerateColumn(cx, cz, column.slots);
        for (const ChunkSection* section : column.slots) {
            hash = Fnv1a64(&section->nonAirCount, sizeof section->nonAirCount, hash);
            hash = Fnv1a64(section->blocks.data(), sizeof section->blocks, hash);
        }
    }
    return hash;
}

void ExpectFingerprint(const char* name, std::uint64_t actual, std::uint64_t expected)
{
    if (std::getenv("VELK_PRINT_FINGERPRINTS") != nullptr) std::printf("%s 0x%016llXull\n", name, static_cast<unsigned long long>(actual));
    EXPECT_EQ(actual, expected) << name;
}

// The nine columns round the first cavern near the origin.
ColumnList CavernColumns(WorldGenerator& generator)
{
    for (std::int32_t cz = 0; cz < 8; ++cz) {
        for (std::int32_t cx = 0; cx < 8; ++cx) {
            Cavern cavern;
            if (!generator.CavernAt(cx, cz, cavern)) continue;
            ColumnList list;
            for (int i = 0; i < 9; ++i) list.emplace_back((cavern.centreX >> 5) + i % 3 - 1, (cavern.centreZ >> 5) + i / 3 - 1);
            return list;
        }
    }
    return {};
}

TEST(GenerationFingerprint, TerrainCavesAndDeepLayersOfASeedStayTheSame)
{
    GenerationStateGuard guard;
    const WorldGenSettings settings;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    // A strip of new land, as a walk brings it in, and the cavern's columns with their deep layers.
    ColumnList strip;
    for (std::int32_t i = 0; i < 10; ++i) strip.emplace_back(i - 5, 3 * (i % 4) - 40);
    ExpectFingerprint("strip", FingerprintOf(generator, strip), 0xB8F1AD1E0B49BA09ull);
    const ColumnList cavern = CavernColumns(generator);
    ASSERT_FALSE(cavern.empty());
    ExpectFingerprint("cavern", FingerprintOf(generator, cavern), 0x9554F1F0214DAC33ull);

    WorldGenerator other(-7);
    other.lowHeight = false;
    other.settingsOverride = &settings;
    ExpectFingerprint("other seed", FingerprintOf(other, {{0, 0}, {-31, 17}, {400, -250}}), 0xA163DEBB8119BFEDull);
}

TEST(GenerationFingerprint, ACityAndTheRoadsBetweenVillagesStayTheSame)
{
    GenerationStateGuard guard;
    WorldGenSettings flat;
    flat.shape = kWorldShapeFlat;
    flat.flatHeight = 271;  // flat snowy ground: the cell at the origin holds a city
    const std::vector<StructureDefinition> cities = CityCatalogue();
    WorldGenerator city(7);
    city.lowHeight = false;
    city.settingsOverride = &flat;
    city.structureCatalogue = &cities;
    city.settlementHook = true;
    const CityPlanPtr plan = CityPlanForCell(city, 0, 0);
    ASSERT_NE(plan, nullptr);
    ColumnList square;
    for (std::int32_t dz = -1; dz <= 1; ++dz)
        for (std::int32_t dx = -1; dx <= 1; ++dx) square.emplace_back(FloorDiv(plan->x, 32) + dx, FloorDiv(plan->z, 32) + dz);
    ExpectFingerprint("city", FingerprintOf(city, square), 0xA2B62B1ACF451A32ull);

    const WorldGenSettings settings;
    const std::vector<StructureDefinition> villages = VillageCatalogue();
    WorldGenerator roads(7);
    roads.lowHeight = false;
    roads.settingsOverride = &settings;
    roads.structureCatalogue = &villages;
    const std::shared_ptr<const RoadList> list = RoadsOfCell(roads, 0, 0);
    ASSERT_FALSE(list->empty());
    ColumnList along;
    const RoadPath& road = *list->front();
    for (float at = 0.0f; at <= road.length && along.size() < 8; at += 16.0f) {
        const RoadPoint p = road.PointAt(at);
        const std::pair<std::int32_t, std::int32_t> c{static_cast<std::int32_t>(std::floor(p.x / 32.0f)),
                                                      static_cast<std::int32_t>(std::floor(p.z / 32.0f))};
        if (along.empty() || along.back() != c) along.push_back(c);
    }
    ExpectFingerprint("road", FingerprintOf(roads, along), 0x1CDF219325851FBAull);
}

// Every field of a sample, one by one (the record has padding).
std::uint64_t HashSample(const ColumnSample& s, std::uint64_t hash)
{
    const auto add = [&hash](const auto& field) { hash = Fnv1a64(&field, sizeof field, hash); };
    add(s.height);
    add(s.baseBiome);
    add(s.biome);
    add(s.biomeWeight);
    add(s.oasis);
    add(s.voidness);
    add(s.lava);
    add(s.temperature);
    add(s.humidity);
    add(s.mountain);
    add(s.forest);
    add(s.swamp);
    add(s.water);
    add(s.waterLevel);
    add(s.nearRiver);
    add(s.savanna);
    add(s.desert);
    add(s.jungle);
    add(s.snowLine);
    add(s.trench);
    return hash;
}

// Full and height-only samples on a spiral out past the world's edge, so every distance ring
// and its blends, rivers and lakes of the way are met.
std::uint64_t SpiralFingerprint(const WorldGenerator& generator, float reach, int points)
{
    std::uint64_t hash = kFnv64Offset;
    for (int n = 0; n < points; ++n) {
        const float radius = reach * static_cast<float>(n) / static_cast<float>(points);
        const float angle = 2.39996323f * static_cast<float>(n);
        const auto x = static_cast<std::int32_t>(std::floor(radius * std::cos(angle)));
        const auto z = static_cast<std::int32_t>(std::floor(radius * std::sin(angle)));
        hash = HashSample(generator.SampleColumn(x, z), hash);
        hash = HashSample(generator.SampleColumnRaw(x, z, true), hash);
    }
    return hash;
}

TEST(GenerationFingerprint, ColumnSamplesOfEveryRingStayTheSame)
{
    GenerationStateGuard guard;
    WorldGenSettings settings;
    struct Case {
        const char* name;
        std::int32_t seed;
        bool lowHeight;
        std::uint8_t shape;
        float reach;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"current world", 12345, false, kWorldShapeNormal, 70000.0f, 0xE78BFD7B8C57D090ull},
        {"other seed", -7, false, kWorldShapeNormal, 70000.0f, 0x578582C1E06D5D1Full},
        {"classic heights", 2026, true, kWorldShapeNormal, 70000.0f, 0x24D30547543DCD41ull},
        {"island", 99, false, kWorldShapeIsland, 8000.0f, 0x4454972A12234A73ull},
    };
    for (const Case& c : cases) {
        settings.shape = c.shape;
        WorldGenerator generator(c.seed);
        generator.lowHeight = c.lowHeight;
        generator.settingsOverride = &settings;
        ExpectFingerprint(c.name, SpiralFingerprint(generator, c.reach, 6000), c.expected);
    }
}

}  // namespace
