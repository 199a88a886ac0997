/*
 * Runs the rain, snow, sand, splash and dust devil simulation on small block worlds and reads the
 * particles back. UpdatePrecipitation first derives the live counts from the weather's
 * intensities, and particles at indexes below a count are the live ones in their pool. Column
 * heights decide what is under cover, so a world must have its heights computed before the update.
 * Many tests begin with an update of zero seconds, which spawns particles without letting them
 * move.
 */
#include "scene/weather_precipitation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;
using blocks::kAir;
using blocks::kStone;
using blocks::kWater;

const Vector3 kPlayer{0.5f, 64.0f, 0.5f};

// Every slot ready, so the heights come from the blocks alone.
void ReadyWithHeights(World& world, std::int32_t cx, std::int32_t cz)
{
    ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
    // The flags have to be set before the heights are computed; the order matters because the
    // heights are worked out once, here, and not refreshed later.
    for (SectionSlot& slot : column.slots) slot.ready = 1;
    ComputeColumnHeights(column);
}

// Four loaded columns around the origin holding the blocks of fill in one slot.
void FourColumns(World& world, const world_testing::BlockFill& fill, int slot)
{
    // Columns are 32 blocks wide, so these four cover x and z from -32 to 31. That holds the whole
    // rain disc, which reaches 23.8 blocks from the player.
    for (std::int32_t cx = -1; cx <= 0; ++cx)
        for (std::int32_t cz = -1; cz <= 0; ++cz) {
            // The last argument is a bit mask of slots. Only this one is filled, so a fill such as
            // y <= 60 places blocks within that slot's height range and not all the way down.
            AddColumn(world, cx, cz, fill, 1u << slot);
            ReadyWithHeights(world, cx, cz);
        }
}

// A fresh state needs its pools sized by hand, because empty pools force the live counts to zero.
WeatherState SizedPools()
{
    WeatherState state;
    state.rainDrops.resize(kRainPoolSize);
    state.snowflakes.resize(kSnowPoolSize);
    state.sandGrains.resize(kSandPoolSize);
    return state;
}

// The intensities to set, then the live counts expected for them with full-size pools.
struct AmountCase {
    const char* name;
    float precipitation, snowFraction, aridity, sand, density, range;
    std::uint32_t rain, snow, grains;
};

TEST(WeatherParticles, LiveCountsFollowTheIntensitiesUpToThePoolSizes)
{
    // Sleet shows how the factors multiply: 2600 * 0.5 * 0.5 = 650 drops and 1800 * 0.5 * 0.5 =
    // 450 flakes. The capped counts 5850, 4050 and 3825 are each 2.25 times the base amount. The
    // clear row has full sand but no precipitation, and so no grains.
    const std::vector<AmountCase> cases = {
        {"rain", 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2600, 0, 0},
        {"snow", 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0, 1800, 0},
        {"sleet at half strength", 0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 1.0f, 650, 450, 0},
        {"half density", 1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1300, 0, 0},
        {"dry desert", 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0, 0, 0},
        {"sandstorm hides the rain", 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0, 0, 1700},
        {"clear", 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0, 0, 0},
        {"double range hits the rain cap", 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 5850, 0, 0},
        {"double range hits the snow cap", 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 2.0f, 0, 4050, 0},
        {"double range hits the sand cap", 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2.0f, 0, 0, 3825},
    };
    World world;
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherState state = SizedPools();
        state.precipitation = c.precipitation;
        state.snowFraction = c.snowFraction;
        state.aridity = c.aridity;
        state.sand = c.sand;
        state.density = c.density;
        state.range = c.range;
        UpdatePrecipitation(state, 0.0f, world, kPlayer);
        EXPECT_EQ(state.rainCount, c.rain);
        EXPECT_EQ(state.snowCount, c.snow);
        EXPECT_EQ(state.sandCount, c.grains);

        // Without the drawing's resources the pools are empty and nothing falls.
        WeatherState bare = state;
        bare.rainDrops.clear();
        bare.snowflakes.clear();
        bare.sandGrains.clear();
        UpdatePrecipitation(bare, 0.1f, world, kPlayer);
        EXPECT_EQ(bare.rainCount + bare.snowCount + bare.sandCount, 0u);
    }
}

TEST(WeatherParticles, NewDropsSpawnFreshAroundThePlayerAndOnlyTheNewTailRespawns)
{
    World world;
    WeatherState state = SizedPools();
    state.precipitation = 1.0f;
    // With no time passing, the drops are still where they spawned, so the bounds below test the
    // spawn itself.
    UpdatePrecipitation(state, 0.0f, world, kPlayer);
    ASSERT_EQ(state.rainCount, 2600u);
    for (std::uint32_t i = 0; i < state.rainCount; ++i) {
        const PrecipitationParticle& drop = state.rainDrops[i];
        const float dx = drop.position.x - kPlayer.x;
        const float dz = drop.position.z - kPlayer.z;
        ASSERT_LE(std::sqrt(dx * dx + dz * dz), 22.0f + 1.8f + 1e-3f);
        // Drops spawn in a ring from 1.8 to 23.8 blocks around the player; the small margin
        // absorbs float rounding.
        ASSERT_GE(std::sqrt(dx * dx + dz * dz), 1.8f - 1e-3f);
        // For a player at 64 this means heights from 50 to 82. Starting every drop at the top
        // would make new rain arrive as one sheet.
        ASSERT_GE(drop.position.y, kPlayer.y - 14.0f);  // fresh: spread through the whole fall
        ASSERT_LE(drop.position.y, kPlayer.y + 18.0f);
        ASSERT_GE(drop.fallSpeed, 16.0f);
        ASSERT_LE(drop.fallSpeed, 21.0f);
    }

    // Lowering the amount leaves the tail as it was; raising it again respawns only the tail.
    state.precipitation = 0.5f;
    UpdatePrecipitation(state, 0.1f, world, kPlayer);
    ASSERT_EQ(state.rainCount, 1300u);
    // Slot 2000 lies beyond the 1300 live drops. It is copied by value, so the next update cannot
    // change what it is compared with.
    const PrecipitationParticle kept = state.rainDrops[2000];
    UpdatePrecipitation(state, 0.1f, world, kPlayer);
    EXPECT_EQ(state.rainDrops[2000].position.y, kept.position.y);
    // Index 1300 is the first slot outside the live range, and so the one that a count of 1301
    // brings back.
    const PrecipitationParticle old = state.rainDrops[1300];
    // 2600 * (0.5 + 1.5 / 2600) is 1301.5, which is cut to 1301. Aiming half a drop past the whole
    // number keeps float rounding from tipping the count to 1300.
    state.precipitation = 0.5f + 1.5f / 2600.0f;  // one more drop
    UpdatePrecipitation(state, 0.0f, world, kPlayer);
    EXPECT_EQ(state.rainCount, 1301u);
    // The step was zero seconds, so falling cannot explain a new height; the slot must have been
    // drawn again.
    EXPECT_NE(state.rainDrops[1300].position.y, old.position.y);
    EXPECT_NE(state.rainDrops[1300].phase, old.phase);
    EXPECT_EQ(state.rainDrops[2000].position.y, kept.position.y);
}

struct CoverCase {
    const char* name;
    Vector3 position;
    bool covered;
};

// Each point is looked up by the floor of its coordinates: -0.5 belongs to cell -1 in column -1.
// Truncating toward zero would move it to cell 0 in column 0.
TEST(WeatherParticles, CoverReadsTheColumnHeightsAlsoAtNegativeCoordinates)
{
    World world;
    PutBlock(world, -1, 100, -1, kStone);  // last cell of column (-1, -1)
    PutBlock(world, -32, 90, -32, kStone);  // first cell of the same column
    PutBlock(world, 0, 100, 0, kStone);
    ReadyWithHeights(world, -1, -1);
    ReadyWithHeights(world, 0, 0);
    // A block at y 100 has its top at 101, so 100.9 is covered and 101.5 is not. The point at x
    // -32.5 falls in cell -33, one column further west, and a column without data gives no cover.
    const std::vector<CoverCase> cases = {
        {"under the roof at -1, -1", {-0.5f, 50.0f, -0.5f}, true},
        {"just below the roof's top", {-0.01f, 100.9f, -0.99f}, true},
        {"above the roof", {-0.5f, 101.5f, -0.5f}, false},
        {"the cell west of it", {-1.5f, 50.0f, -0.5f}, false},
        {"the cell north of it", {-0.5f, 50.0f, -1.5f}, false},
        {"the column's first cell", {-31.5f, 80.0f, -31.5f}, true},
        {"a column not loaded", {-32.5f, 50.0f, -0.5f}, false},
        {"positive side", {0.5f, 50.0f, 0.5f}, true},
        {"positive side, next cell", {1.5f, 50.0f, 0.5f}, false},
        {"not a number", {std::nanf(""), 50.0f, std::nanf("")}, true},  // reads column 0, cell 0
    };
    // Around the origin the columns come from the window; around a far player every column
    // is looked up in the world.
    for (const Vector3 player : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{100000.0f, 0.0f, -100000.0f}}) {
        const WeatherColumnWindow window = MakeWeatherColumnWindow(world, player);
        for (const CoverCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(IsUnderWeatherCover(window, c.position), c.covered) << player.x;
        }
    }
}

TEST(WeatherParticles, DropsUnderAWideRoofAreParkedInsteadOfFallingThrough)
{
    World world;
    FourColumns(world, [](std::int32_t, std::int32_t y, std::int32_t) { return y == 200 ? kStone : kAir; }, SlotOfY(200));
    // Checks the setup first: the height is one above the topmost block. With a wrong height the
    // drops would count as uncovered and the failures below would mislead.
    ASSERT_EQ(world.blocks.columns[ColumnKey(0, 0)].heights[0], 201);
    WeatherState state = SizedPools();
    state.precipitation = 1.0f;
    state.snowFraction = 0.5f;
    // Drops spawn no higher than y 82, far below the roof at 200, so every live one is under cover
    // in the first update.
    UpdatePrecipitation(state, 0.1f, world, kPlayer);
    ASSERT_GT(state.rainCount, 0u);
    ASSERT_GT(state.snowCount, 0u);
    for (std::uint32_t i = 0; i < state.rainCount; ++i) {
        // A parked drop is moved far below the world and given a half-second timer, which is how
        // the test tells it from one that is still falling.
        ASSERT_EQ(state.rainDrops[i].position.y, -1000.0f);
        ASSERT_EQ(state.rainDrops[i].groundTimer, 0.5f);
    }
    for (std::uint32_t i = 0; i < state.snowCount; ++i) {
        ASSERT_EQ(state.snowflakes[i].position.y, -1000.0f);
        ASSERT_EQ(state.snowflakes[i].groundTimer, 0.5f);
    }
    EXPECT_TRUE(state.splashes.empty());
}

TEST(WeatherParticles, RainSplashesOnWaterAndTheSplashesStayCapped)
{
    World world;
    // Water up to y 60 puts the surface at 61.
    FourColumns(world, [](std::int32_t, std::int32_t y, std::int32_t) { return y <= 60 ? kWater : kAir; }, SlotOfY(60));
    WeatherState state = SizedPools();
    state.precipitation = 1.0f;
    UpdatePrecipitation(state, 0.1f, world, kPlayer);  // the fresh drops spawned inside the water splash at once
    state.splashes.clear();
    // Three seconds are enough for the slowest drop: at 16 blocks per second it covers 48, more
    // than the 32 between the highest and lowest spawn heights.
    for (int frame = 0; frame < 30; ++frame) UpdatePrecipitation(state, 0.1f, world, kPlayer);
    ASSERT_FALSE(state.splashes.empty());
    EXPECT_LE(state.splashes.size(), kMaxSplashes);
    for (const SplashDrop& drop : state.splashes) {
        // Drops falling from above splash on the surface (a fast one one block into the water).
        const float fraction = drop.position.y - std::floor(drop.position.y);
        ASSERT_NEAR(fraction, 0.02f, 1e-3f);
        ASSERT_LE(drop.position.y, 61.03f);
        ASSERT_GE(drop.position.y, 60.0f);
        ASSERT_GT(drop.velocity.y, 0.0f);
    }
    const std::size_t count = state.splashes.size();
    UpdateSplashes(state, 0.5f);  // every splash lives at most 0.4 s
    EXPECT_TRUE(state.splashes.empty()) << count;
}

TEST(WeatherParticles, SnowflakesLieOnTheGroundForAWhile)
{
    World world;
    FourColumns(world, [](std::int32_t, std::int32_t y, std::int32_t) { return y < 60 ? kStone : kAir; }, SlotOfY(59));
    WeatherState state = SizedPools();
    state.precipitation = 1.0f;
    state.snowFraction = 1.0f;
    int lying = 0;
    for (int frame = 0; frame < 40; ++frame) UpdatePrecipitation(state, 0.1f, world, kPlayer);
    for (std::uint32_t i = 0; i < state.snowCount; ++i) {
        const PrecipitationParticle& flake = state.snowflakes[i];
        // The timer tells the two states apart: above zero the flake is lying, otherwise it is
        // falling. After 4 seconds the pool holds a mix of both.
        if (flake.groundTimer <= 0.0f) {
            ASSERT_GE(flake.position.y, 60.0f);  // never inside the ground
            continue;
        }
        ++lying;
        // A flake that lands is set exactly onto the top face of the stone, even if its last step
        // would have carried it below.
        ASSERT_EQ(flake.position.y, 60.0f);
        ASSERT_LE(flake.groundTimer, 2.5f);
    }
    // A loose lower bound, well under the 1800 live flakes, so the test does not hang on the exact
    // random draws.
    EXPECT_GT(lying, 100);
}

TEST(WeatherParticles, AtMostTwoDustDevilsAndOnlyInAStrongSandstorm)
{
    World world;
    // The pools are not sized here, because dust devils live in their own list and start without
    // any sand grains.
    WeatherState state;
    state.precipitation = 1.0f;
    state.sand = 1.0f;
    for (std::size_t expected : {1u, 2u, 2u}) {
        // Running the timer out before each update gives a new devil its chance every time. The
        // third round shows that the limit of two holds.
        state.dustDevilTimer = 0.0f;
        UpdatePrecipitation(state, 0.1f, world, kPlayer);
        ASSERT_EQ(state.dustDevils.size(), expected);
    }
    const DustDevil& devil = state.dustDevils[0];
    EXPECT_GE(devil.life, 18.0f);
    EXPECT_LE(devil.life, 38.0f);
    const float dx = devil.position.x - kPlayer.x;
    const float dz = devil.position.z - kPlayer.z;
    EXPECT_LE(std::sqrt(dx * dx + dz * dz), 34.0f + 1.0f);
    EXPECT_GE(std::sqrt(dx * dx + dz * dz), 14.0f - 1.0f);

    state.sand = 0.5f;  // calmer: the devils stay but no new one starts
    // Removing one makes room below the limit. Otherwise a full list, and not the calmer sand,
    // could be what stops a new devil.
    state.dustDevils.pop_back();
    state.dustDevilTimer = 0.0f;
    UpdatePrecipitation(state, 0.1f, world, kPlayer);
    EXPECT_EQ(state.dustDevils.size(), 1u);
    state.sand = 0.25f;  // dying down: they go
    UpdatePrecipitation(state, 0.1f, world, kPlayer);
    EXPECT_TRUE(state.dustDevils.empty());
}

TEST(WeatherParticles, CalmWindBlowsSandTowardPlusX)
{
    World world;
    WeatherState state = SizedPools();
    state.precipitation = 1.0f;
    state.sand = 1.0f;
    // The wind is almost still and points diagonally. Following it would also shift the grains
    // along z, so the unchanged z below shows that the default direction took over.
    state.wind = {0.005f, 0.0f, 0.005f};
    UpdatePrecipitation(state, 0.0f, world, kPlayer);
    ASSERT_EQ(state.sandCount, 1700u);
    std::vector<Vector3> start;
    for (std::uint32_t i = 0; i < state.sandCount; ++i) start.push_back(state.sandGrains[i].position);
    UpdatePrecipitation(state, 0.05f, world, kPlayer);
    for (std::uint32_t i = 0; i < state.sandCount; ++i) {
        const SandGrain& grain = state.sandGrains[i];
        // Grains move toward larger x, so a smaller x can only come from a respawn. Such a grain
        // starts again 20 blocks upwind of the player.
        if (grain.position.x < start[i].x) {  // respawned on the upwind edge
            ASSERT_NEAR(grain.position.x, kPlayer.x - 20.0f, 1e-3f);
            continue;
        }
        ASSERT_NEAR(grain.position.x - start[i].x, grain.speed * 0.05f, 1e-3f);
        ASSERT_EQ(grain.position.z, start[i].z);
    }
}

}  // namespace
