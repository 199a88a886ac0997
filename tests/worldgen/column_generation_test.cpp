/*
 * Builds real columns with WorldGenerator::GenerateColumn and judges the blocks that come out. A
 * test configures a generator (settingsOverride, lowHeight, spawn) before its first GenerateColumn
 * call, hands over the slots of a TestColumn, then reads fingerprints, single blocks or header
 * counts. ColumnInvariantProblem compares a column with its generator and answers with a text,
 * empty when it finds nothing. Columns built without a slot range have sections from y 0 up only,
 * so their deep slots stay null. Loops that search for a feature also count it, so a test fails
 * when the feature never turned up.
 */
#include "worldgen/world_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "content/ore_veins.h"
#include "content/world_gen_settings.h"
#include "terrain_checks.h"
#include "worldgen/biomes.h"

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// One constant object for the whole test program. Generators keep its address in settingsOverride,
// so it has to outlive them, and the worker threads read it at the same time, which works because
// nothing changes it after its initialization.
const WorldGenSettings& DefaultSettings()
{
    static const WorldGenSettings settings;
    return settings;
}

// The outermost columns of the 32-bit block range.
constexpr std::int32_t kLastColumn = kIntMax >> 5;
// The shift rounds down, so this is -67108864, whose first block is exactly kIntMin. The last
// column is 67108863 and covers blocks 2147483616 to 2147483647.
constexpr std::int32_t kFirstColumn = kIntMin >> 5;

// Filled by position in brace lists, so the field order matters. The spawn comes last with
// defaults, which lets most jobs name just seed, terrain kind and column.
struct ColumnJob {
    std::int32_t seed;
    bool lowHeight;
    std::int32_t cx;
    std::int32_t cz;
    std::int32_t spawnX = 0;
    std::int32_t spawnZ = 0;
};

// Starts from a fresh generator for each job, so nothing cached by an earlier column can reach the
// result. The worker threads call this at the same time; they share the constant settings and the
// job list but no generator.
std::uint64_t GenerateFingerprint(const ColumnJob& job)
{
    WorldGenerator generator(job.seed);
    generator.lowHeight = job.lowHeight;
    generator.settingsOverride = &DefaultSettings();
    generator.SetSpawn(job.spawnX, job.spawnZ, 0.0f);
    TestColumn column(job.cx, job.cz);
    generator.GenerateColumn(job.cx, job.cz, column.slots);
    return column.Fingerprint();
}

// Seeds 0, -1 and the extreme 32-bit values, both terrain kinds, columns at the
// origin, negative, across the sign change and far out (past the world's edge too),
// up to the outermost columns, whose border samples and cavern boxes reach past the
// 32-bit range; those also with the spawn beside them, so that rivers, caverns and
// zone stone lie there.
std::vector<ColumnJob> DeterminismJobs()
{
    const std::int32_t seeds[] = {0, -1, kIntMax, kIntMin, 20240611};
    const std::pair<std::int32_t, std::int32_t> places[] = {
        {0, 0},       {-1, -1},     {-1, 0},        {0, -1},          {3, -7},         {-25, 14},
        {40, 40},     {-90, 63},    {150, -151},    {-300, -299},     {1000, 999},     {-4000, 1234},
        {30000, -31000}, {-2000000, 2000000}, {2000000, -3}, {-77, -2000000}, {12, 345},  {-500, 500},
        {64, -64},    {7, 7},       {kLastColumn, kLastColumn}, {kFirstColumn, kFirstColumn},
        {kLastColumn, kFirstColumn}, {kFirstColumn, kLastColumn},
    };
    std::vector<ColumnJob> jobs;
    // Runs on across the seeds: 5 seeds times 24 places give 120 jobs, and every third one, 40 in
    // all, is a low-height world.
    int i = 0;
    for (std::int32_t seed : seeds) {
        for (const auto& [cx, cz] : places) {
            jobs.push_back({seed, (i++ % 3) == 0, cx, cz});
        }
    }
    for (std::int32_t seed : {12345, kIntMin}) {
        for (const auto& [cx, cz] : {std::pair{kLastColumn, kLastColumn}, std::pair{kFirstColumn, kFirstColumn},
                                     std::pair{kLastColumn, kFirstColumn}, std::pair{kFirstColumn, kLastColumn}}) {
            // Puts the spawn 9 blocks outside the column, on the side away from the limit. The
            // last column starts at kIntMax - 31 and the spawn is at kIntMax - 40; the first
            // column ends at kIntMin + 31 and the spawn is at kIntMin + 40.
            const std::int32_t spawnX = cx > 0 ? kIntMax - 40 : kIntMin + 40;
            const std::int32_t spawnZ = cz > 0 ? kIntMax - 40 : kIntMin + 40;
            jobs.push_back({seed, false, cx, cz, spawnX, spawnZ});
        }
    }
    return jobs;
}

// Computes each job twice, once in list order with generators reused and once shuffled over four
// threads with a new generator per job. A result that depended on cache contents, on earlier
// columns or on thread-local leftovers would differ between the two passes.
TEST(ColumnGeneration, SameBytesOnAnyThreadInAnyOrder)
{
    const std::vector<ColumnJob> jobs = DeterminismJobs();
    ASSERT_GE(jobs.size(), 100u);
    std::vector<std::uint64_t> inOrder;
    // One generator per seed on this thread, columns in order: the caches fill as they go.
    {
        std::unique_ptr<WorldGenerator> generator;
        for (const ColumnJob& job : jobs) {
            // Jobs are grouped by seed, so a generator lives through a run of neighbouring jobs.
            // Terrain kind and spawn change on the living generator, which also tests that
            // switching them leaves nothing stale behind.
            if (!generator || generator->seed != job.seed) {
                generator = std::make_unique<WorldGenerator>(job.seed);
                generator->settingsOverride = &DefaultSettings();
            }
            generator->lowHeight = job.lowHeight;
            if (generator->spawnX != job.spawnX || generator->spawnZ != job.spawnZ) {
                generator->SetSpawn(job.spawnX, job.spawnZ, 0.0f);
            }
            TestColumn column(job.cx, job.cz);
            generator->GenerateColumn(job.cx, job.cz, column.slots);
            inOrder.push_back(column.Fingerprint());
        }
    }
    // Not a constant terrain: the columns differ.
    std::vector<std::uint64_t> distinct = inOrder;
    // std::unique drops only neighbouring duplicates, so equal fingerprints must be brought
    // together first. More than 60 different values are wanted from the 128 jobs.
    std::sort(distinct.begin(), distinct.end());
    EXPECT_GT(std::unique(distinct.begin(), distinct.end()) - distinct.begin(), 60);

    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A fixed seed keeps the shuffled order the same from run to run, so a failure can be
    // repeated.
    std::shuffle(order.begin(), order.end(), std::mt19937(12345));
    std::vector<std::uint64_t> shuffled(jobs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            // The atomic counter hands out each position once. As order is a permutation, no two
            // threads write the same element of shuffled, and the vector is never resized
            // meanwhile, so no lock is needed.
            for (std::size_t k = next++; k < order.size(); k = next++) {
                shuffled[order[k]] = GenerateFingerprint(jobs[order[k]]);
            }
        });
    }
    // Joining comes before the comparison because it makes the workers' writes visible to this
    // thread.
    for (std::thread& worker : workers) worker.join();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(shuffled[i], inOrder[i]) << "seed " << jobs[i].seed << " column " << jobs[i].cx << ", " << jobs[i].cz;
    }
}

TEST(ColumnGeneration, ColumnsKeepTheTerrainInvariants)
{
    // Static because the cases store its address. The small zoneDistance brings the zones near
    // enough for the toxic bog and lava lake cases, whose columns lie within about 2000 blocks of
    // the spawn.
    static const WorldGenSettings closeZones = [] {
        WorldGenSettings settings;
        settings.zoneDistance = 0.05f;
        return settings;
    }();
    struct Case {
        const char* what;
        std::int32_t seed;
        std::int32_t cx;
        std::int32_t cz;
        const WorldGenSettings* settings;
        std::int32_t spawnX = 0;
        std::int32_t spawnZ = 0;
    };
    // Places picked for the feature named in the first field, which holds for this seed and these
    // settings. The name appears in failure messages only; the check itself is the same for each
    // case.
    const Case cases[] = {
        {"grove at the spawn", 12345, 0, 0, &DefaultSettings()},
        {"mountains above 192", 12345, -40, 25, &DefaultSettings()},
        {"clay canyon", 12345, 60, -90, &DefaultSettings()},
        {"high peak", 12345, 140, -154, &DefaultSettings()},
        {"ocean", 12345, -146, -150, &DefaultSettings()},
        {"river at 95", 12345, -12, -148, &DefaultSettings()},
        {"toxic bog", 12345, -9, -60, &closeZones},
        {"lava lake", 12345, -55, 45, &closeZones},
        {"seed 0", 0, -3, 5, &DefaultSettings()},
        {"seed -1", -1, 100, 100, &DefaultSettings()},
        {"outermost column beside its spawn", 12345, kLastColumn, kLastColumn, &DefaultSettings(), kIntMax - 40,
         kIntMax - 40},
        {"first column beside its spawn", 12345, kFirstColumn, kFirstColumn, &DefaultSettings(), kIntMin + 40,
         kIntMin + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldGenerator generator(c.seed);
        generator.lowHeight = false;
        generator.settingsOverride = c.settings;
        generator.SetSpawn(c.spawnX, c.spawnZ, 0.0f);
        TestColumn column(c.cx, c.cz);
        generator.GenerateColumn(c.cx, c.cz, column.slots);
        EXPECT_EQ(ColumnInvariantProblem(generator, c.cx, c.cz, column), "");
        // The non-air counts match the blocks.
        for (const ChunkSection* section : column.slots) {
            // The slots below y 0 were not allocated and are null here.
            if (section == nullptr) continue;
            const int blocks = static_cast<int>(std::count_if(section->blocks.begin(), section->blocks.end(),
                                                              [](BlockId id) { return id != 0; }));
            EXPECT_EQ(section->nonAirCount, blocks);
        }
    }
}

// The fluids of the special lakes: sludge with mud patches only at y 64, lava in the
// infernal core.
TEST(ColumnGeneration, SludgeAndLavaLakes)
{
    WorldGenSettings closeZones;
    closeZones.zoneDistance = 0.05f;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &closeZones;
    TestColumn bog(-9, -60);
    generator.GenerateColumn(-9, -60, bog.slots);
    TestColumn lava(-55, 45);
    generator.GenerateColumn(-55, 45, lava.slots);
    int sludge = 0;
    int magma = 0;
    // Both columns are scanned in one pass. At y 0 the lookup one block down falls in slot 13,
    // which is null and reads as air, so mud there is not counted as lying on sludge.
    for (std::int32_t y = 0; y < 320; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                const BlockId b = bog.At(x, y, z);
                sludge += b == blocks::kToxicSludge ? 1 : 0;
                if (b == blocks::kToxicMud && bog.At(x, y - 1, z) == blocks::kToxicSludge) {
                    EXPECT_EQ(y, kSeaLevel);
                }
                // Counts just magma with air right above it, the open surface of a lake; buried
                // magma does not satisfy the test.
                magma += lava.At(x, y, z) == blocks::kMagma && lava.At(x, y + 1, z) == blocks::kAir ? 1 : 0;
            }
        }
    }
    EXPECT_GT(sludge, 0);
    EXPECT_GT(magma, 0);
}

// A desert's sandstone reaches from 12 blocks under the top up to its filler, and the rock right
// below it is no longer sandstone: the deepest surface layer is laid with the surface rules.
TEST(ColumnGeneration, DesertSandstoneReachesTwelveBlocksDown)
{
    // The shifts push the climate to hot and dry so that the column turns out desert. Caves and
    // ore veins are switched off because either could replace a block of the sandstone band and
    // fail the exact comparison.
    WorldGenSettings hotAndDry;
    hotAndDry.temperatureShift = 1.0f;
    hotAndDry.humidityShift = -1.0f;
    hotAndDry.caves = false;
    const OreVeinSet noOres;
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &hotAndDry;
    generator.oreVeins = &noOres;
    TestColumn column(3, -2);
    generator.GenerateColumn(3, -2, column.slots);
    int deserts = 0;
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            const ColumnSample s = generator.SampleColumn(3 * 32 + x, -2 * 32 + z);
            // Takes the top from the sampler at world coordinates, here x 96 to 127 and z -64 to
            // -33. The minimum of 30 keeps the lowest block looked at, h - 13, at y 17 or higher,
            // inside the allocated sections.
            if (s.biome != biome::kDesert || s.height < 30) continue;
            ++deserts;
            const std::int32_t h = s.height;
            // Nine blocks are compared: with the top at 70 these are y 58 to 66, and y 57 must be
            // something else. The filler above h - 4 is left out.
            for (std::int32_t y = h - 12; y <= h - 4; ++y) {
                ASSERT_EQ(column.At(x, y, z), blocks::kSandstone) << x << "," << y << "," << z << " top " << h;
            }
            EXPECT_NE(column.At(x, h - 13, z), blocks::kSandstone) << x << "," << z;
        }
    }
    EXPECT_GT(deserts, 0);
}

// Water stands on the sea floor up to sea level and in rivers up to their level.
TEST(ColumnGeneration, SeaAndRiverWaterReachTheirSurface)
{
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &DefaultSettings();
    int wet = 0;
    // Tries up to 11 columns along z 0 and stops after three wet ones. Sampling the middle block
    // first is much cheaper than generating a column that turns out dry.
    for (std::int32_t cx = -60; cx <= 60 && wet < 3; cx += 12) {
        const ColumnSample s = generator.SampleColumn(cx * 32 + 16, 16);
        // Ground at or above the water surface has no water standing on it, and columns touched by
        // the void are left out as well.
        if (s.height >= s.WaterSurface() || s.voidness > 0.15f) continue;
        ++wet;
        TestColumn column(cx, 0);
        generator.GenerateColumn(cx, 0, column.slots);
        EXPECT_EQ(ColumnInvariantProblem(generator, cx, 0, column), "") << cx;
        EXPECT_TRUE(IsFluidAt(column.At(16, s.WaterSurface(), 16), s.WaterSurface()));
        EXPECT_EQ(column.At(16, s.WaterSurface() + 1, 16), blocks::kAir);
    }
    EXPECT_GT(wet, 0);
}

// Shows that ColumnInvariantProblem can fail. Both fakes stand at column -40, 25, where the
// generated terrain passes the same check.
TEST(ColumnGeneration, FlatOrRandomTerrainFailsTheColumnChecks)
{
    WorldGenerator generator(12345);
    generator.lowHeight = false;
    generator.settingsOverride = &DefaultSettings();
    TestColumn flat(-40, 25);
    TestColumn random(-40, 25);
    std::minstd_rand draw(1);
    for (std::int32_t y = 0; y < 320; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                const BlockId level = y < 70 ? blocks::kStone : (y == 70 ? blocks::kGrass : blocks::kAir);
                // Slot and local height as the fixture computes them: y 70 gives 518 >> 5 = slot
                // 16 and local y 6.
                flat.slots[(y + 448) >> 5]->blocks[SectionIndex(x, y & 31, z)] = level;
                random.slots[(y + 448) >> 5]->blocks[SectionIndex(x, y & 31, z)] = static_cast<BlockId>(draw() % 250);
            }
        }
    }
    EXPECT_NE(ColumnInvariantProblem(generator, -40, 25, flat), "");
    EXPECT_NE(ColumnInvariantProblem(generator, -40, 25, random), "");
}

// Removes the section at y 0 from the slots while the others stay present. The planted block and
// its count of 1 show that the sections above are neither filled nor cleared.
TEST(ColumnGeneration, WithoutTheSectionAtYZeroNothingAboveIsWritten)
{
    WorldGenerator generator(5);
    generator.settingsOverride = &DefaultSettings();
    TestColumn column(2, 2, 0, kColumnSlotCount - 1);
    column.slots[kSlotOfYZero] = nullptr;
    column.owned[kSlotOfYZero + 1]->blocks[7] = blocks::kGlass;  // a caller's block stays
    column.owned[kSlotOfYZero + 1]->nonAirCount = 1;
    generator.GenerateColumn(2, 2, column.slots);
    for (int s = kSlotOfYZero + 1; s < kColumnSlotCount; ++s) {
        EXPECT_EQ(column.owned[s]->nonAirCount, s == kSlotOfYZero + 1 ? 1 : 0) << s;
    }
    EXPECT_EQ(column.owned[kSlotOfYZero + 1]->blocks[7], blocks::kGlass);
}

// Generates the same column in both terrain kinds. The limit in threadGeneration belongs to the
// thread and is replaced by the next GenerateColumn, so it is read right after each call.
TEST(ColumnGeneration, ClassicWorldsStopBelowTheirHeightLimit)
{
    // These mountains of seed 12345 rise above 192 in a current world; a classic world
    // writes nothing at or above y 192.
    const int firstHighSlot = (192 + 448) >> 5;
    WorldGenerator current(12345);
    current.lowHeight = false;
    current.settingsOverride = &DefaultSettings();
    TestColumn tall(-40, 25);
    current.GenerateColumn(-40, 25, tall.slots);
    EXPECT_EQ(threadGeneration.heightLimit, 320);
    // Slot 20 starts at y 192, since (192 + 448) >> 5 = 20. Blocks here prove that the classic
    // column below is really cut off and not just low at this place.
    EXPECT_GT(tall.slots[firstHighSlot]->nonAirCount, 0);

    WorldGenerator classic(12345);
    // lowHeight is left at its default, which gives the classic world with its limit of 192.
    classic.settingsOverride = &DefaultSettings();
    TestColumn column(-40, 25);
    classic.GenerateColumn(-40, 25, column.slots);
    EXPECT_EQ(threadGeneration.heightLimit, 192);
    for (int s = firstHighSlot; s < kColumnSlotCount; ++s) {
        EXPECT_EQ(column.slots[s]->nonAirCount, 0) << s;
    }
    EXPECT_EQ(ColumnInvariantProblem(classic, -40, 25, column), "");
}

}  // namespace
