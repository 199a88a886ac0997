/*
 * Exercises lightning on two levels: a strike at a chosen spot through StrikeLightningAt, and the
 * timed strikes that UpdateWeatherParticles starts by itself. Both write into a WeatherState, and
 * the tests read the bolts, the flash, the timer and the random state back from it. Sounds leave
 * through a callback that collects them in a vector. Within a test the updates build on each
 * other, so moving or adding a step changes the ages and timers expected further down.
 */
#include "scene/weather_lightning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/weather_update.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

using world_testing::PutBlock;
using blocks::kStone;

// The height of 64 enters several expected values below: the top of a bolt, the ground reported
// for an empty column, and the end of the path there.
const Vector3 kPlayer{0.5f, 64.0f, 0.5f};
constexpr std::uint8_t kPlains = 2;
constexpr std::uint8_t kThunderSpirePeaks = 35;

// The main path: the points before the first separator.
std::vector<Vector3> MainPath(const LightningBolt& bolt)
{
    std::vector<Vector3> path;
    for (const Vector3& p : bolt.points) {
        // A separator is a point whose x is NaN. It has to be found with isnan, because NaN
        // compares unequal even to itself. A bolt without a separator is returned whole.
        if (std::isnan(p.x)) break;
        path.push_back(p);
    }
    return path;
}

TEST(WeatherLightning, AStrikeRunsFromHighAboveDownToTheFirstBlockingBlock)
{
    World world;
    PutBlock(world, 5, 40, 5, kStone);
    // The flower fills the cell from 41 to 42. If it stopped the bolt, the strike would end at 42
    // and not on the stone's top face at 41.
    PutBlock(world, 5, 41, 5, 9);  // a red flower: lightning passes it
    WeatherState state;
    std::vector<WeatherSound> sounds;
    // 5.5, 5.5 is the middle of the column built above and about 7 blocks from the player, which
    // is near enough for both sounds.
    const float ground = StrikeLightningAt(state, world, kPlayer, 5.5f, 5.5f,
                                           [&](const WeatherSound& sound) { sounds.push_back(sound); });
    EXPECT_EQ(ground, 41.0f);
    ASSERT_EQ(state.bolts.size(), 1u);
    EXPECT_EQ(state.flash, 1.0f);
    const std::vector<Vector3> path = MainPath(state.bolts[0]);
    ASSERT_GE(path.size(), 7u);
    EXPECT_EQ(path.front().y, 64.0f + 70.0f);  // above the higher of ground and player
    EXPECT_EQ(path.back().y, 41.0f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Strictly falling heights also mean that no two points of the main path share a y, so the
        // branch check below can match one point at most.
        ASSERT_LT(path[i].y, path[i - 1].y);
        ASSERT_GE(path[i].y, 41.0f);
    }
    // Every branch starts at a point of the main path after a separator.
    const std::vector<Vector3>& points = state.bolts[0].points;
    int branches = 0;
    // path.size() is the index of the first separator, or the end of the list if there is none, so
    // the loop sees exactly the part that MainPath left out.
    for (std::size_t i = path.size(); i < points.size(); ++i) {
        if (!std::isnan(points[i].x)) continue;
        ++branches;
        // Guards the read of points[i + 1]: a separator must be followed by at least one point.
        ASSERT_LT(i + 1, points.size());
        bool onPath = false;
        // Starting at k = 1 rejects a branch from the very top of the bolt. The exact comparison
        // holds only if the branch starts with the same float values as the main path's point.
        for (std::size_t k = 1; k < path.size(); ++k) onPath |= path[k].x == points[i + 1].x && path[k].y == points[i + 1].y;
        EXPECT_TRUE(onPath);
    }
    EXPECT_GE(branches, 1);
    EXPECT_LE(branches, 3);

    // A near strike thunders and zaps, both at the strike's foot.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].sound, kThunderSound);
    EXPECT_EQ(sounds[1].sound, kLightningZapSound);
    for (const WeatherSound& sound : sounds) {
        EXPECT_EQ(sound.position.y, 41.0f);
        EXPECT_NEAR(sound.pitch, 0.95f, 0.08f);
    }
    EXPECT_EQ(sounds[0].maxDistance, 350.0f);
    EXPECT_EQ(sounds[1].maxDistance, 100.0f);
}

TEST(WeatherLightning, AColumnWithoutBlocksStrikesBelowThePlayer)
{
    World world;
    WeatherState state;
    std::vector<WeatherSound> sounds;
    // The strike is about 121 blocks away: past the zap's limit of 100, within the thunder's 350.
    const float ground = StrikeLightningAt(state, world, kPlayer, -120.5f, -3.5f,
                                           [&](const WeatherSound& sound) { sounds.push_back(sound); });
    EXPECT_EQ(ground, kPlayer.y);
    ASSERT_EQ(state.bolts.size(), 1u);
    // The reported ground and the end of the path differ here: the call returns 64, while the
    // drawn bolt runs on to 60.
    EXPECT_EQ(MainPath(state.bolts[0]).back().y, kPlayer.y - 4.0f);
    ASSERT_EQ(sounds.size(), 1u);  // too far for the zap
    EXPECT_EQ(sounds[0].sound, kThunderSound);

    // The sound hook does not change the weather's draws.
    WeatherState silent;
    StrikeLightningAt(silent, world, kPlayer, -120.5f, -3.5f);
    // Both states start from the same seed, so equal random states afterwards show that both calls
    // advanced the generator alike.
    EXPECT_EQ(silent.random, state.random);
}

// Full rain and full storminess, the combination under which the timer runs. The timer keeps its
// default of 2 seconds unless a test sets it.
WeatherState Storm()
{
    WeatherState state;
    state.precipitation = 1.0f;
    state.storminess = 1.0f;
    return state;
}

TEST(WeatherLightning, AutomaticStrikesWaitForTheTimerAndRepeatWithTheSeed)
{
    constexpr float kStep = 0.0625f;  // exact in binary: eight steps make the half second
    World world;
    WeatherState state = Storm();
    state.lightningTimer = 0.5f;
    for (int frame = 1; frame <= 7; ++frame) {
        UpdateWeatherParticles(state, kStep, world, kPlayer, kPlains);
        // Seven steps add up to 0.4375 s, which leaves 0.0625 s on the timer. The eighth step
        // brings it to exactly zero.
        ASSERT_TRUE(state.bolts.empty()) << frame;
    }
    // Waiting must not use up random numbers, or the strike would depend on the number of frames
    // before it.
    EXPECT_EQ(state.random, kWeatherRandomSeed);
    UpdateWeatherParticles(state, kStep, world, kPlayer, kPlains);
    ASSERT_EQ(state.bolts.size(), 1u);
    // The flash is still at full strength after the striking frame, so that frame's fade of 4 *
    // 0.0625 = 0.25 must not touch a new flash.
    EXPECT_EQ(state.flash, 1.0f);
    // The next wait falls into one of two separate ranges, a quick follow-up or a long pause. A
    // value between 0.6 and 3 seconds fails both.
    const bool quick = state.lightningTimer >= 0.25f && state.lightningTimer <= 0.6f;
    const bool slow = state.lightningTimer >= 3.0f && state.lightningTimer <= 8.0f;
    EXPECT_TRUE(quick || slow) << state.lightningTimer;
    const std::vector<Vector3> path = MainPath(state.bolts[0]);
    const float dx = path.back().x - kPlayer.x;
    const float dz = path.back().z - kPlayer.z;
    EXPECT_GE(std::sqrt(dx * dx + dz * dz), 25.0f - 8.0f);  // 25..90 blocks away, the path wanders a little
    EXPECT_LE(std::sqrt(dx * dx + dz * dz), 90.0f + 8.0f);

    // The same seed and the same steps give the same bolt.
    WeatherState again = Storm();
    again.lightningTimer = 0.5f;
    for (int frame = 0; frame < 8; ++frame) UpdateWeatherParticles(again, kStep, world, kPlayer, kPlains);
    ASSERT_EQ(again.bolts.size(), 1u);
    ASSERT_EQ(again.bolts[0].points.size(), state.bolts[0].points.size());
    for (std::size_t i = 0; i < again.bolts[0].points.size(); ++i) {
        const Vector3& a = again.bolts[0].points[i];
        const Vector3& b = state.bolts[0].points[i];
        // Separators need their own branch, since ASSERT_EQ on two NaN values fails even when the
        // bolts agree.
        if (std::isnan(b.x)) {
            ASSERT_TRUE(std::isnan(a.x));
            continue;
        }
        ASSERT_EQ(a.x, b.x);
        ASSERT_EQ(a.y, b.y);
        ASSERT_EQ(a.z, b.z);
    }
    EXPECT_EQ(again.random, state.random);
    EXPECT_EQ(again.lightningTimer, state.lightningTimer);

    // The bolt lives 0.36 s; the flash fades at 4 per second.
    state.lightningTimer = 100.0f;
    UpdateWeatherParticles(state, kStep, world, kPlayer, kPlains);
    EXPECT_EQ(state.flash, 0.75f);
    // The flash reaches zero on the fourth frame; the fifth shows that it stays there and does not
    // go negative.
    for (int frame = 2; frame <= 5; ++frame) UpdateWeatherParticles(state, kStep, world, kPlayer, kPlains);
    ASSERT_EQ(state.bolts.size(), 1u);  // 0.3125 s old
    EXPECT_EQ(state.flash, 0.0f);
    // The sixth step makes the bolt 0.375 s old, past its 0.36 s.
    UpdateWeatherParticles(state, kStep, world, kPlayer, kPlains);
    EXPECT_TRUE(state.bolts.empty());

    // A long frame counts as a tenth of a second here too.
    UpdateWeatherParticles(state, 5.0f, world, kPlayer, kPlains);
    // Six short steps take 0.375 s and the long one counts as 0.1 s, so about 99.525 s remain.
    // Counting the full 5 seconds would leave 94.625.
    EXPECT_NEAR(state.lightningTimer, 100.0f - 6.0f * kStep - 0.1f, 1e-4f);
}

struct AllowCase {
    const char* name;
    float precipitation, storminess, snowFraction, aridity;
    std::uint8_t cosmicStorm;
    std::uint8_t biome;
    bool allowed;
};

TEST(WeatherLightning, OnlyStormsCosmicStormsAndThunderPeaksRunTheTimer)
{
    // Each refused rain row differs from the thunderstorm row in a single value, so a failure
    // points at one condition. The last two rows have no rain at all.
    const std::vector<AllowCase> cases = {
        {"thunderstorm", 1.0f, 1.0f, 0.0f, 0.0f, 0, kPlains, true},
        {"rain without thunder", 1.0f, 0.5f, 0.0f, 0.0f, 0, kPlains, false},
        {"a snowy storm", 1.0f, 1.0f, 0.3f, 0.0f, 0, kPlains, false},
        {"a storm over dry land", 1.0f, 1.0f, 0.0f, 0.5f, 0, kPlains, false},
        {"light rain", 0.8f, 1.0f, 0.0f, 0.0f, 0, kPlains, false},
        {"cosmic storm on a clear day", 0.0f, 0.0f, 0.0f, 0.0f, 1, kPlains, true},
        {"thunder spire peaks", 0.0f, 0.0f, 0.0f, 0.0f, 0, kThunderSpirePeaks, true},
    };
    World world;
    for (const AllowCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherState state;
        state.precipitation = c.precipitation;
        state.storminess = c.storminess;
        state.snowFraction = c.snowFraction;
        state.aridity = c.aridity;
        state.cosmicStorm = c.cosmicStorm;
        // Starts the cosmic storm at full level, since the level otherwise eases in over many
        // frames and would still be near zero after one step.
        state.cosmicLevel = c.cosmicStorm ? 1.0f : 0.0f;
        UpdateWeatherParticles(state, 0.1f, world, kPlayer, c.biome);
        // One step of 0.1 takes the default 2.0 to 1.9 where lightning is allowed and leaves it
        // alone elsewhere. No case gets as far as a strike.
        EXPECT_NEAR(state.lightningTimer, c.allowed ? 1.9f : 2.0f, 1e-5f);
    }
}

TEST(WeatherLightning, TheCosmicLevelFollowsTheStormSmoothly)
{
    World world;
    WeatherState state;
    state.cosmicStorm = 1;
    for (int frame = 0; frame < 10; ++frame) UpdateWeatherParticles(state, 0.1f, world, kPlayer, kPlains);
    // Ten steps make one second, and an exponential approach at a rate of 0.25 per second has then
    // covered about 0.221 of the way to 1.
    EXPECT_NEAR(state.cosmicLevel, 1.0f - std::exp(-0.25f), 1e-4f);
    state.cosmicStorm = 0;
    UpdateWeatherParticles(state, 0.1f, world, kPlayer, kPlains);
    EXPECT_LT(state.cosmicLevel, 1.0f - std::exp(-0.25f));
}

}  // namespace
