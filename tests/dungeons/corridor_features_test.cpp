/*
 * Builds small dungeon plans by hand, or whole ones through PlanDungeon, and checks what the
 * corridor passes add to them: stairwells, traps, secret rooms, crossings with pillars, and
 * widened walkways. A corridor is a half-open range of indices into plan.cells, so a pass that
 * removes cells must also shift the ranges behind them and the boss corridor's index. The
 * hand-built corridors make exact positions checkable, while the keyed plans are held to limits
 * over many keys. The last test compares whole plans with stored hashes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dungeons/corridor_features.h"
#include "dungeons/dungeon_layout.h"

namespace {

// A corridor along x from x = 0, at y 50 for `flatBefore` cells, then one block down per
// step for 14 steps, then at y 36 until it has `length` cells.
std::vector<Vector3i> SlopedCorridor(std::int32_t length, std::int32_t flatBefore, std::int32_t z)
{
    std::vector<Vector3i> cells;
    for (std::int32_t i = 0; i < length; ++i) {
        // With flatBefore 13, cells 0 to 12 stay at y 50, cell 13 is the first lower one at 49,
        // and cell 26 reaches 36, where the clamp holds the rest.
        const std::int32_t y = 50 - std::clamp(i - (flatBefore - 1), 0, 14);
        cells.push_back({i, y, z});
    }
    return cells;
}

TEST(CorridorFeatures, StairwellReplacesTheSlopeOfALongStraightCorridor)
{
    DungeonPlan plan;
    plan.cells = SlopedCorridor(40, 13, 0);
    std::vector<DungeonCorridor> corridors{{0, 40}};
    std::int32_t boss = -1;
    AddStairwells(plan, corridors, boss);

    ASSERT_EQ(plan.stairwells.size(), 1u);
    const DungeonStairwell& s = plan.stairwells[0];
    // The slope runs from cell 12, the last at y 50, to cell 26, the first at y 36, and its middle
    // is 19. A radius of 8 takes out x 11 to 27, which leaves x 10 and x 28 as the upper and lower
    // doorsteps.
    EXPECT_EQ(s.centreX, 19);
    EXPECT_EQ(s.centreZ, 0);
    EXPECT_EQ(s.radius, 8);
    EXPECT_EQ(s.lowY, 36);
    EXPECT_EQ(s.highY, 50);
    EXPECT_EQ(s.topY, 56);
    EXPECT_EQ(s.alongZ, 0);
    EXPECT_EQ(s.upper, (Vector3i{10, 50, 0}));
    EXPECT_EQ(s.lower, (Vector3i{28, 36, 0}));
    // The 17 cells round the centre are gone; the corridor is split at the shaft.
    ASSERT_EQ(plan.cells.size(), 23u);
    EXPECT_EQ(plan.cells[10], (Vector3i{10, 50, 0}));
    EXPECT_EQ(plan.cells[11], (Vector3i{28, 36, 0}));
    ASSERT_EQ(corridors.size(), 2u);
    // The end is one past the last cell, so the upper half is cells 0 to 10 and the lower half
    // begins at 11, the cell that was at index 28 before the removal.
    EXPECT_EQ(corridors[0].firstCell, 0);
    EXPECT_EQ(corridors[0].endCell, 11);
    EXPECT_EQ(corridors[1].firstCell, 11);
    EXPECT_EQ(corridors[1].endCell, 23);
}

TEST(CorridorFeatures, ShortOrCrookedCorridorsKeepTheirSlope)
{
    struct Case {
        std::int32_t length;
        std::int32_t flatBefore;
    };
    // 19 cells leave a straight part of 18 steps (< 20); 7 cells are under the 8 needed.
    for (const Case c : {Case{19, 3}, Case{7, 1}}) {
        DungeonPlan plan;
        plan.cells = SlopedCorridor(c.length, c.flatBefore, 0);
        // Kept to show that a refused corridor leaves the cells exactly as they were, not merely
        // without a stairwell.
        const std::vector<Vector3i> before = plan.cells;
        std::vector<DungeonCorridor> corridors{{0, c.length}};
        std::int32_t boss = -1;
        AddStairwells(plan, corridors, boss);
        EXPECT_TRUE(plan.stairwells.empty()) << c.length;
        EXPECT_EQ(plan.cells, before) << c.length;
        EXPECT_EQ(corridors.size(), 1u);
    }
}

TEST(CorridorFeatures, OneStairwellPerUpperLevelAndTheBossCorridorIndexFollows)
{
    DungeonPlan plan;
    plan.cells = SlopedCorridor(40, 13, 0);
    const std::vector<Vector3i> second = SlopedCorridor(40, 13, 200);
    plan.cells.insert(plan.cells.end(), second.begin(), second.end());
    std::vector<Vector3i> third;
    for (std::int32_t i = 0; i < 10; ++i) third.push_back({i, 50, 400});
    plan.cells.insert(plan.cells.end(), third.begin(), third.end());
    // Only the first corridor is replaced: it loses 17 cells and becomes two entries. The second
    // therefore moves from 40..80 to 23..63, the third from 80..90 to 63..73, and the boss index
    // from 2 to 3. The second has the same shape but starts from the same upper level, so it keeps
    // its slope.
    std::vector<DungeonCorridor> corridors{{0, 40}, {40, 80}, {80, 90}};
    std::int32_t boss = 2;
    AddStairwells(plan, corridors, boss);
    EXPECT_EQ(plan.stairwells.size(), 1u);
    ASSERT_EQ(corridors.size(), 4u);
    EXPECT_EQ(boss, 3);
    EXPECT_EQ(corridors[2].firstCell, 23);
    EXPECT_EQ(corridors[2].endCell, 63);
    EXPECT_EQ(corridors[3].firstCell, 63);
    EXPECT_EQ(corridors[3].endCell, 73);

    // Alone, the second corridor gets its own.
    DungeonPlan alone;
    alone.cells = second;
    std::vector<DungeonCorridor> one{{0, 40}};
    // An index of -1 means that no corridor leads to the boss.
    std::int32_t none = -1;
    AddStairwells(alone, one, none);
    EXPECT_EQ(alone.stairwells.size(), 1u);
}

DungeonDefinition Flooded(DungeonFlood flood, std::int32_t floors)
{
    DungeonDefinition d;
    d.id = "prueba";
    d.floors = floors;
    d.flood = flood;
    return d;
}

TEST(CorridorFeatures, SevenStraightCellsMayHoldATrapOrSecretRoomSixNever)
{
    // Declared outside the loops because each plan only stores a pointer to it.
    const DungeonDefinition definition = Flooded(kDungeonFloodNone, 2);
    std::size_t withFeature = 0;
    for (std::uint64_t key = 1; key <= 60; ++key) {
        for (const std::int32_t length : {6, 7}) {
            DungeonPlan plan;
            plan.definition = &definition;
            plan.siteKey = key;
            for (std::int32_t i = 0; i < length; ++i) plan.cells.push_back({100 + i, 40, -20});
            PlaceTrapsAndSecretRooms(plan);
            const std::size_t found = plan.traps.size() + plan.secretRooms.size();
            if (length == 6) {
                EXPECT_EQ(found, 0u) << key;
                continue;
            }
            // A run that holds a secret room has no trap.
            EXPECT_LE(found, 1u) << key;
            withFeature += found;
            // The run covers x 100 to 106, so a trap keeps at least two cells clear at either end.
            for (const DungeonTrap& t : plan.traps) {
                EXPECT_GE(t.x, 102);
                EXPECT_LE(t.x, 104);
                EXPECT_EQ(t.dx, 1);
                EXPECT_EQ(t.dz, 0);
                EXPECT_EQ(std::abs(t.side), 1);
            }
            for (const DungeonSecretRoom& r : plan.secretRooms) {
                EXPECT_EQ(r.maxX - r.minX, 5);
                EXPECT_EQ(r.maxZ - r.minZ, 5);
                EXPECT_EQ(r.minY, 40);
                EXPECT_EQ(r.maxY, 44);
                // The corridor's axis is z = -20. The room may lie on either side of it, with its
                // centre 6 blocks away and its wall opening 2 blocks away, hence the absolute
                // values.
                EXPECT_EQ(std::abs(r.centre.z + 20), 6);
                EXPECT_EQ(std::abs(r.wall[0].z + 20), 2);
                // The plan's bounds must grow to take in the room, with one more block on the low
                // side.
                EXPECT_LE(plan.minZ, r.minZ - 1);
                EXPECT_GE(plan.maxZ, r.maxZ);
            }
        }
    }
    // The checks above also hold when nothing is placed, so at least one key has to produce a
    // feature.
    EXPECT_GT(withFeature, 0u);
}

TEST(CorridorFeatures, TrapAndSecretRoomLimitsFollowTheFloors)
{
    struct Case {
        DungeonFlood flood;
        std::int32_t floors;
        // Upper limits for one plan, not exact counts. One floor allows 4 traps and 1 secret room;
        // three and five floors both allow 8 and 2, and a fully flooded dungeon has none.
        std::size_t traps;
        std::size_t secretRooms;
    };
    for (const Case c : {Case{kDungeonFloodAll, 3, 0, 0}, Case{kDungeonFloodNone, 1, 4, 1},
                         Case{kDungeonFloodArena, 3, 8, 2}, Case{kDungeonFloodNone, 5, 8, 2}}) {
        DungeonDefinition definition = Flooded(c.flood, c.floors);
        definition.rooms = 14;
        std::size_t traps = 0;
        for (std::uint64_t key = 1; key <= 40; ++key) {
            DungeonSite site;
            site.siteKey = key;
            site.worldSeed = 99;
            site.x = 3000;
            site.z = 700;
            site.surfaceY = 150;
            site.lowestSurfaceY = 140;
            site.bottomY = 8;
            const auto plan = PlanDungeon(definition, site, true, true);
            // The planner may return no plan for a key; such keys are skipped.
            if (!plan) continue;
            EXPECT_LE(plan->traps.size(), c.traps) << key;
            EXPECT_LE(plan->secretRooms.size(), c.secretRooms) << key;
            traps += plan->traps.size() + plan->secretRooms.size();
        }
        if (c.traps == 0) {
            EXPECT_EQ(traps, 0u);
        } else {
            EXPECT_GT(traps, 0u) << c.floors;
        }
    }
}

// Two corridors crossing at (0, 40, 0): one along x, one along z, 31 cells each.
DungeonPlan Crossing(std::vector<DungeonCorridor>& corridors)
{
    DungeonPlan plan;
    // The cell where the corridors meet is stored twice, at index 15 for the first corridor and at
    // index 46 for the second.
    for (std::int32_t i = -15; i <= 15; ++i) plan.cells.push_back({i, 40, 0});
    for (std::int32_t i = -15; i <= 15; ++i) plan.cells.push_back({0, 40, i});
    corridors = {{0, 31}, {31, 62}};
    plan.extended = 1;
    return plan;
}

TEST(CorridorFeatures, CrossingGetsFourPillarsUnlessATrapIsNear)
{
    std::vector<DungeonCorridor> corridors;
    DungeonPlan plan = Crossing(corridors);
    AddSupportsAndPillars(plan, corridors, -1);
    ASSERT_EQ(plan.junctions.size(), 1u);
    EXPECT_EQ(plan.junctions[0], (Vector3i{0, 40, 0}));
    ASSERT_EQ(plan.boxes.size(), 4u);
    // The pillars stand evenly round the crossing: the midpoint of -3 and 4 is 0.5, the middle of
    // block 0.
    EXPECT_EQ(plan.boxes[0].minX, -3);
    EXPECT_EQ(plan.boxes[0].minZ, -3);
    EXPECT_EQ(plan.boxes[0].maxY, 45);
    EXPECT_EQ(plan.boxes[3].maxX, 4);
    EXPECT_EQ(plan.boxes[3].maxZ, 4);
    // Cells 7 or more from the other corridor are lone and widened; the ends are not.
    ASSERT_EQ(plan.cellMarks.size(), plan.cells.size());
    // Cell i lies at x = i - 15. Index 0 is the end cell, indices 1 to 8 are x -14 to -7, and
    // index 9 is x -6, too close to the other corridor to be widened.
    EXPECT_EQ(plan.cellMarks[0], 1);
    for (std::size_t i = 1; i <= 8; ++i) EXPECT_EQ(plan.cellMarks[i], 2) << i;
    EXPECT_EQ(plan.cellMarks[9], 1);
    EXPECT_LE(plan.minX, -17);

    // Six blocks from the crossing is near enough to suppress it, seven is not.
    for (const std::int32_t trapX : {6, 7}) {
        DungeonPlan trapped = Crossing(corridors);
        trapped.traps.push_back({1, trapX, 40, 0, 1, 0, 1});
        AddSupportsAndPillars(trapped, corridors, -1);
        EXPECT_EQ(trapped.junctions.size(), trapX == 6 ? 0u : 1u) << trapX;
    }
    // The boss corridor never counts as a crossing.
    DungeonPlan boss = Crossing(corridors);
    // With corridor 1 as the boss corridor, only one is left to count, and a crossing needs two.
    AddSupportsAndPillars(boss, corridors, 1);
    EXPECT_TRUE(boss.junctions.empty());
}

}  // namespace

namespace {

// FNV-1a over the walkway widths, junctions, furniture and pillar boxes of a plan.
std::uint64_t SupportsFingerprint(const DungeonPlan& plan)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    // Takes each value as eight bytes, lowest first, so the hash depends neither on the width of
    // the field nor on the byte order of the machine.
    const auto mix = [&h](std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xFFu;
            h *= 0x100000001B3ull;
        }
    };
    // The lists are mixed in their stored order, so the same pieces in another order give another
    // hash.
    for (const std::uint8_t mark : plan.cellMarks) mix(mark);
    for (const Vector3i& j : plan.junctions) {
        mix(j.x);
        mix(j.y);
        mix(j.z);
    }
    for (const PlannedFurniture& p : plan.pieces) {
        // Hashes the characters of the name, since the pointer's value could differ from run to
        // run.
        for (const char* c = p.name; *c != 0; ++c) mix(*c);
        mix(p.x);
        mix(p.y);
        mix(p.z);
        mix(p.rotation);
    }
    for (const DungeonBox& b : plan.boxes) {
        mix(b.minX);
        mix(b.minY);
        mix(b.minZ);
        mix(b.maxX);
        mix(b.maxY);
        mix(b.maxZ);
        mix(b.kind);
    }
    return h;
}

// Extended plans of each style, on both sides of the axes, keep the walkway widths, crossings,
// pillars and furniture the planner gave them before its searches of nearby cells went by
// buckets and its sets of taken cells into flat tables.
TEST(CorridorFeatures, PlannedWalkwaysCrossingsPillarsAndFurnitureStayTheSame)
{
    struct Case {
        DungeonStyle style;
        std::int32_t floors;
        std::int32_t rooms;
        std::uint64_t key;
        std::int32_t x;
        std::int32_t z;
        std::size_t junctions;
        std::uint64_t fingerprint;  // taken from the planner before the buckets and flat sets
    };
    // The fourth row repeats the first at another site, and the fifth repeats the second. Their
    // crossing counts agree, but the hashes differ because world coordinates are mixed in.
    const std::vector<Case> cases = {
        {kDungeonStyleCrypt, 4, 10, 42, 400, -900, 4, 0x96CE5CD79D0185DBull},
        {kDungeonStyleMine, 4, 14, 166, 400, -900, 2, 0x68243BAE7744BAC2ull},
        {kDungeonStyleSunken, 5, 13, 175, 400, -900, 2, 0x9205C2DA95238DA3ull},
        {kDungeonStyleCrypt, 4, 10, 42, -1000004, 999996, 4, 0x7CBC0B19CB0A20ECull},
        {kDungeonStyleMine, 4, 14, 166, -3, -5, 2, 0x60E8264CCC4CEC20ull},
    };
    for (const Case& c : cases) {
        DungeonDefinition d;
        d.id = "prueba";
        d.style = c.style;
        d.floors = c.floors;
        d.rooms = c.rooms;
        d.faction = "goblins";
        DungeonSite s;
        // The unsigned product wraps around at 64 bits, so a small key gives a large site key that
        // is the same on every run.
        s.siteKey = c.key * 0x9E3779B97F4A7C15ull;
        s.worldSeed = 77;
        s.x = c.x;
        s.z = c.z;
        s.surfaceY = 80;
        s.lowestSurfaceY = 76;
        s.bottomY = 8;
        const auto plan = PlanDungeon(d, s, true, true);
        // Must stop the test here, because the lines below dereference the plan.
        ASSERT_TRUE(plan && plan->extended) << c.key << " at " << c.x;
        EXPECT_EQ(plan->junctions.size(), c.junctions) << c.key << " at " << c.x;
        EXPECT_EQ(SupportsFingerprint(*plan), c.fingerprint) << c.key << " at " << c.x;
    }
}

}  // namespace
