/*
 * Checks that PlannedSample gives the same column values as SampleColumn on the same generator.
 * Both results go through Describe, which turns the seven fields they share into one string, so a
 * mismatch prints every value at once. One test switches between generators on a single thread,
 * the other calls ReleasePlannedSamples between rounds of the same columns.
 */
#include "worldgen/plan_samples.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "content/world_gen_settings.h"
#include "worldgen/world_generator.h"

namespace {

// std::to_string writes floats with six decimals, so 0.25 becomes "0.250000" and differences too
// small for the sixth decimal go unnoticed.
std::string Describe(std::int32_t height, BiomeId baseBiome, BiomeId biome, float water, float voidness, float lava,
                     float trench)
{
    return std::to_string(height) + " " + std::to_string(baseBiome) + " " + std::to_string(biome) + " " +
           std::to_string(water) + " " + std::to_string(voidness) + " " + std::to_string(lava) + " " +
           std::to_string(trench);
}

std::string Describe(const PlannedColumn& c)
{
    return Describe(c.height, c.baseBiome, c.biome, c.water, c.voidness, c.lava, c.trench);
}

std::string Describe(const ColumnSample& s)
{
    return Describe(s.height, s.baseBiome, s.biome, s.water, s.voidness, s.lava, s.trench);
}

}  // namespace

// Generators that differ in any sampler input, asked in turn on one thread for the same
// columns, each get their own samples: a table filled for one never answers for another.
TEST(PlanSamples, EachGeneratorGetsItsOwnSamplesOnOneThread)
{
    struct Variant {
        const char* name;
        std::int32_t seed;
        std::int32_t spawnX;
        bool lowHeight;
        float reliefScale;
    };
    // Each later entry changes exactly one input of "base", so a mismatch under its name points to
    // that input.
    const std::array<Variant, 5> variants = {{{"base", 11, 0, false, 1.0f},
                                              {"other seed", 12, 0, false, 1.0f},
                                              {"other spawn", 11, 3000, false, 1.0f},
                                              {"classic heights", 11, 0, true, 1.0f},
                                              {"other relief", 11, 0, false, 1.6f}}};
    // The generators keep pointers into this array, so it is declared first and outlives them.
    std::array<WorldGenSettings, variants.size()> settings{};
    std::array<std::unique_ptr<WorldGenerator>, variants.size()> generators;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        settings[v].reliefScale = variants[v].reliefScale;
        generators[v] = std::make_unique<WorldGenerator>(variants[v].seed);
        generators[v]->lowHeight = variants[v].lowHeight;
        generators[v]->spawnX = variants[v].spawnX;
        generators[v]->settingsOverride = &settings[v];
    }
    int differing = 0;
    // The second round returns to columns that all five generators have sampled since.
    for (int round = 0; round < 2; ++round) {
        for (std::int32_t i = 0; i < 24; ++i) {
            // x runs from -1100 to 1131 and z from -700 to 703, covering both signs.
            const std::int32_t x = 97 * i - 1100;
            const std::int32_t z = 61 * i - 700;
            const std::string first = Describe(PlannedSample(*generators[0], x, z));
            for (std::size_t v = 0; v < variants.size(); ++v) {
                const std::string planned = Describe(PlannedSample(*generators[v], x, z));
                EXPECT_EQ(planned, Describe(generators[v]->SampleColumn(x, z)))
                    << variants[v].name << " at " << x << "," << z << ", round " << round;
                differing += planned != first ? 1 : 0;
            }
        }
    }
    // If all variants sampled alike, the equality checks above would pass even with samples handed
    // to the wrong generator.
    EXPECT_GT(differing, 0) << "the variants sample differently";
}

// The table given back, once or twice in a row, the next samples still are the generator's.
TEST(PlanSamples, ReleasedTableStillGivesTheGeneratorsSamples)
{
    const WorldGenSettings settings;
    WorldGenerator generator(11);
    generator.settingsOverride = &settings;
    const std::int32_t columns[][2] = {{-1100, -700}, {5, 9}, {2400, -3100}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : columns) {
            EXPECT_EQ(Describe(PlannedSample(generator, c[0], c[1])), Describe(generator.SampleColumn(c[0], c[1])))
                << c[0] << "," << c[1] << ", round " << round;
        }
        ReleasePlannedSamples();
        // Round 1 releases twice with no sampling in between, and round 2 then samples after that
        // double release.
        if (round == 1) ReleasePlannedSamples();
    }
}
