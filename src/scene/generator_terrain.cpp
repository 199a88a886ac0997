/*
 * Puts the world generator behind the two interfaces the sky uses, column sampling for distant
 * tiles and noise for clouds. A tile builder first samples its columns by cell number, then asks
 * for each cell's surface; the generator's full sample is kept in between, because the horizon's
 * own sample carries only some of its fields. That cache is unguarded, so each building thread
 * needs its own object.
 */
#include "scene/generator_terrain.h"

#include <array>
#include <cstddef>

#include "worldgen/column_sample.h"
#include "worldgen/noise.h"
#include "worldgen/world_generator.h"

namespace {

// Cells 0 to 1023 have a slot; any other number, such as the -1 given to columns outside the tile,
// is not kept.
inline constexpr std::size_t kTileCells = 1024;

class GeneratorHorizonTerrain final : public HorizonTerrain {
public:
    explicit GeneratorHorizonTerrain(const HorizonGeneration& generation)
        : generator_(static_cast<std::int32_t>(generation.seed))
    {
        generator_.lowHeight = generation.lowHeight != 0;
        generator_.settingsOverride = generation.settings;
        generator_.SetSpawn(generation.spawnX, generation.spawnZ, generation.cradleRadius);
    }

    HorizonColumnSample Sample(std::int32_t x, std::int32_t z, std::int32_t cell) override
    {
        const ColumnSample sample = generator_.SampleColumn(x, z);
        if (cell >= 0 && static_cast<std::size_t>(cell) < kTileCells) {
            samples_[static_cast<std::size_t>(cell)] = sample;
        }
        HorizonColumnSample out;
        out.height = sample.height;
        out.baseBiome = sample.baseBiome;
        out.biome = sample.biome;
        out.voidness = sample.voidness;
        out.lava = sample.lava;
        out.forest = sample.forest;
        out.desert = sample.desert;
        out.waterSurface = sample.WaterSurface();
        return out;
    }

    // For a cell with a slot, x and z do not choose the sample: Sample must have been called for
    // the same cell and column before, or the surface comes from an older column.
    HorizonSurface ChooseSurface(std::int32_t cell, const HorizonColumnSample&, std::int32_t x, std::int32_t z,
                                 std::int32_t y, std::int32_t slope) override
    {
        // The full sample of a tile cell was kept when it was sampled; any other column is sampled anew.
        const ColumnSample sample = cell >= 0 && static_cast<std::size_t>(cell) < kTileCells
                                        ? samples_[static_cast<std::size_t>(cell)]
                                        : generator_.SampleColumn(x, z);
        const SurfaceChoice choice = generator_.ChooseSurface(sample, x, z, y, slope);
        return {choice.topBlock, choice.fillerBlock};
    }

private:
    WorldGenerator generator_;
    std::array<ColumnSample, kTileCells> samples_{};
};

}  // namespace

std::unique_ptr<HorizonTerrain> MakeGeneratorHorizonTerrain(const HorizonGeneration& generation)
{
    return std::make_unique<GeneratorHorizonTerrain>(generation);
}

CloudNoise MakeGeneratorCloudNoise()
{
    // Held by a shared pointer because a std::function copies its callable: all copies then use
    // one generator.
    const auto generator = std::make_shared<const WorldGenerator>(kCloudNoiseSeed);
    return [generator](float x, float z) {
        return FractalNoise2D(*generator, x, z, kCloudNoiseOctaves, kCloudNoiseLacunarity, kCloudNoiseGain);
    };
}
