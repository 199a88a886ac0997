#include "content/ore_veins.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::uint8_t kCoal = 24;
constexpr std::uint8_t kIron = 25;
constexpr float kNearKm = 1.0f;

TEST(OreVeins, BuiltInTableDrawsCoalIronOrNothingByHeight)
{
    const OreVeinSet& set = GetOreVeins();
    ASSERT_EQ(set.veins.size(), 2u);
    EXPECT_EQ(set.emptyWeight, 66);
    EXPECT_EQ(set.top, 80);

    struct Case {
        std::int32_t y;
        std::uint32_t random;
        std::uint8_t ore;
    };
    const Case cases[] = {
        // y 60: only coal is in its band, total 88.
        {60, 0, kCoal}, {60, 21, kCoal}, {60, 22, 0}, {60, 87, 0}, {60, 88, kCoal}, {60, 88 + 22, 0},
        // y 40: both, total 100.
        {40, 21, kCoal}, {40, 22, kIron}, {40, 33, kIron}, {40, 34, 0}, {40, 99, 0}, {40, 122, kIron},
        // Above the top there is never ore; below both bands neither.
        {81, 0, 0}, {81, 21, 0}, {4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " random " << c.random);
        EXPECT_EQ(PickOreVein(set, kNearKm, c.y, 2, c.random, 2), c.ore);
    }
}

TEST(OreVeins, BiomeFactorRoundsHalvesAwayFromZeroForEitherBiome)
{
    OreVeinSet set;
    set.emptyWeight = 100;
    set.top = 255;
    OreVein vein;
    vein.block = kIron;
    vein.weight = 7;
    vein.biomeFactor = 1.5f;
    vein.biomes[9] = 1;  // desert
    set.veins.push_back(vein);

    // Flagged as base or as zone biome: weight 10.5 counts as 11 of 111.
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 9, 10, 2), kIron);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 2, 10, 9), kIron);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 9, 111 + 10, 2), kIron);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 9, 11, 2), 0);
    // Unflagged: weight 7 of 107. A biome of 64 or more is no biome.
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 2, 7, 2), 0);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 200, 6, 200), kIron);
}

TEST(OreVeins, DistanceBandExcludesItsUpperEnd)
{
    OreVeinSet set;
    set.top = 255;
    OreVein vein;
    vein.block = kCoal;
    vein.fromKm = 2.0f;
    vein.toKm = 4.0f;
    set.veins.push_back(vein);
    EXPECT_EQ(PickOreVein(set, 2.0f, 10, 0, 0, 0), kCoal);
    EXPECT_EQ(PickOreVein(set, 3.9f, 10, 0, 0, 0), kCoal);
    EXPECT_EQ(PickOreVein(set, 4.0f, 10, 0, 0, 0), 0);  // zero total
    EXPECT_EQ(PickOreVein(set, 1.9f, 10, 0, 0, 0), 0);
}

TEST(OreVeins, VeinsPastTheSixtyFourthTakeAShareThatPlacesNoOre)
{
    OreVeinSet set;
    set.top = 255;
    for (int i = 0; i < 65; ++i) {
        OreVein vein;
        vein.block = static_cast<std::uint8_t>(100 + i);
        set.veins.push_back(vein);
    }
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 0, 63, 0), 163);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 0, 64, 0), 0);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 0, 65, 0), 100);
}

}  // namespace
