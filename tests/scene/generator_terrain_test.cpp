/*
 * Checks that the distant terrain and the cloud noise give what the world generator gives. The
 * column and noise tests set up a WorldGenerator by hand with the same seed and options and
 * compare exactly, without a tolerance. The other two check that generation settings reach the
 * terrain and that a whole tile of it has ground.
 */
#include "scene/generator_terrain.h"

#include <gtest/gtest.h>

#include <array>

#include "content/world_gen_settings.h"

#include "worldgen/column_sample.h"
#include "worldgen/noise.h"
#include "worldgen/world_generator.h"

namespace {

// The spawn's x and z differ in size and sign, so swapping them would move the cradle and could
// change the sampled columns.
HorizonGeneration GenerationOf(std::uint32_t seed)
{
    HorizonGeneration generation;
    generation.seed = seed;
    generation.lowHeight = 1;
    generation.spawnX = 100;
    generation.spawnZ = -40;
    generation.cradleRadius = 300.0f;
    return generation;
}

TEST(GeneratorTerrain, TheHorizonSeesTheColumnsTheWorldsGeneratorMakes)
{
    const HorizonGeneration generation = GenerationOf(20261217);
    const std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(generation);
    ASSERT_NE(terrain, nullptr);
    // Seed, low height and spawn must repeat what the generation holds, and be set before the
    // first sample, or the two sides would describe different worlds.
    WorldGenerator generator(static_cast<std::int32_t>(generation.seed));
    generator.lowHeight = true;
    generator.SetSpawn(generation.spawnX, generation.spawnZ, generation.cradleRadius);

    // With the spawn at (100, -40) and a cradle radius of 300, the first point lies about 108
    // blocks away, inside the cradle, and the last is the spawn itself. The middle two lie far
    // outside.
    const std::int32_t points[][2] = {{0, 0}, {-517, 1203}, {4096, -4096}, {100, -40}};
    for (const auto& p : points) {
        const ColumnSample expected = generator.SampleColumn(p[0], p[1]);
        const HorizonColumnSample seen = terrain->Sample(p[0], p[1], 5);
        EXPECT_EQ(seen.height, expected.height) << p[0] << "," << p[1];
        EXPECT_EQ(seen.biome, expected.biome);
        EXPECT_EQ(seen.baseBiome, expected.baseBiome);
        EXPECT_EQ(seen.waterSurface, expected.WaterSurface());
        EXPECT_EQ(seen.voidness, expected.voidness);

        const SurfaceChoice surface = generator.ChooseSurface(expected, p[0], p[1], expected.height, 1);
        // Each side chooses from its own sample but at the same height, so a sample field lost on
        // the way to the horizon could show up as another block.
        const HorizonSurface chosen = terrain->ChooseSurface(5, seen, p[0], p[1], expected.height, 1);
        EXPECT_EQ(chosen.top, surface.topBlock);
        EXPECT_EQ(chosen.filler, surface.fillerBlock);
    }
}

TEST(GeneratorTerrain, TheHorizonFollowsTheRunsGenerationSettings)
{
    // The generation only points at these settings, so they are declared before the terrains and
    // outlive them.
    WorldGenSettings flat;
    flat.shape = kWorldShapeFlat;
    flat.flatHeight = 90;
    HorizonGeneration generation = GenerationOf(20261217);
    // Made before the settings are attached, so it still shows the default world.
    const std::unique_ptr<HorizonTerrain> defaults = MakeGeneratorHorizonTerrain(generation);
    generation.settings = &flat;
    const std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(generation);
    bool differs = false;
    for (const auto& p : {std::array{0, 0}, std::array{-517, 1203}, std::array{4096, -4096}}) {
        const HorizonColumnSample seen = terrain->Sample(p[0], p[1], 5);
        EXPECT_EQ(seen.height, 90) << p[0] << "," << p[1];
        // One point away from 90 is enough; a default column may happen to be 90 high.
        differs = differs || defaults->Sample(p[0], p[1], 5).height != 90;
    }
    EXPECT_TRUE(differs) << "the default world is not flat at 90 here";
}

TEST(GeneratorTerrain, ATileOfTheRealTerrainHasGround)
{
    const std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(GenerationOf(7));
    HorizonCellGrid cells;
    const HorizonCellSpan span = DescribeHorizonCells(*terrain, HorizonTileRequest{0, 3, -2}, cells);
    EXPECT_GT(span.maxTop, 0);
    for (const HorizonCell& cell : cells) {
        EXPECT_TRUE(cell.present);
    }
}

TEST(GeneratorTerrain, TheCloudsNoiseIsTheGeneratorsFractalNoiseOfTheCloudSeed)
{
    const CloudNoise noise = MakeGeneratorCloudNoise();
    const WorldGenerator generator(kCloudNoiseSeed);
    bool varies = false;
    // Taken at (0.5, 0.5), the first point of the loop, so only the other three can set varies.
    const float first = noise(0.5f, 0.5f);
    for (float x : {0.5f, 13.25f, -700.0f, 4096.5f}) {
        // The second coordinate is twice the first, 13.25 going with 26.5, so swapped axes would
        // not go unnoticed.
        const float expected = FractalNoise2D(generator, x, 2.0f * x, kCloudNoiseOctaves, kCloudNoiseLacunarity,
                                              kCloudNoiseGain);
        EXPECT_EQ(noise(x, 2.0f * x), expected) << x;
        varies = varies || noise(x, x) != first;
    }
    EXPECT_TRUE(varies);
}

}  // namespace
