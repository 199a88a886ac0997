/*
 * Plans dungeons for many sites and checks the results against structural rules and against
 * numbers worked out by hand. A seeded generator feeds the first test, which turns each plan into
 * text, checks its rooms, doors and walkway cells for consistency, then plans the same inputs on
 * several threads and compares the texts. The remaining tests build small fixed sites where a
 * height, door position or rail can be calculated in advance. The planner may refuse a site by
 * returning null, so the tests that search over keys also require that a usable plan turned up;
 * otherwise a planner that refused everything would pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/random.h"
#include "dungeons/dungeon_layout.h"

namespace {

// A y of 0 leaves the height of level 0 to be derived from the site's surfaces; the tests that
// pass another y expect level 0 at exactly that height.
DungeonDefinition Definition(std::int32_t floors, std::int32_t rooms, DungeonStyle style = kDungeonStyleCrypt,
                             std::int32_t y = 0)
{
    DungeonDefinition d;
    d.id = "prueba";
    d.floors = floors;
    d.rooms = rooms;
    d.style = style;
    d.y = y;
    return d;
}

// Position and world seed are fixed, so the key is what varies a site between loop passes. The
// expected stair cells below repeat the 5000 and -3000 set here.
DungeonSite Site(std::uint64_t key, std::int32_t surface, std::int32_t lowest, std::int32_t bottom = 8)
{
    DungeonSite s;
    s.siteKey = key;
    s.worldSeed = 12345;
    s.x = 5000;
    s.z = -3000;
    s.surfaceY = surface;
    s.lowestSurfaceY = lowest;
    s.bottomY = bottom;
    return s;
}

void Put(std::string& out, std::int64_t v)
{
    // The trailing space keeps neighbouring numbers apart; without it 1, 23 and 12, 3 would give
    // the same text.
    out += std::to_string(v);
    out += ' ';
}

// Every field of a plan as text, in record order.
std::string CanonicalDump(const DungeonPlan& p)
{
    std::string out;
    // Keys of 2^63 and above print as negative numbers, but two different keys still give two
    // different texts.
    Put(out, static_cast<std::int64_t>(p.siteKey));
    for (std::int32_t v : {p.entranceX, p.entranceY, p.entranceZ, p.minX, p.minY, p.minZ, p.maxX, p.maxY, p.maxZ,
                           p.keyRoom, p.farthestRoom, static_cast<std::int32_t>(p.extended)}) {
        Put(out, v);
    }
    out += "\nrooms ";
    for (const DungeonRoom& r : p.rooms) {
        for (std::int32_t v : {static_cast<std::int32_t>(r.kind), r.minX, r.minY, r.minZ, r.maxX, r.maxY, r.maxZ,
                               r.level, static_cast<std::int32_t>(r.variant), r.ceilingRaise, r.furnishValue}) {
            Put(out, v);
        }
    }
    out += "\ndoors ";
    for (const DungeonDoor& d : p.doors) {
        for (std::int32_t v : {d.x, d.y, d.z, static_cast<std::int32_t>(d.axis), static_cast<std::int32_t>(d.room)}) {
            Put(out, v);
        }
    }
    out += "\ncells ";
    for (const Vector3i& c : p.cells) {
        Put(out, c.x), Put(out, c.y), Put(out, c.z);
    }
    out += "\nmarks ";
    for (std::uint8_t m : p.cellMarks) Put(out, m);
    out += "\nrails ";
    for (const DungeonRail& r : p.rails) {
        for (std::int32_t v : {r.x, r.y, r.z, r.dx, r.dz, r.count, r.side}) Put(out, v);
    }
    out += "\nbossDoors ";
    for (std::int32_t d : p.bossDoors) Put(out, d);
    out += "\ncounts ";
    Put(out, static_cast<std::int64_t>(p.traps.size() + p.secretRooms.size() + p.boxes.size() + p.junctions.size() +
                                       p.stairwells.size() + p.pieces.size()));
    return out;
}

// Overlap of two closed boxes: the space round a walkway cell (2 to each side, 1 below, 4 above)
// and the room with its walls, which stand at min - 1 and at max. With maxX = 10 a cell at x = 12
// touches, since 12 - 2 <= 10, and one at 13 is clear.
bool Touches(const Vector3i& c, const DungeonRoom& r)
{
    return c.x - 2 <= r.maxX && r.minX - 1 <= c.x + 2 && c.y - 1 <= r.maxY && r.minY - 1 <= c.y + 4 &&
           c.z - 2 <= r.maxZ && r.minZ - 1 <= c.z + 2;
}

bool Neighbours(const Vector3i& a, const Vector3i& b)
{
    // The sum must be exactly 1, so a diagonal move (2) and a purely vertical one (0) both fail. A
    // height change of one block is allowed because stairs and sloping corridors use it.
    return std::abs(a.x - b.x) + std::abs(a.z - b.z) == 1 && std::abs(a.y - b.y) <= 1;
}

std::size_t CellIndexOf(const DungeonPlan& p, const DungeonDoor& d, std::size_t from)
{
    for (std::size_t i = from; i < p.cells.size(); ++i) {
        if (p.cells[i] == Vector3i{d.x, d.y, d.z}) return i;
    }
    // The list's size stands for "not found", so a caller has to compare before indexing.
    return p.cells.size();
}

// The first walkway cell outside a door, away from its room.
Vector3i OutsideOf(const DungeonDoor& d, const DungeonRoom& r)
{
    // A door sits in the wall itself, at maxX on the high side or minX - 1 on the low side. For a
    // room from 0 to 10 a door at x = 10 leads out to 11 and one at -1 leads out to -2.
    if (d.axis == kDoorInXWall) return {d.x + (d.x == r.maxX ? 1 : -1), d.y, d.z};
    return {d.x, d.y, d.z + (d.z == r.maxZ ? 1 : -1)};
}

// The radius of the stairwell whose two ends are these cells, or 0.
std::int32_t StairwellGapRadius(const DungeonPlan& p, const Vector3i& a, const Vector3i& b)
{
    for (const DungeonStairwell& s : p.stairwells) {
        // Both orders are tried because a corridor may run down the stairwell or up it.
        if ((s.upper == a && s.lower == b) || (s.upper == b && s.lower == a)) return s.radius;
    }
    return 0;
}

// The record's promises about a plan the layout hands out; empty when all hold.
std::string BrokenInvariant(const DungeonPlan& p)
{
    // The checks stop at the first broken promise and return its name. Their order matters: the
    // early ones establish the room count and door indices that the later ones use to index
    // without checking again.
    const auto rooms = static_cast<std::int32_t>(p.rooms.size());
    if (rooms < 3) return "fewer than three rooms";
    if (p.rooms[0].kind != kRoomEntrance || p.rooms[0].level != 0) return "room 0";
    if (p.rooms[1].kind != kRoomBoss || p.rooms[2].kind != kRoomTreasure) return "rooms 1 and 2";
    std::int32_t deepest = 0;
    // The boss and treasure rooms must share the deepest level that has a room, whatever number of
    // floors was asked for.
    for (const DungeonRoom& r : p.rooms) deepest = std::max(deepest, r.level);
    if (p.rooms[1].level != deepest || p.rooms[2].level != deepest) return "boss level";
    for (std::int32_t i = 3; i < rooms; ++i) {
        if (p.rooms[static_cast<std::size_t>(i)].kind != kRoomOrdinary) return "ordinary kind";
    }
    for (const DungeonDoor& d : p.doors) {
        // DungeonDoor::room is unsigned, so the upper bound is enough. The reachability sweep and
        // the corridor walk index by it.
        if (d.room >= rooms) return "door room";
    }
    for (std::int32_t d : p.bossDoors) {
        // Boss doors are indices into the door list, and each has to belong to room 1.
        if (d < 0 || d >= static_cast<std::int32_t>(p.doors.size()) || p.doors[static_cast<std::size_t>(d)].room != 1) {
            return "boss door";
        }
    }
    // An index of -1 means that there is no such room.
    if (p.keyRoom < -1 || p.keyRoom >= rooms || p.farthestRoom < -1 || p.farthestRoom >= rooms) return "room index";
    // Marks may be left out altogether, but when present there is one per cell. An extended plan
    // has to satisfy the size rule even when its marks are empty.
    if (!p.cellMarks.empty() && p.cellMarks.size() != p.cells.size()) return "cell marks";
    if (p.extended != 0 && p.cellMarks.size() != p.cells.size()) return "extended marks";

    // The key room: ordinary and reachable through corridors without entering the boss room.
    if (p.keyRoom >= 0) {
        if (p.bossDoors.empty()) return "key without boss doors";
        if (p.rooms[static_cast<std::size_t>(p.keyRoom)].kind != kRoomOrdinary) return "key room kind";
        std::vector<std::uint8_t> reached(p.rooms.size(), 0);
        reached[0] = 1;
        // Sweeps repeat until one adds nothing, since corridors can be listed in any order. If 3-4
        // comes before 0-3, the first sweep reaches room 3 and the second reaches room 4. Room 1
        // is never marked, so no route can pass through it.
        for (bool grew = true; grew;) {
            grew = false;
            // Door 0 belongs to the entrance stair, so corridor pairs start at index 1: doors 1
            // and 2, then 3 and 4.
            for (std::size_t j = 1; j + 1 < p.doors.size(); j += 2) {
                const std::uint16_t a = p.doors[j].room;
                const std::uint16_t b = p.doors[j + 1].room;
                for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                    if (reached[from] != 0 && reached[to] == 0 && to != 1) reached[to] = 1, grew = true;
                }
            }
        }
        if (reached[static_cast<std::size_t>(p.keyRoom)] == 0) return "key room unreachable";
    }

    // Walkways: the stair down to door 0, then one run per pair of doors.
    std::size_t at = CellIndexOf(p, p.doors[0], 0);
    if (at >= p.cells.size()) return "no entrance door cell";
    for (std::size_t i = 1; i <= at; ++i) {
        if (!Neighbours(p.cells[i - 1], p.cells[i])) return "stair step";
    }
    // From here on, at is the index of the first cell not yet accounted for. Each corridor must
    // begin exactly there, which ties the cell order to the door order.
    ++at;
    for (std::size_t j = 1; j + 1 < p.doors.size(); j += 2) {
        const DungeonDoor& a = p.doors[j];
        const DungeonDoor& b = p.doors[j + 1];
        if (at >= p.cells.size() || !(p.cells[at] == Vector3i{a.x, a.y, a.z})) return "corridor start";
        // A run is door A's cell, the L + 1 cells between the two outside cells, door B's cell.
        const Vector3i startCell = OutsideOf(a, p.rooms[a.room]);
        const Vector3i goalCell = OutsideOf(b, p.rooms[b.room]);
        // A stairwell takes the 2r + 1 cells round its centre out of the run.
        std::size_t end =
            at + static_cast<std::size_t>(std::abs(goalCell.x - startCell.x) + std::abs(goalCell.z - startCell.z)) + 2;
        const bool flat = p.rooms[a.room].minY == p.rooms[b.room].minY;
        // The bound is read afresh on each pass, so shortening end inside the loop also shortens
        // the walk.
        for (std::size_t i = at + 1; i <= end && i < p.cells.size(); ++i) {
            if (!Neighbours(p.cells[i - 1], p.cells[i])) {
                const std::int32_t radius = StairwellGapRadius(p, p.cells[i - 1], p.cells[i]);
                if (radius == 0) return "corridor step";
                // A radius of 2 removes 5 cells, moving an end of at + 15 to at + 10. The jump
                // itself is accepted just when it joins the two ends of a recorded stairwell.
                end -= static_cast<std::size_t>(2 * radius + 1);
            }
            if (flat && p.cells[i].y != a.y) return "flat corridor slopes";
        }
        if (end >= p.cells.size() || !(p.cells[end] == Vector3i{b.x, b.y, b.z})) return "corridor end";
        // Both door cells are left out, and the corridor's own two rooms are skipped, because a
        // run has to come close to those.
        for (std::size_t i = at + 1; i < end; ++i) {
            for (std::int32_t r = 0; r < rooms; ++r) {
                if (r == a.room || r == b.room) continue;
                if (Touches(p.cells[i], p.rooms[static_cast<std::size_t>(r)])) return "corridor beside a room";
            }
        }
        at = end + 1;
    }
    // All runs together must use up the cell list, so a leftover cell after the last door is an
    // error too.
    if (at != p.cells.size()) return "stray cells";

    // The bounding box holds every room wall.
    for (const DungeonRoom& r : p.rooms) {
        // Walls stand one block outside the minimum but on the maximum itself, hence the - 1 on
        // one side only.
        if (r.minX - 1 < p.minX || r.maxX > p.maxX || r.minY - 1 < p.minY || r.maxY > p.maxY || r.minZ - 1 < p.minZ ||
            r.maxZ > p.maxZ) {
            return "bounding box";
        }
    }
    return "";
}

// A plan points back to the definition it was made from, so these records must stay in place for
// as long as their plans are used.
struct RandomInput {
    DungeonDefinition definition;
    DungeonSite site;
    bool flag = false;
};

std::vector<RandomInput> RandomInputs(std::size_t count)
{
    XorShift32 rng;
    // A fixed seed repeats the inputs from run to run, so the input number in a failure message
    // can be looked up again.
    rng.Seed(0xD0C0FFEEull);
    std::vector<RandomInput> inputs(count);
    for (RandomInput& in : inputs) {
        const auto style = static_cast<DungeonStyle>(rng.Next() % 3u);
        // About a third of the inputs fix the height of level 0; the rest have it derived from the
        // surface.
        const std::int32_t y = rng.Next() % 3u == 0 ? static_cast<std::int32_t>(rng.Range(8, 60)) : 0;
        in.definition = Definition(static_cast<std::int32_t>(rng.Range(1, 5)), static_cast<std::int32_t>(rng.Range(2, 14)),
                                   style, y);
        in.site.siteKey = (static_cast<std::uint64_t>(rng.Next()) << 32) | rng.Next();
        in.site.worldSeed = static_cast<std::int32_t>(rng.Next());
        in.site.x = static_cast<std::int32_t>(rng.Next() % 2000000u) - 1000000;
        in.site.z = static_cast<std::int32_t>(rng.Next() % 2000000u) - 1000000;
        // About one site in five lies deep below zero with a much lower bottom, which exercises
        // negative heights. With y = 0 a surface of -300 puts level 0 at min(-310, -314) = -314,
        // still above -440.
        const bool trench = rng.Next() % 5u == 0;
        in.site.surfaceY = trench ? -static_cast<std::int32_t>(rng.Range(100, 400)) : static_cast<std::int32_t>(rng.Range(40, 200));
        in.site.lowestSurfaceY = trench ? in.site.surfaceY : in.site.surfaceY - static_cast<std::int32_t>(rng.Range(0, 70));
        in.site.bottomY = trench ? -440 : 8;
        in.flag = (rng.Next() & 1u) != 0;
    }
    return inputs;
}

std::string PlanText(const RandomInput& in)
{
    const auto plan = PlanDungeon(in.definition, in.site, in.flag, in.flag);
    // A refusal becomes text as well, so a site refused in one run and planned in another shows up
    // as a difference.
    return plan ? CanonicalDump(*plan) : std::string("none");
}

TEST(DungeonLayout, RandomSitesPlanAlikeOnFourThreadsAndKeepTheRecordsPromises)
{
    const std::vector<RandomInput> inputs = RandomInputs(1000);
    std::vector<std::string> reference(inputs.size());
    std::size_t planned = 0;
    std::size_t withStairwells = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto plan = PlanDungeon(inputs[i].definition, inputs[i].site, inputs[i].flag, inputs[i].flag);
        reference[i] = plan ? CanonicalDump(*plan) : std::string("none");
        if (!plan) continue;
        ++planned;
        withStairwells += plan->stairwells.empty() ? 0 : 1;
        // Compares addresses, not contents: the plan has to refer to the caller's own definition.
        EXPECT_EQ(plan->definition, &inputs[i].definition);
        const std::string broken = BrokenInvariant(*plan);
        EXPECT_EQ(broken, "") << "input " << i;
    }
    // Without these two lower bounds the checks above could pass on hardly any plans, or without
    // ever meeting a stairwell.
    EXPECT_GT(planned, inputs.size() / 2);
    EXPECT_GT(withStairwells, 0u);

    // Four workers, each planning every fourth input from its own starting point backwards.
    constexpr std::size_t kThreads = 4;
    // One row per worker: each thread writes to its own row and the inputs are only read, so no
    // lock is needed.
    std::vector<std::vector<std::string>> results(kThreads, std::vector<std::string>(inputs.size()));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run. The rest can
        // be captured by reference since the threads are joined before those variables go away.
        threads.emplace_back([&, t] {
            // The test k-- > 0 compares first and then decrements, so the unsigned index runs from
            // size - 1 down to 0 without wrapping. The reversed order would expose results that
            // depend on which site was planned before.
            for (std::size_t k = inputs.size(); k-- > 0;) {
                if (k % kThreads == t) results[t][k] = PlanText(inputs[k]);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Input i was planned by worker i % kThreads, so its text is in that row; the same slot in
        // the other rows stays empty.
        EXPECT_EQ(results[i % kThreads][i], reference[i]) << "input " << i;
    }
}

TEST(DungeonLayout, LevelZeroAndTheStairWithLandings)
{
    const DungeonDefinition definition = Definition(1, 6);
    // Keys are tried in turn because some sites may be refused. The first one that gives a plan is
    // checked and ends the test.
    for (std::uint64_t key = 1; key <= 40; ++key) {
        const auto plan = LayoutDungeon(definition, Site(key, 70, 64), {true, true, true});
        if (!plan) continue;
        EXPECT_EQ(plan->rooms[0].minY, 54);  // min(64 - 10, 70 - 14)
        const std::size_t stair = CellIndexOf(*plan, plan->doors[0], 0);
        // Heights 70 down to 54 take 17 cells, and the landings add 6, so the stair fills indices
        // 0 to 22 and the door cell comes next.
        ASSERT_EQ(stair, 23u);  // 17 steps and two landings of 3 more
        EXPECT_EQ(plan->cells[0], (Vector3i{5000, 70, -3000}));
        // Six steps down and six along z; cells 6 to 9 then stay at height 64 and form the first
        // landing.
        EXPECT_EQ(plan->cells[6], (Vector3i{5000, 64, -2994}));
        EXPECT_EQ(plan->cells[9], (Vector3i{5000, 64, -2991}));  // the landing's far end
        EXPECT_EQ(plan->cells[22].y, 54);
        // The door cell lies between the last step and the room, in the wall at minZ - 1: the step
        // is at z = -2978, the door at -2977 and the room starts at -2976.
        EXPECT_EQ(plan->rooms[0].minZ, plan->cells[22].z + 2);
        EXPECT_EQ(plan->doors[0].axis, kDoorInZWall);
        // The new layout plans this site with its landings.
        const auto planned = PlanDungeon(definition, Site(key, 70, 64), true, true);
        ASSERT_NE(planned, nullptr);
        EXPECT_EQ(CanonicalDump(*planned), CanonicalDump(*plan));

        // Without landings the stair is one step per block of drop.
        const auto plain = LayoutDungeon(definition, Site(key, 70, 64), {true, false, false});
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(CellIndexOf(*plain, plain->doors[0], 0), 17u);
        EXPECT_EQ(plain->cells[16], (Vector3i{5000, 54, -2984}));
        EXPECT_TRUE(plain->cellMarks.empty());
        return;
    }
    FAIL() << "no site of the first 40 keys gave a plan";
}

TEST(DungeonLayout, DropOfSixtyIsTheDeepestEntrance)
{
    // Level 0 from the definition's height: 100 - 40 = 60 blocks of drop, 39 gives 61.
    for (std::uint64_t key = 1; key <= 40; ++key) {
        const auto sixty = PlanDungeon(Definition(1, 6, kDungeonStyleCrypt, 40), Site(key, 100, 200), true, true);
        if (!sixty) continue;
        EXPECT_EQ(sixty->rooms[0].minY, 40);
        // The same key has just given a plan, so the one extra block of drop is what separates
        // this refusal from that success.
        EXPECT_EQ(PlanDungeon(Definition(1, 6, kDungeonStyleCrypt, 39), Site(key, 100, 200), true, true), nullptr);
        // The same from the lowest surface: 49 - 10 = 39 lies 61 below 100.
        EXPECT_EQ(PlanDungeon(Definition(1, 6), Site(key, 100, 49), false, false), nullptr);
        return;
    }
    FAIL() << "no site of the first 40 keys gave a plan";
}

TEST(DungeonLayout, FloorsThatReachBelowTheBottomAreDropped)
{
    for (std::uint64_t key = 1; key <= 40; ++key) {
        const auto plan = PlanDungeon(Definition(5, 14, kDungeonStyleCrypt, 40), Site(key, 80, 200), true, true);
        if (!plan) continue;
        // Levels lie 14 blocks apart, so floors 0, 1 and 2 stand at 40, 26 and 12. Five floors
        // were requested, but the boss and treasure rooms move up to the last one that fits.
        EXPECT_EQ(plan->rooms[1].level, 2);   // 40 - 28 = 12 >= 8; 40 - 42 < 8
        EXPECT_EQ(plan->rooms[1].minY, 12);
        EXPECT_EQ(plan->rooms[2].minY, 12);
        for (const DungeonRoom& r : plan->rooms) EXPECT_LE(r.level, 2);
        return;
    }
    FAIL() << "no site of the first 40 keys gave a plan";
}

TEST(DungeonLayout, NoLevelBelowTheBottom)
{
    // Level 0 at 8 is one block under the bottom of 9, while the drop from 20 is just 12, well
    // within the limit of 60.
    EXPECT_EQ(PlanDungeon(Definition(1, 6, kDungeonStyleCrypt, 8), Site(1, 20, 200, 9), true, true), nullptr);
}

TEST(DungeonLayout, DoorsFaceTheTargetAndADiagonalTakesAZWall)
{
    DungeonRoom room;
    room.minX = 0, room.maxX = 10, room.minZ = 0, room.maxZ = 10, room.minY = 30, room.maxY = 35;
    struct Case {
        float tx, tz;
        DungeonDoor door;
        Vector3i outside;
    };
    // Seen from the room's middle (5, 5), the first target is 10 away on both axes, and the tie
    // goes to the z wall. The third is 25 away in x and under 1 in z, so it takes the x wall. The
    // position along the wall follows the target but stays between min + 2 and max - 3, here 2 to
    // 7.
    const Case cases[] = {
        {15.0f, 15.0f, {7, 30, 10, kDoorInZWall, 4}, {7, 30, 11}},     // exactly diagonal; x clamped to maxX - 3
        {-5.0f, -5.0f, {2, 30, -1, kDoorInZWall, 4}, {2, 30, -2}},     // x clamped to minX + 2
        {30.0f, 4.5f, {10, 30, 5, kDoorInXWall, 4}, {11, 30, 5}},      // 4.5 rounds away from zero
        {-30.0f, -40.0f, {2, 30, -1, kDoorInZWall, 4}, {2, 30, -2}},
        {-30.0f, 3.4f, {-1, 30, 3, kDoorInXWall, 4}, {-2, 30, 3}},
    };
    for (const Case& c : cases) {
        const DoorPlacement placed = DoorOnRoomWall(room, 4, c.tx, c.tz);
        EXPECT_EQ(placed.door.x, c.door.x) << c.tx << "," << c.tz;
        EXPECT_EQ(placed.door.y, c.door.y);
        EXPECT_EQ(placed.door.z, c.door.z) << c.tx << "," << c.tz;
        EXPECT_EQ(placed.door.axis, c.door.axis) << c.tx << "," << c.tz;
        // The room number passed in comes back on the door unchanged.
        EXPECT_EQ(placed.door.room, 4);
        EXPECT_EQ(placed.outside, c.outside) << c.tx << "," << c.tz;
    }
}

TEST(DungeonLayout, FewOrdinaryRoomsGiveNoKeyRoom)
{
    std::size_t seen = 0;
    for (std::uint64_t key = 1; key <= 60; ++key) {
        // A record with one room (the file reader asks for two) leaves at most one ordinary room.
        const auto plan = PlanDungeon(Definition(1, key % 2 == 0 ? 1 : 2), Site(key, 90, 90), true, true);
        if (!plan) continue;
        std::size_t ordinary = 0;
        for (const DungeonRoom& r : plan->rooms) ordinary += r.kind == kRoomOrdinary ? 1u : 0u;
        // The number of rooms asked for does not settle how many ordinary ones result, so they are
        // counted and plans with two or more are passed over.
        if (ordinary >= 2) continue;
        ++seen;
        EXPECT_EQ(plan->keyRoom, -1) << key;
        EXPECT_TRUE(plan->bossDoors.empty()) << key;
    }
    EXPECT_GT(seen, 0u);
}

TEST(DungeonLayout, MinesLayRailsOnLongStraightRuns)
{
    std::size_t withRails = 0;
    for (std::uint64_t key = 1; key <= 60; ++key) {
        const auto plan = PlanDungeon(Definition(2, 14, kDungeonStyleMine), Site(key, 120, 110), true, true);
        // The same site in another style serves as the control: rails must come from the mine
        // style, not from the shape of the corridors.
        const auto crypt = PlanDungeon(Definition(2, 14, kDungeonStyleCrypt), Site(key, 120, 110), true, true);
        if (crypt) {
            EXPECT_TRUE(crypt->rails.empty());
        }
        if (!plan) continue;
        EXPECT_LE(plan->rails.size(), 2u);
        for (std::size_t n = 0; n < plan->rails.size(); ++n) {
            const DungeonRail& rail = plan->rails[n];
            ++withRails;
            EXPECT_GE(rail.count, 18);
            // A rail runs along one axis, one block per step.
            EXPECT_EQ(std::abs(rail.dx) + std::abs(rail.dz), 1);
            // Rail 0 takes its side from bit 3 of the key and rail 1 from bit 10. Key 8 has bit 3
            // set, giving side 1 for rail 0; keys up to 60 never reach bit 10, so a second rail is
            // expected at -1 here.
            EXPECT_EQ(rail.side, ((key >> (3 + 7 * n)) & 1u) != 0 ? 1 : -1);
            if (n > 0) {  // longest first
                EXPECT_LE(rail.count, plan->rails[n - 1].count);
            }
        }
    }
    EXPECT_GT(withRails, 0u);
}

}  // namespace
