#include "worldgen/world_column_source.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The World's view of a column carries the climate the weather reads, as the generator sampled it.
TEST(WorldColumnSource, TheTerrainSampleCarriesTheColumnsClimate)
{
    GenerationParams params;
    params.seed = 4242;
    WorldColumnSource source(params);
    WorldGenerator generator(params.seed);
    generator.SetSpawn(params.spawnX, params.spawnZ, params.cradleDistance);
    bool sawTwoBiomes = false;
    std::uint8_t firstBase = 0;
    for (std::int32_t i = 0; i < 12; ++i) {
        const std::int32_t x = -7000 + 1337 * i;
        const std::int32_t z = 5000 - 911 * i;
        SCOPED_TRACE(testing::Message() << x << ", " << z);
        const TerrainSample sample = source.SampleTerrain(x, z);
        const ColumnSample expected = generator.SampleColumn(x, z);
        EXPECT_EQ(sample.surfaceHeight, expected.height);
        EXPECT_EQ(sample.biome, expected.biome);
        EXPECT_EQ(sample.baseBiome, expected.baseBiome);
        EXPECT_EQ(sample.temperature, expected.temperature);
        EXPECT_EQ(sample.snowLine, expected.snowLine);
        if (i == 0) firstBase = sample.baseBiome;
        sawTwoBiomes = sawTwoBiomes || sample.baseBiome != firstBase;
    }
    EXPECT_TRUE(sawTwoBiomes);  // the places are far enough apart to tell the fields apart
}

}  // namespace
