#include "worldgen/river_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "content/world_gen_settings.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/shared_plans.h"

namespace {

struct Point {
    std::int32_t x;
    std::int32_t z;
};

WorldGenerator ModernGenerator(std::int32_t seed, const WorldGenSettings& settings)
{
    WorldGenerator generator(seed);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    return generator;
}

// Columns inside river corridors on land, where the sampler asks for levels.
std::vector<Point> RiverColumns(const WorldGenerator& generator, int wanted)
{
    std::vector<Point> found;
    for (std::int32_t z = -6000; z <= 6000 && static_cast<int>(found.size()) < wanted; z += 64) {
        for (std::int32_t x = -6000; x <= 6000 && static_cast<int>(found.size()) < wanted; x += 64) {
            if (std::fabs(generator.RiverField(x, z)) < 0.012f && generator.SampleColumnRaw(x, z, true).height > 66) {
                found.push_back({x, z});
            }
        }
    }
    return found;
}

TEST(RiverLevels, ChannelLevelStepsDownByThreeAndAHalf)
{
    struct Case {
        float m;
        float level;
    };
    const Case cases[] = {{50.0f, 64.0f}, {66.0f, 64.0f}, {66.1f, 64.0f}, {67.5f, 67.5f},
                          {70.9f, 67.5f}, {71.0f, 71.0f}, {119.0f, 116.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChannelLevelForHeight(c.m), c.level) << c.m;
    }
}

TEST(RiverLevels, RiverFieldIsTheSamplersField)
{
    const WorldGenSettings settings;
    const WorldGenerator generator = ModernGenerator(12345, settings);
    // The corridor flag of the sampler follows the same field.
    for (std::int32_t x = -3000; x <= 3000; x += 7) {
        const ColumnSample s = generator.SampleColumnRaw(x, 1234, false);
        if (s.nearRiver) {
            EXPECT_LT(std::fabs(generator.RiverField(x, 1234)), 0.03f);
        }
    }
}

TEST(RiverLevels, LowCellsLieAtSeaLevelAndRiverlessDiscsGiveTheFallback)
{
    const WorldGenSettings settings;
    const WorldGenerator generator = ModernGenerator(12345, settings);
    int low = 0;
    int riverless = 0;
    for (std::int32_t cz = -1500; cz <= 1500; cz += 97) {
        for (std::int32_t cx = -1500; cx <= 1500; cx += 89) {
            const std::int32_t centre = generator.SampleColumnRaw(4 * cx + 2, 4 * cz + 2, true).height;
            if (centre < 63) {
                ++low;
                EXPECT_EQ(generator.RiverCellLevel(cx, cz), 64.0f) << cx << ", " << cz;
            }
            if (generator.RiverDiscLevel(cx, cz) >= kNoRiverLevel) {
                ++riverless;
                EXPECT_EQ(generator.SettledRiverLevel(4 * cx + 1, 4 * cz + 3, 123.25f), 123.25f);
            }
        }
    }
    EXPECT_GT(low, 0);
    EXPECT_GT(riverless, 0);
}

TEST(RiverLevels, SettledLevelDropsAtMostSevenAndAHalfBelowTheDisc)
{
    const WorldGenSettings settings;
    const WorldGenerator generator = ModernGenerator(7, settings);
    const std::vector<Point> columns = RiverColumns(generator, 60);
    ASSERT_GE(columns.size(), 20u);
    int settledLower = 0;
    for (const Point& p : columns) {
        const float start = generator.RiverDiscLevel(FloorDiv(p.x, 4), FloorDiv(p.z, 4));
        const float settled = generator.SettledRiverLevel(p.x, p.z, -1.0f);
        if (start >= kNoRiverLevel) {
            EXPECT_EQ(settled, -1.0f);
            continue;
        }
        EXPECT_LE(settled, start) << p.x << ", " << p.z;
        EXPECT_GE(settled, start - 7.5f) << p.x << ", " << p.z;
        settledLower += settled < start ? 1 : 0;
    }
    EXPECT_GT(settledLower, 0);  // some basins spill to a lower level
}

std::vector<float> LevelsOf(const WorldGenerator& generator, const std::vector<Point>& columns)
{
    std::vector<float> levels;
    for (const Point& p : columns) {
        levels.push_back(generator.SettledRiverLevel(p.x, p.z, generator.RiverChannelLevel(p.x, p.z, generator.RiverField(p.x, p.z))));
        levels.push_back(static_cast<float>(generator.SampleColumn(p.x, p.z).height));
    }
    return levels;
}

std::vector<float> LevelsOnAFreshThread(const WorldGenerator& generator, const std::vector<Point>& columns)
{
    std::vector<float> levels;
    std::thread worker([&] { levels = LevelsOf(generator, columns); });
    worker.join();
    return levels;
}

// The levels are a function of the seed, the spawn, the terrain-height flag and the
// settings. A thread whose caches were filled under other values must answer as a
// fresh thread does, also when the same generator changes its options in between.
TEST(RiverLevels, CachesFollowSpawnTerrainFlagAndSettings)
{
    const WorldGenSettings settings;
    WorldGenSettings closeZones;
    closeZones.zoneDistance = 0.05f;
    WorldGenerator generator = ModernGenerator(7, settings);
    const std::vector<Point> columns = RiverColumns(generator, 80);
    ASSERT_GE(columns.size(), 40u);

    const std::vector<float> start = LevelsOf(generator, columns);
    std::vector<float> previous = start;
    const auto change = [&](const char* what, auto&& apply) {
        SCOPED_TRACE(what);
        apply();
        const std::vector<float> cached = LevelsOf(generator, columns);
        const std::vector<float> fresh = LevelsOnAFreshThread(generator, columns);
        EXPECT_EQ(cached, fresh);
        EXPECT_NE(fresh, previous);  // the change matters at some of these columns
        previous = fresh;
    };
    // Far from the spawn the distance rings bring other zone biomes and heights.
    change("spawn", [&] { generator.SetSpawn(30000, -20000, 0.0f); });
    change("terrain flag", [&] { generator.lowHeight = true; });
    change("settings", [&] { generator.settingsOverride = &closeZones; });

    generator.settingsOverride = &settings;
    generator.lowHeight = false;
    generator.SetSpawn(0, 0, 0.0f);
    EXPECT_EQ(LevelsOf(generator, columns), start);
}

// The thread remembers levels in slots chosen by the low bits of the cell coordinates, so
// cells 2048 blocks apart on x or z take each other's slots in every table: asked in turn,
// each keeps the level a fresh thread gives it.
TEST(RiverLevels, CellsTakingEachOthersSlotsKeepTheirLevels)
{
    const WorldGenSettings settings;
    const WorldGenerator generator = ModernGenerator(7, settings);
    const std::vector<Point> columns = RiverColumns(generator, 30);
    ASSERT_GE(columns.size(), 20u);
    std::vector<std::vector<Point>> rounds = {columns};
    for (const Point step : {Point{2048, 0}, Point{0, 2048}, Point{-2048, 2048}}) {
        std::vector<Point> moved;
        for (const Point& p : columns) moved.push_back({p.x + step.x, p.z + step.z});
        rounds.push_back(moved);
    }
    rounds.push_back(columns);

    std::vector<std::vector<float>> turns;
    std::thread worker([&] {
        for (const std::vector<Point>& round : rounds) turns.push_back(LevelsOf(generator, round));
    });
    worker.join();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        EXPECT_EQ(turns[i], LevelsOnAFreshThread(generator, rounds[i])) << "round " << i;
    }
}

// At the ends of the 32-bit range the river cells, their centres and the course samples
// wrap instead of overflowing, and the levels there are as reproducible as anywhere.
TEST(RiverLevels, OutermostColumnsHaveReproducibleLevels)
{
    constexpr std::int32_t kMax = 2147483647;
    constexpr std::int32_t kMin = -2147483647 - 1;
    const WorldGenSettings settings;
    for (const Point spawn : {Point{kMax - 40, kMax - 40}, Point{kMin + 40, kMin + 40}}) {
        WorldGenerator generator = ModernGenerator(12345, settings);
        generator.SetSpawn(spawn.x, spawn.z, 0.0f);
        const std::vector<Point> columns = {{kMax, kMax}, {kMax - 1, kMax - 3}, {kMin, kMin}, {kMin + 2, kMin},
                                            {kMax, kMin}, {kMin, kMax},         {kMax - 900, kMax - 5}};
        EXPECT_EQ(LevelsOf(generator, columns), LevelsOnAFreshThread(generator, columns));
    }
}

// The generators of one world hand each other their levels: a fresh thread answers from what
// another thread made, threads filling the tables at once answer alike, and a generator of
// other inputs on the same plans gets its own levels, not the others'.
TEST(RiverLevels, GeneratorsOfOneWorldShareLevelsKeptApartByTheirInputs)
{
    const WorldGenSettings settings;
    WorldGenerator alone = ModernGenerator(7, settings);
    const std::vector<Point> columns = RiverColumns(alone, 60);
    ASSERT_GE(columns.size(), 30u);
    const std::vector<float> near = LevelsOnAFreshThread(alone, columns);
    alone.SetSpawn(30000, -20000, 0.0f);
    const std::vector<float> far = LevelsOnAFreshThread(alone, columns);
    ASSERT_NE(near, far);

    const auto plans = std::make_shared<SharedPlans>();
    WorldGenerator home = ModernGenerator(7, settings);
    home.sharedPlans = plans;
    WorldGenerator away = ModernGenerator(7, settings);
    away.sharedPlans = plans;
    away.SetSpawn(30000, -20000, 0.0f);

    std::vector<std::vector<float>> together(3);
    std::vector<std::thread> workers;
    for (std::vector<float>& levels : together) workers.emplace_back([&] { levels = LevelsOf(home, columns); });
    for (std::thread& worker : workers) worker.join();
    for (const std::vector<float>& levels : together) EXPECT_EQ(levels, near);
    EXPECT_EQ(LevelsOnAFreshThread(home, columns), near);
    EXPECT_EQ(LevelsOnAFreshThread(away, columns), far);
    EXPECT_EQ(LevelsOnAFreshThread(home, columns), near);
}

// A shared slot holds one cell: cells whose low coordinate bits meet take it from each other,
// and the rest of their coordinates, to the ends of the 32-bit range, tell them apart.
TEST(RiverLevels, SharedTableSlotsHoldOneCellEach)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    using Table = SharedLevelTable<9, 9>;
    struct Case {
        Point cell;
        std::uint32_t code;
        bool kept;  // still there once every case is put, in order
    };
    const Case cases[] = {
        {{0, 0}, 5, false},   {{512, 0}, 6, false},  {{0, 512}, 7, false},
        {{-512, -512}, Table::kCodeLimit - 1, true}, {{kMax, kMin}, 1, true},
        {{kMin, kMax}, 2, true}, {{1, 0}, 3, true},
    };
    Table table;
    std::uint32_t code = 0;
    for (const Case& c : cases) EXPECT_FALSE(table.Find(CellKey(c.cell.x, c.cell.z), code));
    for (const Case& c : cases) {
        table.Put(CellKey(c.cell.x, c.cell.z), c.code);
        ASSERT_TRUE(table.Find(CellKey(c.cell.x, c.cell.z), code));
        EXPECT_EQ(code, c.code);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << ", " << c.cell.z);
        code = 0;
        EXPECT_EQ(table.Find(CellKey(c.cell.x, c.cell.z), code), c.kept);
        EXPECT_EQ(code, c.kept ? c.code : 0u);
    }
}

}  // namespace

// A settled level is a function of its cell: the cells of a river's patch asked in one order
// or the other, each on a fresh thread, settle alike, also where a flood from a neighbour
// already reached them.
TEST(RiverLevels, SettledLevelsDoNotHangOnTheOrderTheCellsAreAsked)
{
    const WorldGenSettings settings;
    const WorldGenerator generator = ModernGenerator(7, settings);
    const std::vector<Point> rivers = RiverColumns(generator, 12);
    ASSERT_GE(rivers.size(), 6u);
    std::vector<Point> columns;
    for (const Point& p : rivers) {
        for (std::int32_t dz = -24; dz <= 24; dz += 4) {
            for (std::int32_t dx = -24; dx <= 24; dx += 4) columns.push_back({p.x + dx, p.z + dz});
        }
    }
    const auto settle = [&generator](const std::vector<Point>& asked) {
        std::vector<float> levels;
        std::thread worker([&] {
            for (const Point& p : asked) levels.push_back(generator.SettledRiverLevel(p.x, p.z, -1.0f));
        });
        worker.join();
        return levels;
    };
    const std::vector<float> forward = settle(columns);
    const std::vector<Point> reversedColumns(columns.rbegin(), columns.rend());
    std::vector<float> backward = settle(reversedColumns);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, backward);
    int settledAboveSea = 0;
    for (const float level : forward) settledAboveSea += level > static_cast<float>(kSeaLevel) ? 1 : 0;
    EXPECT_GT(settledAboveSea, 0) << "the patches hold rivers above the sea";
}

// A thread that gives its tables back, once or again between the questions of one patch,
// answers every level as a thread that never did.
TEST(RiverLevels, ReleasedTablesAnswerAsAFreshThread)
{
    const WorldGenSettings settings;
    const WorldGenerator generator = ModernGenerator(7, settings);
    const std::vector<Point> columns = RiverColumns(generator, 40);
    ASSERT_GE(columns.size(), 20u);
    const std::vector<float> fresh = LevelsOnAFreshThread(generator, columns);

    std::vector<float> afterRelease;
    std::vector<float> releasedBetween;
    std::thread worker([&] {
        ReleaseRiverCaches();  // nothing taken yet
        LevelsOf(generator, columns);
        ReleaseRiverCaches();
        afterRelease = LevelsOf(generator, columns);
        for (const Point& p : columns) {
            const std::vector<float> one = LevelsOf(generator, {p});
            releasedBetween.insert(releasedBetween.end(), one.begin(), one.end());
            ReleaseRiverCaches();
        }
    });
    worker.join();
    EXPECT_EQ(afterRelease, fresh);
    EXPECT_EQ(releasedBetween, fresh);
}
