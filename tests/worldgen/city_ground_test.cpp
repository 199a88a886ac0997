#include "worldgen/city_ground.h"

#include <gtest/gtest.h>

#include <array>

#include "column_fixture.h"
#include "worldgen/city_plans.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kNatural = 80;

// A column of stone up to kNatural with grass on top; `surface` says so.
struct GroundColumn {
    GenerationStateGuard guard;
    TestColumn column;
    std::array<std::int32_t, 32 * 32> surface{};

    explicit GroundColumn(BlockId top = blocks::kGrass)
    {
        threadGeneration = GenerationThreadState{};
        threadGeneration.heightLimit = kHeightLimit;
        surface.fill(kNatural);
        for (int z = 0; z < 32; ++z)
            for (int x = 0; x < 32; ++x) {
                for (std::int32_t y = 0; y < kNatural; ++y) SetColumnBlock(column.Origin(), x, y, z, blocks::kStone);
                SetColumnBlock(column.Origin(), x, kNatural, z, top);
            }
    }
};

CityPlan PlanAt(std::int32_t x, std::int32_t z, std::int32_t groundY, BiomeId biome)
{
    CityPlan plan;
    plan.x = x;
    plan.z = z;
    plan.groundY = groundY;
    plan.biome = biome;
    return plan;
}

TEST(CityGround, BlendRingRisesInNinthsAndStopsPastIt)
{
    WorldGenerator generator(1);
    generator.lowHeight = false;
    GroundColumn ground;
    // The city's centre lies 60 blocks west of the column's x = 0: dx = 60 - 52 = g 8 there,
    // and x = 1 is at g 9.
    const CityPlan plan = PlanAt(-60, 16, kNatural + 10, biome::kPlains);
    const std::uint64_t before = ground.column.Fingerprint();
    BuildCityGround(generator, plan, 0, 0, ground.column.Origin(), ground.surface.data());
    // g 8: level = ground + (80 - 90) * 8 / 9 = 90 - 8, on stone fill with grass on top.
    EXPECT_EQ(ground.column.At(0, 82, 16), blocks::kGrass);
    EXPECT_EQ(ground.column.At(0, 81, 16), blocks::kDirt);
    EXPECT_EQ(ground.column.At(0, 80, 16), blocks::kDirt);
    EXPECT_EQ(ground.column.At(0, 83, 16), blocks::kAir);
    for (int x = 1; x < 32; ++x) EXPECT_EQ(ground.column.At(x, 81, 16), blocks::kAir) << x;
    EXPECT_EQ(ground.column.At(1, kNatural, 16), blocks::kGrass);

    GroundColumn far;
    const CityPlan away = PlanAt(-61, 16, kNatural + 10, biome::kPlains);
    const std::uint64_t untouched = far.column.Fingerprint();
    BuildCityGround(generator, away, 0, 0, far.column.Origin(), far.surface.data());
    EXPECT_EQ(far.column.Fingerprint(), untouched);
    EXPECT_NE(ground.column.Fingerprint(), before);
}

TEST(CityGround, WaterInTheSquareBecomesGrassOnDirtAndSandInTheDesert)
{
    WorldGenerator generator(1);
    generator.lowHeight = false;
    for (const auto& [biome, top, fill] : {std::array<BlockId, 3>{biome::kPlains, blocks::kGrass, blocks::kDirt},
                                           std::array<BlockId, 3>{biome::kDesert, blocks::kSand, blocks::kSand}}) {
        GroundColumn ground(blocks::kWater);
        // Centre far enough that the column holds only plain square cells (no plaza, street or wall).
        const CityPlan plan = PlanAt(30, -8, kNatural + 3, static_cast<BiomeId>(biome));
        BuildCityGround(generator, plan, 0, 0, ground.column.Origin(), ground.surface.data());
        // dx = -10, dz = 28: inside the square, off the streets.
        EXPECT_EQ(ground.column.At(20, kNatural + 3, 20), top);
        EXPECT_EQ(ground.column.At(20, kNatural + 2, 20), fill);
        EXPECT_EQ(ground.column.At(20, kNatural, 20), fill);
        EXPECT_EQ(ground.column.At(20, kNatural + 4, 20), blocks::kAir);
    }
}

}  // namespace
