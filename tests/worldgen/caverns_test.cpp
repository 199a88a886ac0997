/*
 * Checks that underground planning is repeatable and stays inside fixed ranges, from planned
 * caverns and ravines to zone layers, generated rock and the growths placed in caverns. Plans are
 * compared as text, so a single string comparison covers many cells and also shows where a cavern
 * or ravine is absent. The zone tests fill a ZoneRecord by hand to pin its rules exactly, then
 * check the generator's point query and a generated column against the same zones. The growth
 * tests write into a bare test column and read single blocks back. The cavern cache lives in the
 * generator, so tests build their own world, and the order of settings changes and queries matters
 * where caching is tested.
 */
#include "worldgen/caverns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "column_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/feature_builders.h"

namespace {

// Zero, minus one and both ends of the 32-bit range, where sign or overflow mistakes in seed
// mixing would show first. The order counts: the first two entries are also compared with each
// other.
constexpr std::array<std::int32_t, 4> kSeeds = {0, -1, std::numeric_limits<std::int32_t>::max(),
                                                std::numeric_limits<std::int32_t>::min()};

// Turns a plan into text for comparison. Radii are rounded to three decimals and the shaft radius
// to one, so smaller differences go unnoticed.
std::string DescribeCavern(const Cavern& c)
{
    // A longer text would be cut at the end of the buffer by snprintf, not written past it, and
    // the return converts the array into a string of its own.
    char text[256];
    std::snprintf(text, sizeof text, "%d,%d,%d r%.3f,%.3f,%.3f f%d k%d h%u s%d@%d,%d/%.1f", c.centreX, c.centreY,
                  c.centreZ, static_cast<double>(c.radiusX), static_cast<double>(c.radiusY),
                  static_cast<double>(c.radiusZ), c.floorLevel, c.kind, c.hash, c.hasShaft ? 1 : 0, c.shaftX, c.shaftZ,
                  static_cast<double>(c.shaftRadius));
    return text;
}

// The direction keeps six decimals because a small turn moves the far end of a long ravine, while
// the length is compared only to the whole block.
std::string DescribeRavine(const Ravine& r)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.1f,%.1f d%.6f,%.6f l%.0f w%.2f f%d h%u", static_cast<double>(r.startX),
                  static_cast<double>(r.startZ), static_cast<double>(r.dirX), static_cast<double>(r.dirZ),
                  static_cast<double>(r.length), static_cast<double>(r.wigglePhase), r.floorY, r.hash);
    return text;
}

// Caverns and ravines of a spread of cells, near and far, for one seed on a fresh generator.
std::string DescribeUnderground(std::int32_t seed)
{
    // A new world per call means no cavern cached by an earlier call can make two descriptions
    // agree.
    PlannerWorld world(seed);
    std::string text;
    // Used for both axes, giving 49 cells. The farthest lies at block -1200000 * 112 = -134400000,
    // still well inside 32 bits.
    const std::array<std::int32_t, 7> cells = {-3, -1, 0, 1, 2, 90000, -1200000};
    for (std::int32_t cz : cells) {
        for (std::int32_t cx : cells) {
            Cavern cavern;
            // The dash records an absent cavern, so two runs that disagree about presence alone
            // still give different texts.
            text += world.generator.CavernAt(cx, cz, cavern) ? DescribeCavern(cavern) : "-";
            Ravine ravine;
            // Ravines are planned from the cell and a salt made from the seed, without the
            // generator.
            text += RavineAt(cx, cz, CaveWorldSalt(seed), ravine) ? DescribeRavine(ravine) : "-";
            text += "\n";
        }
    }
    return text;
}

TEST(Caverns, SamePlansOnFreshGeneratorsAndThreads)
{
    std::array<std::string, kSeeds.size()> inOrder;
    for (std::size_t i = 0; i < kSeeds.size(); ++i) inOrder[i] = DescribeUnderground(kSeeds[i]);
    std::array<std::string, kSeeds.size()> threaded;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < kSeeds.size(); ++i) {
        // Threads start with the last seed first, so a result that depended on the order of
        // planning would differ from the first pass. The index is captured by value because it
        // changes with the loop, and each thread writes its own array element, so no lock is
        // needed.
        const std::size_t j = kSeeds.size() - 1 - i;
        threads.emplace_back([&threaded, j] { threaded[j] = DescribeUnderground(kSeeds[j]); });
    }
    // The results may be read only after the joins; destroying a thread that is still joinable
    // would also end the program.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(inOrder, threaded);
    EXPECT_NE(inOrder[0], inOrder[1]) << "the seed enters the caverns";
}

TEST(Caverns, PlansStayInTheirRanges)
{
    PlannerWorld world(77);
    int present = 0;
    int shafts = 0;
    // 400 cells on both sides of zero, so negative cell numbers are covered too.
    for (std::int32_t cz = -10; cz < 10; ++cz) {
        for (std::int32_t cx = -10; cx < 10; ++cx) {
            Cavern c;
            if (!world.generator.CavernAt(cx, cz, c)) {
                // When there is no cavern the plan handed back must equal a default one, with no
                // half-filled fields.
                EXPECT_EQ(DescribeCavern(c), DescribeCavern(Cavern{}));
                continue;
            }
            ++present;
            // Cells are 112 blocks wide, and offsets 26 to 85 keep the centre 26 blocks from the
            // first and last block of its cell. With a radius of up to 28 a cavern can still reach
            // about two blocks into the neighbouring cell.
            EXPECT_GE(c.centreX - cx * 112, 26);
            EXPECT_LE(c.centreX - cx * 112, 85);
            EXPECT_GE(c.centreZ - cz * 112, 26);
            EXPECT_LE(c.centreZ - cz * 112, 85);
            EXPECT_GE(c.radiusX, 16.0f);
            EXPECT_LE(c.radiusX, 28.0f);
            EXPECT_GE(c.radiusZ, 16.0f);
            EXPECT_LE(c.radiusZ, 28.0f);
            EXPECT_GE(c.radiusY, 11.0f);
            EXPECT_LE(c.radiusY, 20.0f);
            EXPECT_NE(c.kind, zone::kVoid) << "no void caverns near the spawn";
            // The cast drops the fraction: a radiusY of 11 gives 6.05, so the floor lies 6 below
            // the centre, and a radiusY of 20 puts it 11 below.
            EXPECT_EQ(c.floorLevel, c.centreY - static_cast<std::int32_t>(0.55f * c.radiusY));
            EXPECT_GE(c.floorLevel, 7);
            EXPECT_LE(c.centreY + static_cast<std::int32_t>(c.radiusY), 92);
            const ColumnSample above = world.generator.SampleColumn(c.centreX, c.centreZ);
            // With a surface at 80 and a radiusY of 20 the centre may be at most 46. The cavern
            // then tops out at 66, which leaves 14 blocks of roof.
            EXPECT_LE(c.centreY, above.height - static_cast<std::int32_t>(c.radiusY) - 14) << "roof under the surface";
            // The rule runs one way only: a low floor forces magma, but a magma cavern may also
            // have a higher floor.
            if (c.floorLevel < 15) {
                EXPECT_EQ(c.kind, zone::kMagma);
            }
            if (c.hasShaft) {
                ++shafts;
                // Exact float comparison works here because these halves have exact binary forms.
                EXPECT_TRUE(c.shaftRadius == 2.5f || c.shaftRadius == 3.0f || c.shaftRadius == 3.5f ||
                            c.shaftRadius == 4.0f);
                // For a radiusX of 28 the product is 8.4, cut to 8, so the shaft may stand up to 9
                // blocks from the centre along x.
                EXPECT_LE(std::abs(c.shaftX - c.centreX), static_cast<std::int32_t>(0.3f * c.radiusX) + 1);
                // The ground is sampled at the shaft itself, not at the cavern's centre, since the
                // opening must come out on nearly dry land at 66 or higher.
                const ColumnSample opening = world.generator.SampleColumn(c.shaftX, c.shaftZ);
                EXPECT_GE(opening.height, 66);
                EXPECT_LE(opening.water, 0.02f);
            }
        }
    }
    // 62 % of cells are candidates; ground too low for a roof and void take some away.
    EXPECT_GT(present, 120);
    // 62 % of 400 cells is 248 candidates, so the upper bound sits just above the expected count
    // before losses.
    EXPECT_LT(present, 260);
    EXPECT_GT(shafts, 0);
    EXPECT_LT(shafts, present / 2);
}

TEST(Caverns, FarFromTheSpawnSomeCavernsAreVoid)
{
    PlannerWorld world(77);
    // Moving the spawn 20000 blocks west makes the cells around zero far ones. They span x from
    // -672 to 671, so all of them stay more than 19000 blocks away from it.
    world.generator.SetSpawn(-20000, 0, 0.0f);
    int voids = 0;
    for (std::int32_t cz = -6; cz < 6; ++cz) {
        for (std::int32_t cx = -6; cx < 6; ++cx) {
            Cavern c;
            if (!world.generator.CavernAt(cx, cz, c) || c.kind != zone::kVoid) continue;
            ++voids;
            // Void caverns share one floor, lower than the 7 that is the minimum for the caverns
            // near the spawn.
            EXPECT_EQ(c.floorLevel, 3);
            EXPECT_GE(c.radiusY, 15.0f);
            EXPECT_LE(c.radiusY, 24.0f);
            // Here the centre follows from the fixed floor: a radiusY of 15 gives 3 + 8 = 11, and
            // 24 gives 3 + 13 = 16.
            EXPECT_EQ(c.centreY, 3 + static_cast<std::int32_t>(0.55f * c.radiusY));
        }
    }
    EXPECT_GT(voids, 10);
    EXPECT_LT(voids, 80);
}

TEST(Caverns, CacheAndTheCavesSwitch)
{
    PlannerWorld world(5);
    Cavern first;
    Cavern again;
    const bool present = world.generator.CavernAt(3, -4, first);
    // The second query for the same cell must give the same answer and leave a single cache entry,
    // whether or not the cell holds a cavern.
    EXPECT_EQ(world.generator.CavernAt(3, -4, again), present);
    EXPECT_EQ(DescribeCavern(first), DescribeCavern(again));
    EXPECT_EQ(world.generator.cavernCache.size(), 1u);

    // Caves are switched off only after the cell has been cached, so the next query shows that the
    // switch wins over a stored plan.
    world.settings.caves = false;
    Cavern off;
    // A stray value that must be gone afterwards, which proves that a refused query resets the
    // plan it was given.
    off.centreX = 99;
    EXPECT_FALSE(world.generator.CavernAt(3, -4, off));
    EXPECT_FALSE(world.generator.CavernAt(8, 8, off));
    EXPECT_EQ(DescribeCavern(off), DescribeCavern(Cavern{}));
    EXPECT_EQ(world.generator.cavernCache.size(), 1u) << "nothing is cached while caves are off";
    EXPECT_EQ(world.generator.UndergroundZoneAt(10, 2, 10), zone::kMagma) << "the layering stays";
    EXPECT_EQ(world.generator.UndergroundZoneAt(10, 150, 10), zone::kUpper);
}

TEST(Caverns, NoCavernUnderAVoidCentre)
{
    PlannerWorld world(5);
    world.settings.edgeKm = 0.5f;  // the world ends about 4.5 km from the spawn
    int checked = 0;
    // Ten cells along x, with centres from 90 * 112 + 56 = 10136 to 11144 blocks, all beyond the
    // edge set above.
    for (std::int32_t cx = 90; cx < 100; ++cx) {
        Cavern c;
        // The setup has to hold before the refusal means anything: if the ground over the centre
        // were not void, the test would stop here.
        ASSERT_GT(world.generator.SampleColumn(cx * 112 + 56, 56).voidness, 0.5f);
        EXPECT_FALSE(world.generator.PlanCavern(cx, 0, c)) << cx;
        ++checked;
    }
    EXPECT_EQ(checked, 10);
}

// Builds a record with climate and wobble but no cavern, so the depth bands alone decide its zone.
ZoneRecord Flags(bool far, bool hot, bool cold, bool wet, float wobble)
{
    ZoneRecord record;
    record.far = far;
    record.hot = hot;
    record.cold = cold;
    record.wet = wet;
    record.wobble = wobble;
    return record;
}

TEST(UndergroundZones, DepthAndClimateDecideTheZone)
{
    struct Case {
        bool far, hot, cold, wet;
        float wobble;
        std::int32_t y;
        UndergroundZone zone;
    };
    // Most rows sit in pairs on both sides of a band edge, such as 43 and 44 for deep and middle.
    // The wobble is added to y before the edges are tested: at 2.5, y 57 counts as 59.5 and stays
    // middle, while 58 counts as 60.5 and is upper. At -3.5, y 18 counts as 14.5 and is still
    // magma.
    const Case cases[] = {
        {false, false, false, false, 0.0f, 13, zone::kMagma}, {true, false, false, false, 0.0f, 13, zone::kVoid},
        {true, false, false, false, 0.0f, 14, zone::kMagma},  {false, false, false, false, 0.0f, 15, zone::kDeep},
        {false, true, false, false, 0.0f, 39, zone::kMagma},  {false, true, false, false, 0.0f, 40, zone::kDeep},
        {false, false, true, false, 0.0f, 20, zone::kIcy},    {false, false, true, false, 0.0f, 60, zone::kIcy},
        {false, false, true, false, 0.0f, 61, zone::kUpper},  {false, false, true, false, 0.0f, 19, zone::kDeep},
        {false, false, false, true, 0.0f, 15, zone::kLush},   {false, false, false, true, 0.0f, 36, zone::kLush},
        {false, false, false, true, 0.0f, 37, zone::kDeep},   {false, false, false, false, 0.0f, 43, zone::kDeep},
        {false, false, false, false, 0.0f, 44, zone::kMiddle}, {false, false, false, false, 0.0f, 59, zone::kMiddle},
        {false, false, false, false, 0.0f, 60, zone::kUpper}, {false, false, false, false, 2.5f, 12, zone::kMagma},
        {false, false, false, false, 2.5f, 57, zone::kMiddle}, {false, false, false, false, 2.5f, 58, zone::kUpper},
        {false, false, false, false, -3.5f, 18, zone::kMagma}, {false, false, false, false, -3.5f, 19, zone::kDeep},
    };
    for (const Case& c : cases) {
        const ZoneRecord record = Flags(c.far, c.hot, c.cold, c.wet, c.wobble);
        // Starts as true so that a lookup which forgets to write the flag is caught.
        bool inCavern = true;
        EXPECT_EQ(record.ZoneAt(c.y, inCavern), c.zone) << "y " << c.y << " wobble " << c.wobble;
        EXPECT_FALSE(inCavern);
    }
}

TEST(UndergroundZones, InsideACavernItsKindWinsAtAnyDepth)
{
    Cavern icy;
    icy.kind = zone::kIcy;
    // Far and hot rock would give void at 5 and magma at 39, so an icy answer can only come from
    // the cavern.
    ZoneRecord record = Flags(true, true, false, false, 0.0f);
    // The record keeps a pointer, not a copy, so the cavern has to outlive it.
    record.caverns[0] = &icy;
    record.cavernLow[0] = 5;
    record.cavernHigh[0] = 70;
    record.cavernCount = 1;
    // Both ends of the span, 5 and 70, belong to the cavern; 71 and 4 below fall back to the depth
    // bands.
    for (std::int32_t y : {5, 10, 39, 70}) {
        bool inCavern = false;
        EXPECT_EQ(record.ZoneAt(y, inCavern), zone::kIcy) << y;
        EXPECT_TRUE(inCavern);
    }
    bool inCavern = true;
    EXPECT_EQ(record.ZoneAt(71, inCavern), zone::kUpper);
    EXPECT_FALSE(inCavern);
    EXPECT_EQ(record.ZoneAt(4, inCavern), zone::kVoid);
}

TEST(UndergroundZones, BoundariesBracketEveryChange)
{
    Cavern lush;
    lush.kind = zone::kLush;
    Cavern magma;
    magma.kind = zone::kMagma;
    // The values run close to both ends of the range from -4 to 4, with fractions that test the
    // rounding of shifted edges. At 2.75 the edge at 60 moves to y 58, because 57 + 2.75 is still
    // below 60.
    for (float wobble : {-3.99f, -1.5f, 0.0f, 0.5f, 2.75f, 3.999f}) {
        for (int flags = 0; flags < 16; ++flags) {
            // The loop counter serves as four bits for far, hot, cold and wet; a nonzero result of
            // the mask converts to true.
            ZoneRecord record = Flags(flags & 1, flags & 2, flags & 4, flags & 8, wobble);
            record.caverns = {&lush, &magma, nullptr, nullptr};
            record.cavernLow = {30, 62, 0, 0};
            record.cavernHigh = {45, 80, 0, 0};
            record.cavernCount = 2;
            std::array<std::int32_t, kMaxZoneBoundaries> bounds{};
            const int count = record.Boundaries(bounds);
            // The count is the same for all sixteen flag sets, so the list may hold heights where
            // nothing changes for this record. The test asks only that no real change is missing
            // from it.
            ASSERT_EQ(count, 12);
            // Only the first count entries are meaningful; the zeros left behind them would break
            // the order. Equal neighbours are allowed.
            EXPECT_TRUE(std::is_sorted(bounds.begin(), bounds.begin() + count));
            bool wasIn = false;
            UndergroundZone was = record.ZoneAt(0, wasIn);
            for (std::int32_t y = 1; y < 200; ++y) {
                bool in = false;
                const UndergroundZone now = record.ZoneAt(y, in);
                // A boundary is the first height of the new stretch, so the cavern from 30 to 45
                // needs 30 and 46. The cavern flag is compared as well as the zone, because a lush
                // cavern inside wet rock that is already lush changes only the flag.
                if (now != was || in != wasIn) {
                    EXPECT_NE(std::find(bounds.begin(), bounds.begin() + count, y), bounds.begin() + count)
                        << "zone changes at " << y << " with wobble " << wobble << " flags " << flags;
                }
                was = now;
                wasIn = in;
            }
        }
    }
}

TEST(UndergroundZones, FillRecordsTheFirstFourCoveringCaverns)
{
    PlannerWorld world(3);
    // Six caverns for four slots: the first is moved out of reach below and the other five cover
    // the column. Their centres differ in height by one block, so the recorded spans tell them
    // apart.
    std::array<Cavern, 6> gathered{};
    for (std::size_t i = 0; i < gathered.size(); ++i) {
        gathered[i].centreX = 100;
        gathered[i].centreY = 40 + static_cast<std::int32_t>(i);
        gathered[i].centreZ = 200;
        gathered[i].radiusX = 20.0f;
        gathered[i].radiusY = 10.0f;
        gathered[i].radiusZ = 20.0f;
    }
    gathered[0].centreX = 100 + 26;  // (26/20)^2 = 1.69: just out of reach
    ZoneRecord record;
    record.cavernCount = 3;  // left over from an earlier column
    // Fill must start counting from zero again. It takes covering caverns in array order, so
    // entries 1 to 4 are kept and entry 5 finds no free slot.
    record.Fill(world.generator, 100, 200, gathered.data(), static_cast<int>(gathered.size()),
                world.generator.SampleColumn(100, 200), false);
    ASSERT_EQ(record.cavernCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(record.caverns[i], &gathered[i + 1]);
        EXPECT_FLOAT_EQ(record.cavernSpread[i], 0.0f);
        // Straight under the centre the span is radiusY * sqrt(1.6) = 12.65 each way.
        EXPECT_EQ(record.cavernLow[i], 41 + i - 12);
        // The 12.65 is cut to 12, so the first recorded cavern, centred at 41, spans 29 to 53.
        EXPECT_EQ(record.cavernHigh[i], 41 + i + 12);
    }
    EXPECT_GE(record.wobble, -4.0f);
    EXPECT_LE(record.wobble, 4.0f);
    EXPECT_NE(record.wobble, 0.0f);
}

TEST(UndergroundZones, PointQueryBelowZeroUsesTheDeepBands)
{
    PlannerWorld world(3);
    struct Case {
        std::int32_t y;
        UndergroundZone zone;
    };
    // Heights inside the bands, not at their edges, so the exact edges are not pinned here. The
    // same answers are expected at three distant places.
    const Case cases[] = {{-1, zone::kUpper},  {-20, zone::kUpper}, {-150, zone::kDeep},
                          {-250, zone::kMagma}, {-350, zone::kVoid}, {-448, zone::kVoid}};
    for (std::int32_t x : {-5000, 0, 733}) {
        for (const Case& c : cases) {
            EXPECT_EQ(world.generator.UndergroundZoneAt(x, c.y, -x), c.zone) << x << " y " << c.y;
        }
    }
    // The bands below zero start at y -1, which is upper, while y 0 still belongs to the ordinary
    // layering and is magma. Switching caves off leaves that as it is.
    world.settings.caves = false;
    EXPECT_EQ(world.generator.UndergroundZoneAt(0, 0, 0), zone::kMagma) << "y 0 follows the zone rules";
}

// The generated column's rock follows the point query zone by zone. Caves are off so
// that every cell below the zone top is rock; ore veins still replace some of it.
TEST(UndergroundZones, GeneratedRockFollowsThePointQuery)
{
    GenerationStateGuard guard;
    PlannerWorld world(2024);
    world.settings.caves = false;
    for (const auto& at : {std::array<std::int32_t, 2>{0, 0}, std::array<std::int32_t, 2>{-3, 2}}) {
        TestColumn column(at[0], at[1]);
        world.generator.GenerateColumn(at[0], at[1], column.slots);
        int checked = 0;
        // Indexed by zone, so its size must stay above the largest zone value.
        std::array<int, 7> seen{};
        for (int z = 0; z < 32; z += 5) {
            for (int x = 0; x < 32; x += 5) {
                // Column position times 32 plus the local offset, so column -3 starts at block
                // -96. The point query takes world positions, the test column local ones.
                const std::int32_t wx = at[0] * 32 + x;
                const std::int32_t wz = at[1] * 32 + z;
                const ColumnSample sample = world.generator.SampleColumn(wx, wz);
                if (sample.desert > 0.5f) continue;
                // Stops 8 blocks short of the surface and at 96 at the latest; a height of 80 is
                // checked up to 71.
                for (std::int32_t y = 3; y < std::min(sample.height - 8, 97); ++y) {
                    const UndergroundZone zone = world.generator.UndergroundZoneAt(wx, y, wz);
                    const BlockId block = column.At(x, y, z);
                    const BlockId plain = y < 24 ? blocks::kDarkStone : blocks::kStone;
                    // Skipped before counting, so both counters cover only cells whose block is
                    // really compared.
                    if (IsBlockInGroupB(block)) continue;
                    ++seen[zone];
                    ++checked;
                    // Deep, icy and lush rock mix an accent block into the plain stone of that
                    // depth, so two answers are accepted there. The other zones use one block
                    // throughout.
                    switch (zone) {
                        case zone::kUpper: EXPECT_EQ(block, blocks::kLimestone) << y; break;
                        case zone::kMiddle: EXPECT_EQ(block, blocks::kSlate) << y; break;
                        case zone::kDeep: EXPECT_TRUE(block == plain || block == blocks::kCalcite) << y; break;
                        case zone::kIcy: EXPECT_TRUE(block == plain || block == blocks::kBlueIce) << y; break;
                        case zone::kLush: EXPECT_TRUE(block == plain || block == blocks::kMossyStone) << y; break;
                        case zone::kMagma: EXPECT_EQ(block, blocks::kBasalt) << y; break;
                        default: EXPECT_EQ(block, blocks::kVoidStone) << y; break;
                    }
                }
            }
        }
        // Guards against a pass in which the skips above left almost nothing to compare.
        EXPECT_GT(checked, 500);
        EXPECT_GT(seen[zone::kMagma], 0);
        EXPECT_GT(seen[zone::kDeep], 0);
    }
}

TEST(Ravines, AboutFortyPercentOfCellsInTheirRanges)
{
    int present = 0;
    for (std::int32_t cz = -15; cz < 15; ++cz) {
        for (std::int32_t cx = -15; cx < 15; ++cx) {
            Ravine r;
            // Of 900 cells about 360 should have a ravine, and the bounds at the end leave 60 on
            // either side.
            if (!RavineAt(cx, cz, CaveWorldSalt(12), r)) continue;
            ++present;
            // Only the start is tied to the 176-block cell; a ravine up to 130 long may run into
            // the next one.
            EXPECT_GE(r.startX, static_cast<float>(cx * 176));
            EXPECT_LT(r.startX, static_cast<float>(cx * 176 + 176));
            EXPECT_GE(r.startZ, static_cast<float>(cz * 176));
            EXPECT_LT(r.startZ, static_cast<float>(cz * 176 + 176));
            EXPECT_NEAR(r.dirX * r.dirX + r.dirZ * r.dirZ, 1.0f, 1e-5f);
            EXPECT_GE(r.length, 70.0f);
            EXPECT_LE(r.length, 130.0f);
            EXPECT_GE(r.wigglePhase, 0.0f);
            EXPECT_LE(r.wigglePhase, 6.27f + 1e-4f);
            EXPECT_GE(r.floorY, 26);
            EXPECT_LE(r.floorY, 36);
        }
    }
    EXPECT_GT(present, 300);
    EXPECT_LT(present, 420);
}

// Gives each growth test a new column. The guard is declared first, so it is built before the
// column and destroyed after it.
struct CavernGrowths : ::testing::Test {
    GenerationStateGuard guard;
    TestColumn column;
    void SetUp() override
    {
        // The builders take no height limit as an argument, so the thread's generation state has
        // to be set before they run.
        threadGeneration.deepRange = false;
        threadGeneration.heightLimit = 320;
    }
    BlockId At(int x, std::int32_t y, int z) const { return column.At(x, y, z); }
};

TEST_F(CavernGrowths, MushroomIsBigOnlyWithRoomAboveNine)
{
    // Hash 0: big when there is room, stem 5 (+4 when big), glowing cap, radius 3.2 (5 when big).
    struct Case {
        int room;
        int stem;
        bool big;
    };
    // Room 9 keeps the small form and room 10 allows the big one with its stem of 5 + 4. With room
    // 4 even the small stem is cut from 5 to 4.
    for (const Case& c : {Case{9, 5, false}, Case{10, 9, true}, Case{4, 4, false}}) {
        TestColumn fresh;
        // Swaps in an empty column for each case, so blocks of the previous mushroom cannot
        // satisfy or spoil a check. Storage and slots have to be swapped together.
        column.owned.swap(fresh.owned);
        column.slots.swap(fresh.slots);
        BuildGiantMushroom(column.Origin(), 10, 40, 10, 0u, c.room);
        for (int level = 1; level <= c.stem; ++level) {
            EXPECT_EQ(At(10, 40 + level, 10), blocks::kMushroomStem) << c.room << " level " << level;
            // The neighbour on the diagonal tells the two forms apart, because a big stem is two
            // blocks thick.
            EXPECT_EQ(At(11, 40 + level, 11), c.big ? blocks::kMushroomStem : blocks::kAir) << c.room;
        }
        const std::int32_t top = 40 + c.stem;
        EXPECT_EQ(At(10, top + 1, 10), blocks::kGlowCap);
        EXPECT_EQ(At(10, top + 2, 10), blocks::kGlowCap);
        EXPECT_EQ(At(10, top, 10), blocks::kMushroomStem) << "the rim leaves the stem alone";
        // On the rim the cap hangs one lower; inside it does not.
        const int rim = c.big ? 15 : 13;
        EXPECT_EQ(At(rim, top, 10), blocks::kGlowCap) << c.room;
        EXPECT_EQ(At(rim, top + 2, 10), blocks::kAir);
        EXPECT_EQ(At(11, top, 10), c.big ? blocks::kMushroomStem : blocks::kAir);
        EXPECT_EQ(At(c.big ? 17 : 14, top + 1, 10), blocks::kAir) << "beyond the radius";
    }
}

TEST_F(CavernGrowths, StemGrowsThroughWaterButTheCapDoesNot)
{
    // Obstacles go in before the mushroom is built. This one lies in the path of the stem, which
    // fills 41 to 46.
    SetColumnBlock(column.Origin(), 3, 42, 3, blocks::kWater);
    SetColumnBlock(column.Origin(), 4, 46, 3, blocks::kWater);
    SetColumnBlock(column.Origin(), 2, 46, 3, blocks::kStone);
    // Hash 8: small (8 % 3 != 0), a stem of 6, the glowing cap ((8 >> 8) % 5 < 3).
    BuildGiantMushroom(column.Origin(), 3, 40, 3, 8u, 20);
    EXPECT_EQ(At(3, 42, 3), blocks::kMushroomStem);
    EXPECT_EQ(At(4, 46, 3), blocks::kWater);
    EXPECT_EQ(At(2, 46, 3), blocks::kStone);
    EXPECT_EQ(At(3, 46, 3), blocks::kMushroomStem);
    EXPECT_EQ(At(3, 47, 3), blocks::kGlowCap);
    // (hash >> 8) % 5 >= 3 gives the blue cap; this one has a stem of 5.
    BuildGiantMushroom(column.Origin(), 20, 40, 20, 3u << 8 | 1u, 20);
    // The hash is 769: shifted right by 8 it gives 3, hence the blue cap, and 769 % 3 = 1 keeps it
    // small. The stem ends at 45, so 47 is the upper layer of the cap.
    EXPECT_EQ(At(20, 47, 20), blocks::kMushroomCapBlue);
}

TEST_F(CavernGrowths, CrystalStrandLengthAndColour)
{
    struct Case {
        int room;
        std::uint32_t hash;
        int step;
        int cells;
        BlockId block;
    };
    // With hash 2, rooms of 1, 3 and 5 give 0, 2 and 3 cells, so little room shortens the strand.
    // The last case has ample room, yet its hash gives a single cell.
    const Case cases[] = {{1, 2, 1, 0, blocks::kAir},
                          {5, 2, -1, 3, blocks::kSpireCrystalCyan},
                          {3, 2, 1, 2, blocks::kSpireCrystalCyan},
                          {9, 0x12, 1, 1, blocks::kSpireCrystalViolet}};
    int x = 0;
    for (const Case& c : cases) {
        x += 2;
        // Stone on both sides of the start lets a strand run up or down, and each case has its own
        // x so strands cannot touch.
        for (int i = -4; i <= 4; ++i) SetColumnBlock(column.Origin(), x, 60 + i, 5, blocks::kStone);
        // Taken after the stone is placed, so any difference afterwards comes from the strand
        // alone.
        const std::int32_t before = column.slots[kSlotOfYZero + 1]->nonAirCount;
        BuildCrystalStrand(column.Origin(), x, 60, 5, c.room, c.step, c.hash);
        for (int i = 0; i < 4; ++i) {
            // Cells past the expected length must still be stone, which shows that the strand
            // stops in time.
            const BlockId expected = i < c.cells ? c.block : blocks::kStone;
            EXPECT_EQ(At(x, 60 + i * c.step, 5), expected) << "room " << c.room << " cell " << i;
        }
        EXPECT_EQ(column.slots[kSlotOfYZero + 1]->nonAirCount, before) << "stone replaced, not added";
    }
}

}  // namespace
