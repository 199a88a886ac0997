#include "scene/weather_bubbles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

constexpr BlockId kBubbleCoral = 197;
constexpr BlockId kKelp = 60;
constexpr float kStep = 0.125f;  // exact in binary, so seven vent emissions make one second
const Vector3 kPlayer{0.5f, 50.0f, 0.5f};

// A sea from y 40 to 60 over a stone floor, in the four columns around the origin.
World Sea()
{
    World world;
    for (std::int32_t cx = -1; cx <= 0; ++cx)
        for (std::int32_t cz = -1; cz <= 0; ++cz)
            AddColumn(world, cx, cz,
                      [](std::int32_t y) -> BlockId {
                          return y == 39 ? blocks::kStone : (y >= 40 && y <= 60 ? blocks::kWater : blocks::kAir);
                      },
                      1u << SlotOfY(40));
    return world;
}

bool InWater(const World& world, const Bubble& bubble)
{
    const BlockId at = world.GetBlock(static_cast<std::int32_t>(std::floor(bubble.position.x)),
                                      static_cast<std::int32_t>(std::floor(bubble.position.y + bubble.size)),
                                      static_cast<std::int32_t>(std::floor(bubble.position.z)));
    return at == blocks::kWater || at == kKelp;
}

TEST(WeatherBubbles, VentsUnderWaterEmitSevenBubblesASecondThatBurstAtTheSurface)
{
    World world = Sea();
    PutBlock(world, 3, 40, 3, kBubbleCoral);     // open water above: a vent
    PutBlock(world, 5, 40, 5, kBubbleCoral);
    PutBlock(world, 5, 41, 5, blocks::kStone);   // covered: no vent
    PutBlock(world, -7, 40, -9, kBubbleCoral);   // kelp above: a vent
    PutBlock(world, -7, 41, -9, kKelp);
    WeatherState state;
    for (int frame = 0; frame < 8; ++frame) UpdateBubbles(state, kStep, world, kPlayer);
    ASSERT_EQ(state.bubbleSources.size(), 2u);
    EXPECT_EQ(state.bubbleSources[0].x, -6.5f);  // z is the outer loop of the scan
    EXPECT_EQ(state.bubbleSources[0].y, 41.0f);
    EXPECT_EQ(state.bubbles.size(), 14u);
    for (const Bubble& bubble : state.bubbles) {
        ASSERT_GE(bubble.size, 0.05f);
        ASSERT_LE(bubble.size, 0.12f);
        ASSERT_TRUE(InWater(world, bubble));
    }

    // Every bubble that stays is still under water; the vents keep the count steady.
    std::size_t most = 0;
    for (int frame = 0; frame < 160; ++frame) {
        UpdateBubbles(state, kStep, world, kPlayer);
        most = std::max(most, state.bubbles.size());
        for (const Bubble& bubble : state.bubbles) ASSERT_TRUE(InWater(world, bubble));
    }
    EXPECT_LT(most, 2u * 7u * 14u);  // they burst long before their 14 s are up
    EXPECT_GT(most, 14u);
}

TEST(WeatherBubbles, BreathBubblesComeOnlyUnderWater)
{
    World world = Sea();
    WeatherState state;
    state.underwater = 1;
    state.breathPosition = {0.5f, 50.0f, 0.5f};
    for (int frame = 0; frame < 3; ++frame) UpdateBubbles(state, kStep, world, kPlayer);
    EXPECT_TRUE(state.bubbles.empty());  // 0.5 s to the first breath
    UpdateBubbles(state, kStep, world, kPlayer);
    ASSERT_GE(state.bubbles.size(), 2u);
    ASSERT_LE(state.bubbles.size(), 4u);
    for (const Bubble& bubble : state.bubbles) {
        EXPECT_NEAR(bubble.position.x, 0.5f, 0.15f + 0.01f);
        EXPECT_LE(bubble.position.y, 50.0f - 0.1f + 2.6f * kStep);
    }
    EXPECT_GE(state.breathTimer, 0.9f);
    EXPECT_LE(state.breathTimer, 2.2f);

    state.underwater = 0;
    UpdateBubbles(state, kStep, world, kPlayer);
    EXPECT_EQ(state.breathTimer, 0.4f);

    // Out of the water a bubble bursts at once.
    WeatherState dry;
    dry.underwater = 1;
    dry.breathTimer = 0.0f;
    UpdateBubbles(dry, kStep, world, {0.5f, 80.0f, 0.5f});
    EXPECT_TRUE(dry.bubbles.empty());
    EXPECT_NE(dry.random, kWeatherRandomSeed);
}

TEST(WeatherBubbles, NoMoreThanSevenHundredBubbles)
{
    WeatherState state;
    for (int i = 0; i < 701; ++i) SpawnBubble(state, {0.0f, 0.0f, 0.0f}, 0.05f);
    EXPECT_EQ(state.bubbles.size(), kMaxBubbles);
    const std::uint32_t random = state.random;
    SpawnBubble(state, {0.0f, 0.0f, 0.0f}, 0.05f);
    EXPECT_EQ(state.random, random);  // a refused bubble draws nothing
}

}  // namespace
