/*
 * Checks the furniture and decorative boxes that FurnishDungeonRooms adds to a dungeon plan. Small
 * hand-built plans, made by the fixtures and DressedRoom, fix the rooms, doors, cells and site
 * key, so exact positions can be compared; other tests run PlanDungeon and check rules over whole
 * dungeons. Pieces land in plan.pieces and boxes in plan.boxes, where the numeric kind tells
 * lights, vaults, pillars and the like apart. Lights share a budget of slots that comes from the
 * rooms: rooms draw on it first, and stairs, shafts and walkways get what is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dungeons/dungeon_furnishing.h"
#include "dungeons/dungeon_layout.h"

namespace {

using Cell = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// Maximum corners are exclusive: a room 9 wide at x0 0 covers cells 0 to 8, and its walls stand at
// -1 and 9. The floor is at y 30 in these rooms, and the expected heights below build on that.
DungeonRoom Room(std::uint8_t kind, std::int32_t x0, std::int32_t z0, std::int32_t xs, std::int32_t zs,
                 std::int32_t h = 6)
{
    DungeonRoom r;
    r.kind = kind;
    r.minX = x0;
    r.minY = 30;
    r.minZ = z0;
    r.maxX = x0 + xs;
    r.maxY = 30 + h;
    r.maxZ = z0 + zs;
    return r;
}

// Every cell a piece occupies, rotated as the plan records it.
std::vector<Cell> PieceCells(const PlannedFurniture& p)
{
    // Walks the unrotated footprint from the piece's own cell and turns each offset by quarter
    // turns, (a, b) to (b, -a). Offset (1, 0) becomes (0, -1) after one turn and (-1, 0) after
    // two, so a turned piece can reach below its own x and z.
    std::vector<Cell> out;
    for (std::int32_t k = 0; k < p.sizeX; ++k) {
        for (std::int32_t j = 0; j < p.sizeZ; ++j) {
            std::int32_t a = k;
            std::int32_t b = j;
            for (int r = 0; r < (p.rotation & 3); ++r) {
                // The new a is kept aside because b still needs the old one.
                const std::int32_t na = b;
                b = -a;
                a = na;
            }
            // Turning happens about the vertical axis, so the height simply goes up from p.y.
            for (std::int32_t i = 0; i < p.height; ++i) out.emplace_back(p.x + a, p.y + i, p.z + b);
        }
    }
    return out;
}

std::size_t CountNamed(const DungeonPlan& plan, const std::string& name)
{
    std::size_t n = 0;
    // With a std::string on one side this compares the characters; two C strings would compare by
    // address.
    for (const PlannedFurniture& p : plan.pieces) n += name == p.name;
    return n;
}

TEST(DungeonFurnishing, BannerAndSarcophagusNamesFollowFactionAndWall)
{
    // Factions match by exact spelling: "Undead" with a capital is unknown and gets the same azur
    // banner as an empty name.
    const std::vector<std::pair<std::string, std::string>> banners = {
        {"undead", "war_banner"},          {"cultists", "war_banner"},          {"goblins", "war_banner_esmeralda"},
        {"kobolds", "war_banner_esmeralda"}, {"lizardfolk", "war_banner_esmeralda"}, {"Undead", "war_banner_azur"},
        {"", "war_banner_azur"},           {"piratas", "war_banner_azur"},
    };
    for (const auto& [faction, name] : banners) EXPECT_EQ(DungeonBannerName(faction), name) << faction;
    EXPECT_STREQ(DungeonSarcophagusName(33), "sarcophagus_arenisca");
    EXPECT_STREQ(DungeonSarcophagusName(81), "sarcophagus_marmol");
    EXPECT_STREQ(DungeonSarcophagusName(1), "sarcophagus");

    std::size_t count = 0;
    // The names returned above are only useful if the catalogue has a template for them, so they
    // are looked up there. The array comes with its length through count.
    const PieceTemplate* catalogue = DungeonPieceCatalogue(count);
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.insert(catalogue[i].name);
    for (const char* n : {"war_banner", "war_banner_esmeralda", "war_banner_azur", "sarcophagus",
                          "sarcophagus_arenisca", "sarcophagus_marmol", "link_stone", "hanging_cage"}) {
        EXPECT_EQ(names.count(n), 1u) << n;
    }
}

// A plain plan of a few rooms and one door pair, dressed directly.
struct Fixture {
    DungeonDefinition definition;
    DungeonPlan plan;

    explicit Fixture(DungeonStyle style = kDungeonStyleCrypt, DungeonFlood flood = kDungeonFloodNone)
    {
        definition.faction = "undead";
        definition.style = style;
        definition.flood = flood;
        definition.theme.wall = 81;
        // The plan holds a pointer to this fixture's own definition, so the two must stay
        // together: a copy of the fixture would still point into the original.
        plan.definition = &definition;
        plan.siteKey = 0x1234567890ABCDEFULL;
        // The tests reach rooms by index: 1 is the boss room, 2 the treasure room and 3 the
        // ordinary one that owns the door.
        plan.rooms = {Room(kRoomEntrance, 0, 0, 9, 9), Room(kRoomBoss, 30, 0, 24, 24, 9),
                      Room(kRoomTreasure, 0, 30, 11, 9), Room(kRoomOrdinary, 30, 40, 14, 12)};
        // The door cell lies in the wall, one below the ordinary room's minZ of 40, not inside the
        // room.
        DungeonDoor a;
        a.x = 37;
        a.y = 30;
        a.z = 39;
        a.axis = kDoorInZWall;
        a.room = 3;
        plan.doors = {a};
    }
};

TEST(DungeonFurnishing, PiecesStayInTheirRoomsApartAndClearOfDoors)
{
    Fixture f;
    FurnishDungeonRooms(f.plan);
    ASSERT_FALSE(f.plan.pieces.empty());
    std::set<Cell> taken;
    for (const PlannedFurniture& p : f.plan.pieces) {
        // Half a block is added to look up the middle of the cell instead of its corner on the
        // boundary between two cells.
        const std::int32_t room = f.plan.RoomAt(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f,
                                                static_cast<float>(p.z) + 0.5f);
        ASSERT_GE(room, 0) << p.name;
        const DungeonRoom& r = f.plan.rooms[static_cast<std::size_t>(room)];
        for (const Cell& c : PieceCells(p)) {
            const auto [x, y, z] = c;
            EXPECT_TRUE(x >= r.minX && x < r.maxX && y >= r.minY && y < r.maxY && z >= r.minZ && z < r.maxZ)
                << p.name;
            // insert reports false for a cell that is already there, which exposes two overlapping
            // pieces, even from different rooms.
            EXPECT_TRUE(taken.insert(c).second) << p.name << " overlaps at " << x << " " << y << " " << z;
            const DungeonDoor& d = f.plan.doors[0];
            // Around the door at (37, 30, 39) this keeps x 35 to 39, z 37 to 41 and y 30 to 34
            // free. Inside the room that means the first two rows.
            EXPECT_FALSE(std::abs(x - d.x) <= 2 && std::abs(z - d.z) <= 2 && y >= d.y && y <= d.y + 4) << p.name;
        }
        const std::string name = p.name;
        if (name == "bone_pile" || name == "rubble") {
            // The strict comparisons leave out the outermost ring of cells, along the walls.
            EXPECT_TRUE(p.x > r.minX && p.x < r.maxX - 1 && p.z > r.minZ && p.z < r.maxZ - 1) << "clutter on the rim";
        }
        if (name == "wall_torch") {
            EXPECT_EQ(p.y, r.minY + 2);
        }
        EXPECT_STREQ(p.tag, "");
    }
    // Treasure: altar before the centre, two marble sarcophagi in the minZ corners.
    const DungeonRoom& t = f.plan.rooms[2];
    EXPECT_EQ(CountNamed(f.plan, "altar"), 1u);
    EXPECT_EQ(CountNamed(f.plan, "sarcophagus_marmol"), 2u);
    // For the treasure room from (0, 30) to (11, 39) the middle is (5, 34) in whole numbers, so
    // the altar belongs at (5, 33).
    for (const PlannedFurniture& p : f.plan.pieces) {
        if (std::string(p.name) == "altar") {
            EXPECT_EQ(p.x, (t.minX + t.maxX) / 2);
            EXPECT_EQ(p.z, (t.minZ + t.maxZ) / 2 - 1);
        }
    }
    EXPECT_EQ(CountNamed(f.plan, "link_stone"), 1u);
    EXPECT_GE(CountNamed(f.plan, "war_banner"), 1u);  // the boss room of a plain plan always tries its four walls
    EXPECT_EQ(CountNamed(f.plan, "war_banner_azur"), 0u);
}

TEST(DungeonFurnishing, FloodedRoomsGetNeitherTorchesNorCobwebs)
{
    // The three plans share key and rooms and differ only in the flood. The dry one is the
    // control: without a torch or cobweb there, the zero counts for the flooded plan would prove
    // nothing.
    Fixture dry;
    Fixture all(kDungeonStyleCrypt, kDungeonFloodAll);
    Fixture arena(kDungeonStyleCrypt, kDungeonFloodArena);
    FurnishDungeonRooms(dry.plan);
    FurnishDungeonRooms(all.plan);
    FurnishDungeonRooms(arena.plan);
    EXPECT_GT(CountNamed(dry.plan, "wall_torch") + CountNamed(dry.plan, "cobweb"), 0u);
    EXPECT_EQ(CountNamed(all.plan, "wall_torch"), 0u);
    EXPECT_EQ(CountNamed(all.plan, "cobweb"), 0u);
    const DungeonRoom& boss = arena.plan.rooms[1];
    for (const PlannedFurniture& p : arena.plan.pieces) {
        const std::string name = p.name;
        if (name != "wall_torch" && name != "cobweb") continue;
        // An arena flood touches the boss room alone, so only pieces within its x and z range are
        // refused.
        EXPECT_FALSE(p.x >= boss.minX && p.x < boss.maxX && p.z >= boss.minZ && p.z < boss.maxZ) << name;
    }
}

TEST(DungeonFurnishing, MinesGetNoAltarAndKeepTheTreasureMiddleFree)
{
    Fixture f(kDungeonStyleMine);
    FurnishDungeonRooms(f.plan);
    EXPECT_EQ(CountNamed(f.plan, "altar"), 0u);
    EXPECT_EQ(CountNamed(f.plan, "sarcophagus_marmol"), 2u);
    const DungeonRoom& t = f.plan.rooms[2];
    // The middle is (5, 34), which makes the block that must stay free x 3 to 6, z 32 to 35 and
    // the four layers from the floor up.
    const std::int32_t cx = (t.minX + t.maxX) / 2;
    const std::int32_t cz = (t.minZ + t.maxZ) / 2;
    for (const PlannedFurniture& p : f.plan.pieces) {
        for (const Cell& c : PieceCells(p)) {
            const auto [x, y, z] = c;
            EXPECT_FALSE(x >= cx - 2 && x <= cx + 1 && z >= cz - 2 && z <= cz + 1 && y >= t.minY && y <= t.minY + 3)
                << p.name;
        }
    }
}

TEST(DungeonFurnishing, PlannedDungeonsAreDressedTheSameEveryTime)
{
    DungeonDefinition d;
    d.id = "prueba";
    d.floors = 3;
    d.rooms = 10;
    d.faction = "goblins";
    DungeonSite s;
    s.siteKey = 0xC0FFEEULL;
    s.worldSeed = 77;
    s.x = 400;
    s.z = -900;
    s.surfaceY = 80;
    s.lowestSurfaceY = 76;
    s.bottomY = 8;
    // Runs the same site through both layouts, since the same input must give the same dungeon in
    // either.
    for (const bool newLayout : {false, true}) {
        const auto a = PlanDungeon(d, s, false, newLayout);
        const auto b = PlanDungeon(d, s, false, newLayout);
        ASSERT_TRUE(a && b);
        ASSERT_FALSE(a->pieces.empty());
        // Equal sizes are asserted first because the loop indexes both lists. Pieces are compared
        // position by position, so their order has to repeat too.
        ASSERT_EQ(a->pieces.size(), b->pieces.size());
        for (std::size_t i = 0; i < a->pieces.size(); ++i) {
            EXPECT_STREQ(a->pieces[i].name, b->pieces[i].name);
            EXPECT_EQ(std::tie(a->pieces[i].x, a->pieces[i].y, a->pieces[i].z, a->pieces[i].rotation),
                      std::tie(b->pieces[i].x, b->pieces[i].y, b->pieces[i].z, b->pieces[i].rotation));
        }
        EXPECT_EQ(a->boxes.size(), b->boxes.size());
        // An extended plan lights its treasure room alone with torches.
        for (const PlannedFurniture& p : a->pieces) {
            if (std::string(p.name) != "wall_torch" || !a->extended) continue;
            const std::int32_t room = a->RoomAt(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f,
                                                static_cast<float>(p.z) + 0.5f);
            ASSERT_GE(room, 0);
            EXPECT_EQ(a->rooms[static_cast<std::size_t>(room)].kind, kRoomTreasure);
        }
        // Goblins hang the green banner and no other.
        EXPECT_EQ(CountNamed(*a, "war_banner") + CountNamed(*a, "war_banner_azur"), 0u);
    }
}

// Planned dungeons of every style, dressed with the new layout: the boss room is always an
// arena, the entrance holds one link stone, no two pieces share a cell and the stairwells
// and walkways take their lights from what the rooms leave.
TEST(DungeonFurnishing, PlannedExtendedDungeonsGetAnArenaAndOneLinkStone)
{
    struct Case {
        DungeonStyle style;
        DungeonFlood flood;
        const char* lamp;
    };
    for (const Case c : {Case{kDungeonStyleCrypt, kDungeonFloodNone, "stone_fire_brazier"},
                         Case{kDungeonStyleMine, kDungeonFloodNone, "stone_fire_brazier"},
                         Case{kDungeonStyleSunken, kDungeonFloodArena, "nautical_copper_lantern"}}) {
        DungeonDefinition d;
        d.id = "prueba";
        d.floors = 4;
        d.rooms = 12;
        d.style = c.style;
        d.flood = c.flood;
        std::size_t thrones = 0;
        std::size_t planned = 0;
        // Multiplying by an odd constant modulo 2^64 never maps two keys to the same value, so
        // these are twelve different sites. The product may wrap, which is well defined for
        // unsigned numbers.
        for (std::uint64_t key = 1; key <= 12; ++key) {
            DungeonSite s;
            s.siteKey = key * 0x9E3779B97F4A7C15ULL;
            s.worldSeed = 5;
            s.x = static_cast<std::int32_t>(key) * 1000;
            s.z = -static_cast<std::int32_t>(key) * 700;
            s.surfaceY = 110;
            s.lowestSurfaceY = 104;
            s.bottomY = -400;
            const auto plan = PlanDungeon(d, s, true, true);
            // A site may yield no plan and is then skipped. The count after the loop requires at
            // least 9 of the 12, so the checks cannot pass by hardly running.
            if (!plan) continue;
            ++planned;
            ASSERT_NE(plan->extended, 0);
            // Room 1 is the boss room and variant 3 the round arena.
            EXPECT_EQ(plan->rooms[1].variant, 3) << key;
            EXPECT_EQ(CountNamed(*plan, "link_stone"), 1u) << key;
            EXPECT_LE(CountNamed(*plan, "high_chair"), 1u) << key;
            // A single plan may go without a throne when no side has space, so presence is only
            // required over the sites together.
            thrones += CountNamed(*plan, "high_chair");
            EXPECT_GT(CountNamed(*plan, c.lamp), 0u) << key;
            std::set<Cell> taken;
            for (const PlannedFurniture& p : plan->pieces) {
                for (const Cell& cell : PieceCells(p)) EXPECT_TRUE(taken.insert(cell).second) << p.name << " " << key;
            }
        }
        EXPECT_GT(planned, 8u);
        EXPECT_GT(thrones, 0u);
    }
}

// An extended plan of one ordinary room, dressed with the given key.
DungeonPlan DressedRoom(const DungeonDefinition& definition, std::int32_t xs, std::int32_t zs, std::uint64_t key,
                        std::int32_t h = 6)
{
    DungeonPlan plan;
    // The returned plan keeps this pointer, so the caller's definition has to outlive it.
    plan.definition = &definition;
    plan.siteKey = key;
    plan.extended = 1;
    plan.rooms = {Room(kRoomOrdinary, 100, -50, xs, zs, h)};
    FurnishDungeonRooms(plan);
    return plan;
}

TEST(DungeonFurnishing, OnlyPlainRoomsTwelveLongRollAVariant)
{
    DungeonDefinition crypt;
    DungeonDefinition mine;
    mine.style = kDungeonStyleMine;
    DungeonDefinition flooded;
    flooded.flood = kDungeonFloodAll;
    std::set<int> rolled;
    // The variant depends on the key, so forty keys are tried: a single one could miss a forbidden
    // variant by luck. The sizes sit around the limit, with 11 by 12 allowed to roll and 10 by 11
    // not.
    for (std::uint64_t key = 1; key <= 40; ++key) {
        const DungeonPlan big = DressedRoom(crypt, 11, 12, key);
        rolled.insert(big.rooms[0].variant);
        EXPECT_EQ(big.rooms[0].furnishValue, 4);
        EXPECT_EQ(DressedRoom(crypt, 10, 11, key).rooms[0].variant, 0);
        EXPECT_NE(DressedRoom(crypt, 12, 14, key).rooms[0].variant, 3) << "not round enough for a circle";
        const DungeonPlan m = DressedRoom(mine, 14, 14, key);
        EXPECT_EQ(m.rooms[0].variant, 0);
        EXPECT_EQ(m.rooms[0].furnishValue, 0);
        EXPECT_EQ(DressedRoom(flooded, 14, 14, key).rooms[0].variant, 0);
    }
    // At least three different values must turn up, which shows that the roll really varies.
    EXPECT_GE(rolled.size(), 3u);
}

TEST(DungeonFurnishing, RoomLightsComeFromTheirSlotsAndMinesLightTheirZWalls)
{
    DungeonDefinition crypt;
    DungeonDefinition mine;
    mine.style = kDungeonStyleMine;
    for (std::uint64_t key = 1; key <= 10; ++key) {
        const DungeonPlan c = DressedRoom(crypt, 19, 14, key);
        const DungeonRoom& r = c.rooms[0];
        std::size_t lights = 0;
        for (const DungeonBox& b : c.boxes) {
            if (b.kind != 8) continue;
            ++lights;
            // Lights replace wall cells, so they sit one block outside the room: at the minimum
            // minus 1, or at the exclusive maximum itself.
            const bool inWall = b.minX == r.minX - 1 || b.minX == r.maxX || b.minZ == r.minZ - 1 || b.minZ == r.maxZ;
            EXPECT_TRUE(inWall);
            EXPECT_EQ(b.minY, r.minY + 3);
        }
        // Slots: 2 * ((19 - 4) / 5 + 1) + 2 * ((14 - 4) / 5 + 1) = 8 + 6.
        EXPECT_GT(lights, 0u);
        EXPECT_LE(lights, 14u);

        const DungeonPlan m = DressedRoom(mine, 20, 12, key);
        const DungeonRoom& mr = m.rooms[0];
        for (const DungeonBox& b : m.boxes) {
            EXPECT_NE(b.kind, 9) << "a mine room without a raised ceiling gets no vault";
            EXPECT_NE(b.kind, 6) << "nor trim";
            if (b.kind != 8) continue;
            // The low three bits are zero only for multiples of 8, also for negative x. In this
            // room, x 100 to 119, that leaves 104 and 112.
            EXPECT_EQ(b.minX & 7, 0);
            EXPECT_TRUE(b.minZ == mr.minZ - 1 || b.minZ == mr.maxZ);
        }
    }
}

TEST(DungeonFurnishing, RaisedCeilingsGetVaultsAndFlatOnesACornice)
{
    DungeonDefinition crypt;
    DungeonPlan plan;
    plan.definition = &crypt;
    plan.siteKey = 99;
    plan.extended = 1;
    // The first room's height of 8 already includes the raise of 2 set below, so its vault must
    // end at 30 + 8 = 38. The flat room is 6 high, which puts its cornice in the top layer, at y
    // 35.
    plan.rooms = {Room(kRoomOrdinary, 0, 0, 16, 10, 8), Room(kRoomOrdinary, 40, 0, 16, 10, 6)};
    plan.rooms[0].ceilingRaise = 2;
    FurnishDungeonRooms(plan);
    std::size_t vault = 0;
    std::size_t cornice = 0;
    for (const DungeonBox& b : plan.boxes) {
        if (b.kind == 9) {
            // Only the raised room lies below x 20, so this also proves that the flat one gets no
            // vault.
            EXPECT_LT(b.maxX, 20);
            EXPECT_EQ(b.maxY, 38);
            ++vault;
        }
        if (b.kind == 1 && b.minX >= 40 && b.minY == 35) ++cornice;
    }
    EXPECT_EQ(vault, 4u);
    EXPECT_EQ(cornice, 4u);
}

TEST(DungeonFurnishing, StairwellsGetAPoolACurbAndLightsOnlyFromTheBudget)
{
    DungeonDefinition crypt;
    for (const std::uint8_t extended : {0, 1}) {
        DungeonPlan plan;
        plan.definition = &crypt;
        plan.siteKey = 5;
        plan.extended = extended;
        // The ordinary room stands far from the shaft. It is there to supply light slots and to
        // keep its own lights out of the shaft's area.
        plan.rooms = {Room(kRoomOrdinary, 100, 100, 19, 14)};
        // The shaft is centred on the origin: its wall is at distance 8, one past the radius.
        // Lights are expected 3 above the low floor (23) and 2 above the high one (36).
        DungeonStairwell s;
        s.radius = 7;
        s.lowY = 20;
        s.highY = 34;
        s.topY = 40;
        s.alongZ = 1;
        s.upper = {0, 34, -7};
        plan.stairwells = {s};
        FurnishDungeonRooms(plan);
        std::set<std::pair<std::int32_t, std::int32_t>> pool;
        std::set<std::pair<std::int32_t, std::int32_t>> curb;
        std::size_t lights = 0;
        for (const DungeonBox& b : plan.boxes) {
            // Kind 8 is used for room lights as well, so nearness to the origin decides which
            // belong to the shaft.
            if (b.kind == 8 && std::abs(b.minX) <= 8 && std::abs(b.minZ) <= 8) {
                // Lights in the shaft wall across the walkway's axis.
                EXPECT_EQ(std::abs(b.minX), 8);
                EXPECT_EQ(b.minZ, 0);
                EXPECT_TRUE(b.minY == 23 || b.minY == 36);
                ++lights;
            }
            if (b.kind != 12 && b.kind != 13) continue;
            EXPECT_EQ(b.minY, b.kind == 12 ? 19 : 20);
            EXPECT_EQ(b.maxY, b.minY + 1);
            for (std::int32_t x = b.minX; x < b.maxX; ++x) {
                // Boxes are spread out into cells, so the checks do not depend on how the pool and
                // curb are cut into boxes.
                for (std::int32_t z = b.minZ; z < b.maxZ; ++z) (b.kind == 12 ? pool : curb).insert({x, z});
            }
        }
        EXPECT_EQ(pool.size(), 9u);  // the centre and its 8 neighbours
        for (const auto& [x, z] : pool) EXPECT_LE(x * x + z * z, 2);
        for (const auto& [x, z] : curb) {
            // Pool and curb are told apart by squared distance. Cell (1, 1) gives 2 and is water,
            // (2, 1) gives 5 and is curb, and (2, 2) gives 8 and is neither.
            EXPECT_GT(x * x + z * z, 2);
            EXPECT_LE(x * x + z * z, 6);
        }
        EXPECT_FALSE(curb.empty());
        const std::size_t lanterns = CountNamed(plan, "hanging_chain_lantern");
        if (extended) {
            // What the room leaves of its 14 slots lights the shaft: the lantern first.
            EXPECT_EQ(lanterns, 1u);
            EXPECT_LE(lights, 4u);
        } else {
            EXPECT_EQ(lanterns, 0u);
            EXPECT_EQ(lights, 0u);
        }
    }
}

// An extended plan: the entrance, a 24 by 24 boss room 14 high, the treasure room and one
// ordinary room, with the stair door in the entrance's minZ wall. `Link` adds a corridor's
// two doors: one in `from`, one in the boss room's wall of `side`, `along` blocks from its
// minimum corner.
struct ArenaFixture {
    DungeonDefinition definition;
    DungeonPlan plan;

    // The boss room covers x 40 to 63 and z 0 to 23, so its middle is (52, 12), which the expected
    // positions rely on. Height and entrance depth can be changed because the dome and the link
    // stone's platform depend on them.
    explicit ArenaFixture(std::int32_t bossHeight = 14, std::int32_t entranceDepth = 11)
    {
        definition.faction = "undead";
        definition.theme.wall = 1;
        plan.definition = &definition;
        plan.siteKey = 0xC0FFEE1234ULL;
        plan.extended = 1;
        plan.rooms = {Room(kRoomEntrance, 0, 0, 9, entranceDepth, 8), Room(kRoomBoss, 40, 0, 24, 24, bossHeight),
                      Room(kRoomTreasure, 40, 40, 11, 9), Room(kRoomOrdinary, 0, 40, 14, 12)};
        // The stair door is in the middle of the entrance's 9 wide wall, at x 4 and one block
        // outside the room.
        DungeonDoor stair;
        stair.x = 4;
        stair.y = 30;
        stair.z = -1;
        stair.axis = kDoorInZWall;
        stair.room = 0;
        plan.doors = {stair};
    }

    const DungeonRoom& Boss() const { return plan.rooms[1]; }

    void Link(std::uint16_t from, int side, std::int32_t along)
    {
        const DungeonRoom& fromRoom = plan.rooms[from];
        DungeonDoor a;
        a.x = fromRoom.minX + 2;
        a.y = 30;
        a.z = fromRoom.maxZ;
        a.axis = kDoorInZWall;
        a.room = from;
        const DungeonRoom& b = Boss();
        DungeonDoor d;
        d.y = 30;
        d.room = 1;
        // Sides 0 and 1 are the minZ and maxZ walls, 2 and 3 the minX and maxX walls. A wall on
        // the minimum side lies at the minimum minus 1, one on the maximum side at the exclusive
        // maximum.
        d.axis = side < 2 ? kDoorInZWall : kDoorInXWall;
        if (side == 0) d.x = b.minX + along, d.z = b.minZ - 1;
        if (side == 1) d.x = b.minX + along, d.z = b.maxZ;
        if (side == 2) d.x = b.minX - 1, d.z = b.minZ + along;
        if (side == 3) d.x = b.maxX, d.z = b.minZ + along;
        // The two ends of a corridor are stored one after the other, the outer room's door first
        // and then the boss room's.
        plan.doors.push_back(a);
        plan.doors.push_back(d);
    }
};

// Rounds down for negative numbers as well, where plain division goes toward zero: -1 gives -1
// instead of 0, -5 gives -1 and -6 gives -2.
std::int32_t FloorDiv5(std::int32_t v) { return v >= 0 ? v / 5 : -((4 - v) / 5); }

// Measured on the floor plan from the middle of the cell to the middle of the room. The boss
// room's corner cell (40, 0) is 11.5 away on both axes, about 16.3 in all.
float CentreDistance(const DungeonRoom& r, std::int32_t x, std::int32_t z)
{
    const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(r.minX + r.maxX) * 0.5f;
    const float dz = static_cast<float>(z) + 0.5f - static_cast<float>(r.minZ + r.maxZ) * 0.5f;
    return std::sqrt(dx * dx + dz * dz);
}

// Height is left out on purpose, so lights set into the ceiling above the room still count as
// inside.
bool Inside(const DungeonRoom& r, const DungeonBox& b)
{
    return b.minX >= r.minX && b.maxX <= r.maxX && b.minZ >= r.minZ && b.maxZ <= r.maxZ;
}

// Gives the first match or null. The pointer leads into plan.pieces, so it holds only until that
// list changes.
const PlannedFurniture* FindNamed(const DungeonPlan& plan, const std::string& name)
{
    for (const PlannedFurniture& p : plan.pieces) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

TEST(DungeonFurnishing, TheThroneStandsOppositeTheWayInOnTheFirstSideThatFits)
{
    struct Case {
        const char* what;
        // Read together with along, entry by entry, so both lists need the same length.
        std::vector<std::pair<std::uint16_t, int>> links;  // (room the corridor comes from, boss wall side)
        std::vector<std::int32_t> along;
        std::uint8_t rotation;  // of the high chair: the throne's wall side through the side table
        std::int32_t chairX;
        std::int32_t chairZ;
    };
    // The chair stands one block in front of the wall row, facing in. In the last case the second
    // door is at (51, 24), right behind the place at x 51 that the first case uses, so the throne
    // moves to the minX side.
    const std::vector<Case> cases = {
        {"way in on the minZ wall", {{3, 0}}, {5}, 2, 51, 22},
        {"way in on the maxZ wall", {{3, 1}}, {5}, 0, 52, 1},
        {"way in on the minX wall", {{3, 2}}, {5}, 3, 62, 12},
        {"only the treasure room's corridor", {{2, 0}}, {5}, 2, 51, 22},
        // The second door's block in the maxZ wall covers the throne's place there.
        {"opposite side taken", {{3, 0}, {3, 1}}, {5, 11}, 1, 41, 11},
    };
    for (const Case& c : cases) {
        ArenaFixture f;
        for (std::size_t i = 0; i < c.links.size(); ++i) f.Link(c.links[i].first, c.links[i].second, c.along[i]);
        FurnishDungeonRooms(f.plan);
        const PlannedFurniture* chair = FindNamed(f.plan, "high_chair");
        ASSERT_NE(chair, nullptr) << c.what;
        EXPECT_EQ(chair->rotation, c.rotation) << c.what;
        EXPECT_EQ(chair->x, c.chairX) << c.what;
        EXPECT_EQ(chair->y, 31) << c.what;  // on the dais
        EXPECT_EQ(chair->z, c.chairZ) << c.what;
        // The dais under it: 7 along the wall and 4 deep, one block of accent.
        bool dais = false;
        for (const DungeonBox& b : f.plan.boxes) {
            // Comparing the area, 7 * 4 = 28, works whichever wall the dais runs along.
            const std::int32_t area = (b.maxX - b.minX) * (b.maxZ - b.minZ);
            dais |= b.kind == 10 && b.minY == 30 && b.maxY == 31 && area == 28 && chair->x >= b.minX &&
                    chair->x < b.maxX && chair->z >= b.minZ && chair->z < b.maxZ;
        }
        EXPECT_TRUE(dais) << c.what;
        EXPECT_EQ(f.Boss().variant, 3) << c.what;
    }
}

TEST(DungeonFurnishing, TheBossArenaKeepsItsDoorPathOpenAndRingsItsMiddle)
{
    ArenaFixture f;
    f.Link(3, 0, 5);  // a door off the middle: its path runs five cells in
    FurnishDungeonRooms(f.plan);
    const DungeonRoom& b = f.Boss();
    const std::int32_t doorX = b.minX + 5;

    std::vector<std::pair<std::int32_t, std::int32_t>> pillars;
    std::size_t terraceWalls = 0;
    std::size_t domes = 0;
    std::size_t ceilingLights = 0;
    for (const DungeonBox& box : f.plan.boxes) {
        if (!Inside(b, box)) continue;
        // Nothing solid on the walk from the door toward the middle.
        if (box.kind != 9 && box.kind != 8 && box.minY <= 31 && box.maxY > 30) {
            // The path covers x 44 to 46 and z 0 to 4. Boxes are tested for overlap, so a wide one
            // that starts beside the path is caught too; only layers 30 and 31 matter for walking.
            const bool onPath = box.minX <= doorX + 1 && box.maxX > doorX - 1 && box.minZ <= b.minZ + 4;
            EXPECT_FALSE(onPath) << "kind " << int(box.kind) << " at " << box.minX << " " << box.minZ;
        }
        // A box of kind 0, one block square and reaching from floor to ceiling, is taken as a
        // pillar; other boxes of that kind are passed over.
        if (box.kind == 0 && box.minY == b.minY && box.maxY == b.maxY && box.maxX - box.minX == 1 &&
            box.maxZ - box.minZ == 1) {
            pillars.emplace_back(box.minX, box.minZ);
            const float d = CentreDistance(b, box.minX, box.minZ);
            // The ring has a radius of about 9.5. The place at (48, 20) that the dais takes is 3.5
            // and 8.5 off the middle, a distance of about 9.2.
            EXPECT_TRUE(d > 8.5f && d < 10.5f) << d;
        }
        if (box.kind == 1) {
            ++terraceWalls;
            EXPECT_EQ(box.maxY, b.maxY);
            // Only the corners lie this far out: the cell at the middle of a wall is about 11.5
            // from the centre, a corner cell about 16.3.
            for (std::int32_t x = box.minX; x < box.maxX; ++x) EXPECT_GE(CentreDistance(b, x, box.minZ), 13.0f);
        }
        if (box.kind == 9) {
            ++domes;
            EXPECT_EQ(box.maxY, b.maxY);
            EXPECT_GE(box.minY, b.minY + 10);
        }
        // A light at maxY lies in the ceiling itself, above the room's last layer. Wall lights are
        // lower and do not count here.
        if (box.kind == 8 && box.minY == b.maxY) {
            ++ceilingLights;
            EXPECT_EQ((box.maxX - box.minX) * (box.maxZ - box.minZ), 9);
        }
    }
    EXPECT_EQ(pillars.size(), 7u);  // the throne's dais takes the ring's place at (48, 20)
    EXPECT_GT(terraceWalls, 0u);
    EXPECT_GT(domes, 0u);
    EXPECT_EQ(ceilingLights, 1u);  // 20 lamp slots, at most 8 braziers

    std::size_t braziers = 0;
    std::size_t banners = 0;
    for (const PlannedFurniture& p : f.plan.pieces) {
        const std::string name = p.name;
        const bool inBoss = p.x >= b.minX && p.x < b.maxX && p.z >= b.minZ && p.z < b.maxZ;
        if (!inBoss) continue;
        // Clutter is strewn anywhere free; the arena's own pieces keep off the path.
        if (name != "bone_pile" && name != "rubble") {
            EXPECT_FALSE(p.x >= doorX - 1 && p.x <= doorX + 1 && p.z <= b.minZ + 4 && p.y < b.minY + 4) << name;
        }
        if (name == "stone_fire_brazier") {
            ++braziers;
            EXPECT_EQ(p.y, b.minY);
            bool besidePillar = false;
            // Braziers belong to the pillar ring, so one has to stand within two blocks of a
            // pillar on both axes.
            for (const auto& [x, z] : pillars) besidePillar |= std::abs(x - p.x) <= 2 && std::abs(z - p.z) <= 2;
            EXPECT_TRUE(besidePillar) << p.x << " " << p.z;
        }
        if (name == "war_banner") {
            ++banners;
            // Each banner faces the middle from its terrace.
            const float dx = static_cast<float>(p.x) + 0.5f - 52.0f;
            const float dz = static_cast<float>(p.z) + 0.5f - 12.0f;
            const std::uint8_t acrossX = dx > 0.0f ? 3 : 1;
            const std::uint8_t acrossZ = dz > 0.0f ? 2 : 0;
            // The margin of one block leaves out cells near a diagonal, where rounding could pick
            // either wall.
            if (std::abs(dx) > std::abs(dz) + 1.0f) {
                EXPECT_EQ(p.rotation, acrossX) << p.x << " " << p.z;
            } else if (std::abs(dz) > std::abs(dx) + 1.0f) {
                EXPECT_EQ(p.rotation, acrossZ) << p.x << " " << p.z;
            } else {  // on a diagonal either wall's facing will do
                EXPECT_TRUE(p.rotation == acrossX || p.rotation == acrossZ) << p.x << " " << p.z;
            }
            const float d = CentreDistance(b, p.x, p.z);
            // The floor rises toward the rim in two steps. A banner at (52, 0), about 11.5 from
            // the middle, stands one block up; from 11.6 on it stands two up.
            EXPECT_EQ(p.y - b.minY, d >= 11.6f ? 2 : (d >= 10.4f ? 1 : 0));
        }
    }
    EXPECT_GE(braziers, 1u);
    EXPECT_LE(braziers, 8u);
    EXPECT_GE(banners, 4u);
}

TEST(DungeonFurnishing, TheArenaDomeNeedsARoomOverTenHigh)
{
    // 10 is the last height without a dome and 11 the first with one, while 16 leaves enough space
    // for the curve.
    for (const std::int32_t h : {10, 11, 16}) {
        ArenaFixture f(h);
        f.Link(3, 0, 12);
        FurnishDungeonRooms(f.plan);
        std::size_t domes = 0;
        // Starts above every height in these plans, so the first dome box replaces it.
        std::int32_t lowest = 1000;
        for (const DungeonBox& box : f.plan.boxes) {
            if (box.kind != 9 || !Inside(f.Boss(), box)) continue;
            ++domes;
            lowest = std::min(lowest, box.minY);
        }
        if (h == 10) {
            EXPECT_EQ(domes, 0u);
        } else {
            // Both heights expect a lowest layer at y 40, reached as 41 - 1 in the room 11 high
            // and as 30 + 10 in the room 16 high.
            EXPECT_GT(domes, 0u) << h;
            // At 11 high the dome is one layer under the ceiling; higher rooms curve down to 10.
            EXPECT_EQ(lowest, h == 11 ? f.Boss().maxY - 1 : f.Boss().minY + 10) << h;
        }
    }
}

TEST(DungeonFurnishing, TheEntranceGetsAPortalLampsAndTheLinkStoneOnItsPlatform)
{
    ArenaFixture f;
    f.Link(0, 0, 12);
    FurnishDungeonRooms(f.plan);
    const DungeonRoom& e = f.plan.rooms[0];
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> portal;
    std::size_t lamps = 0;
    for (const DungeonBox& b : f.plan.boxes) {
        // Only boxes in the wall plane of the stair door, z -1, are part of the portal. Collecting
        // them in a set makes their order irrelevant.
        if (b.kind == 7 && b.minZ == -1) portal.insert({b.minX, b.minY, b.maxX, b.maxY});
        if (b.kind == 10 && b.minZ == -1) {
            EXPECT_EQ(std::make_tuple(b.minX, b.minY, b.maxX), std::make_tuple(4, 34, 5));
        }
        if (b.kind == 14) {
            ++lamps;
            EXPECT_TRUE(b.minX == 1 || b.minX == 7) << b.minX;
            EXPECT_EQ(b.minY, 34);
            EXPECT_TRUE(b.minZ >= e.minZ + 1 && b.minZ <= e.minZ + 3);
        }
    }
    // Two posts at x 2 and 6, four blocks high, with a beam across them at y 34. They leave an
    // opening three wide, centred on the door at x 4, and the accent block checked above sits in
    // the middle of the beam.
    const decltype(portal) expectedPortal = {{2, 30, 3, 34}, {6, 30, 7, 34}, {2, 34, 7, 35}};
    EXPECT_EQ(portal, expectedPortal);
    EXPECT_EQ(lamps, 2u);

    ASSERT_EQ(CountNamed(f.plan, "link_stone"), 1u);
    const PlannedFurniture* link = FindNamed(f.plan, "link_stone");
    // The middle of the 9 by 11 entrance is (4, 5), and y 31 puts the stone on a platform one
    // block high.
    EXPECT_EQ(std::make_tuple(link->x, link->y, link->z), std::make_tuple(4, 31, 5));
    // The runner leads from the door to the platform; the first piece falls in the door's block.
    ASSERT_EQ(CountNamed(f.plan, "red_runner_carpet"), 1u);
    const PlannedFurniture* carpet = FindNamed(f.plan, "red_runner_carpet");
    // The door at z -1 keeps two blocks clear, up to z 1, so the first carpet that fits lies at z
    // 2.
    EXPECT_EQ(std::make_tuple(carpet->x, carpet->y, carpet->z), std::make_tuple(4, 30, 2));

    // Too shallow for the platform: no runner, and the link stone falls back to the middle.
    ArenaFixture shallow(14, 6);
    shallow.Link(0, 0, 12);
    FurnishDungeonRooms(shallow.plan);
    EXPECT_EQ(CountNamed(shallow.plan, "red_runner_carpet"), 0u);
    ASSERT_EQ(CountNamed(shallow.plan, "link_stone"), 1u);
    EXPECT_EQ(FindNamed(shallow.plan, "link_stone")->y, 30);
}

TEST(DungeonFurnishing, StairLightsSpreadTheEntranceLampsOverEveryFourthStep)
{
    struct Case {
        std::int32_t steps;
        std::vector<std::int32_t> litCells;  // stair cell indices that get a light
    };
    // The 9 by 11 entrance has 8 lamp slots; its two pillar lamps leave 6.
    const std::vector<Case> cases = {
        {10, {1, 5, 9}},
        {46, {5, 13, 21, 29, 37, 45}},
    };
    for (const Case& c : cases) {
        ArenaFixture f;
        f.Link(0, 0, 12);
        // Cells run from the top of the stair down to the door, so the last one, at index c.steps,
        // is the door cell (4, 30, -1). The lit indices count in this direction.
        for (std::int32_t i = 0; i <= c.steps; ++i) f.plan.cells.push_back({4, 30 + c.steps - i, -1 - (c.steps - i)});
        // The corridor after the stair door keeps descending, yet gets no stair light.
        for (std::int32_t i = 1; i <= 12; ++i) f.plan.cells.push_back({4, 30 - i, -1 + i});
        FurnishDungeonRooms(f.plan);
        std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> lights;
        for (const DungeonBox& b : f.plan.boxes) {
            // Stair lights sit two blocks to the side of the line at x 4 and are one block high;
            // this filter leaves out lights elsewhere.
            if (b.kind == 8 && b.minX == 2 && b.maxY - b.minY == 1) lights.insert({b.minX, b.minY, b.minZ});
        }
        std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> expected;
        for (const std::int32_t i : c.litCells) {
            const Vector3i& cell = f.plan.cells[static_cast<std::size_t>(i)];
            // The light's place follows from its stair cell: two aside and two up, at the same z.
            expected.insert({cell.x - 2, cell.y + 2, cell.z});
        }
        EXPECT_EQ(lights, expected) << c.steps;
    }
}

// A straight corridor of marked cells along x at y 30 and z 0, the treasure room beside it
// and an ordinary room far off whose spare light slots feed the walkways.
struct WalkwayFixture {
    DungeonDefinition definition;
    DungeonPlan plan;

    WalkwayFixture(DungeonStyle style, DungeonFlood flood, std::int32_t fromX, std::int32_t toX,
                   std::uint64_t siteKey = 77)
    {
        definition.style = style;
        definition.flood = flood;
        definition.theme.wall = 23;  // mossy stone
        plan.definition = &definition;
        plan.siteKey = siteKey;
        plan.extended = 1;
        // The treasure room begins at z 3, so its wall at z 2 borders the corridor and its stretch
        // of x has to be avoided.
        plan.rooms = {Room(kRoomTreasure, 0, 3, 11, 9), Room(kRoomOrdinary, 300, 300, 19, 14)};
        // Marks tell the furnishing how a cell was dug: mines use 1 here and the other styles 2.
        // cells and cellMarks run in parallel, so one mark is pushed for each cell.
        const std::uint8_t mark = style == kDungeonStyleMine ? 1 : 2;
        for (std::int32_t x = fromX; x <= toX; ++x) {
            plan.cells.push_back({x, 30, 0});
            plan.cellMarks.push_back(mark);
        }
    }

    // The limit on x leaves out the far room at 300; the limit on z reaches the niches three
    // blocks off the corridor's middle.
    bool OnWalkway(const DungeonBox& b) const { return b.minX < 200 && std::abs(b.minZ) <= 3; }
};

TEST(DungeonFurnishing, WalkwayLightsKeepTheirSpacingOutsideRooms)
{
    struct Case {
        DungeonStyle style;
        std::int32_t every;
        std::int32_t side;
        std::int32_t above;
    };
    for (const Case c : {Case{kDungeonStyleCrypt, 10, 2, 3}, Case{kDungeonStyleMine, 8, 2, 2}}) {
        WalkwayFixture f(c.style, kDungeonFloodNone, -40, 40);
        FurnishDungeonRooms(f.plan);
        std::size_t lights = 0;
        for (const DungeonBox& b : f.plan.boxes) {
            if (b.kind != 8 || !f.OnWalkway(b)) continue;
            ++lights;
            // The remainder keeps the sign of a negative x, so the step is added before the second
            // one. Crypt lights can thus stand at -40, -30, -20, -10, 20, 30 and 40; 0 and 10 fall
            // beside the treasure room.
            EXPECT_EQ(((b.minX % c.every) + c.every) % c.every, 0) << b.minX;
            EXPECT_EQ(b.minZ, c.side);
            EXPECT_EQ(b.minY, 30 + c.above);
            // Never in the treasure room or its walls.
            EXPECT_FALSE(b.minX >= -1 && b.minX <= 11) << b.minX;
        }
        EXPECT_GT(lights, 2u) << c.style;
        EXPECT_LE(lights, 14u);  // the far room's slots, what it leaves
    }
}

TEST(DungeonFurnishing, ShrinesSitInNichesAndMinesAndFloodedWalkwaysGetNone)
{
    WalkwayFixture crypt(kDungeonStyleCrypt, kDungeonFloodNone, -40, 40);
    FurnishDungeonRooms(crypt.plan);
    std::size_t shrines = 0;
    // The treasure room's own pieces stand on its floor at 30 or hang higher up.
    const auto isShrine = [](const PlannedFurniture& p) { return p.x < 200 && p.y == 31; };
    for (const PlannedFurniture& p : crypt.plan.pieces) {
        const std::string name = p.name;
        if (!isShrine(p)) continue;
        EXPECT_TRUE(name == "crystal_skull_pedestal" || name == "bone_pile" || name == "brass_table_candlestick")
            << name;
        ++shrines;
        EXPECT_EQ(((p.x % 5) + 5) % 5, 2);
        EXPECT_EQ(p.y, 31);
        // Shrines change sides from one stretch of five blocks to the next. At x 17 the stretch is
        // 3, odd, so the shrine is at z 3 and turned by 2; at x -8 it is -2, even, so it is at z
        // -3 without a turn.
        const bool odd = (FloorDiv5(p.x) & 1) != 0;
        EXPECT_EQ(p.z, odd ? 3 : -3);
        EXPECT_EQ(p.rotation, odd ? 2 : 0);
        bool niche = false;
        for (const DungeonBox& b : crypt.plan.boxes) {
            // The piece needs its own opening in the wall: a kind 3 box in the same column, two
            // blocks high from y 31.
            niche |= b.kind == 3 && b.minX == p.x && b.minZ == p.z && b.minY == 31 && b.maxY == 33;
        }
        EXPECT_TRUE(niche) << p.x;
    }
    EXPECT_GT(shrines, 0u);

    WalkwayFixture mine(kDungeonStyleMine, kDungeonFloodNone, -40, 40);
    FurnishDungeonRooms(mine.plan);
    for (const DungeonBox& b : mine.plan.boxes) {
        if (mine.OnWalkway(b)) {
            // Along a mine's corridor only lights and broken columns may appear.
            EXPECT_TRUE(b.kind == 8 || b.kind == 1) << int(b.kind);
        }
    }

    WalkwayFixture flooded(kDungeonStyleSunken, kDungeonFloodAll, -40, 40);
    FurnishDungeonRooms(flooded.plan);
    std::size_t corals = 0;
    for (const DungeonBox& b : flooded.plan.boxes) {
        if (!flooded.OnWalkway(b)) continue;
        EXPECT_NE(b.kind, 1);  // no broken columns
        if (b.kind == 4) {
            ++corals;
            // Corals take the same distance from the corridor's middle and the same height that
            // the shrines have in a dry crypt.
            EXPECT_EQ(std::abs(b.minZ), 3);
            EXPECT_EQ(b.minY, 31);
        }
    }
    EXPECT_GT(corals, 0u);
    for (const PlannedFurniture& p : flooded.plan.pieces) EXPECT_FALSE(isShrine(p)) << p.name;
}

TEST(DungeonFurnishing, RubbleNeedsARunOfTwelveStraightCells)
{
    struct Case {
        DungeonStyle style;
        std::int32_t toX;  // cells from -6; both end cells are not straight
        bool rubbleSomewhere;
    };
    // From -6 to 6 there are 13 cells, of which the two ends are not straight, leaving 11: one too
    // few. Ending at 7 gives exactly 12.
    for (const Case c : {Case{kDungeonStyleCrypt, 6, false}, Case{kDungeonStyleCrypt, 7, true},
                         Case{kDungeonStyleMine, 7, true}}) {
        std::size_t withRubble = 0;
        // Even a long enough run gets rubble only for some keys, so many are tried and one success
        // is enough. The short run must fail for all sixty.
        for (std::uint64_t key = 1; key <= 60; ++key) {
            WalkwayFixture f(c.style, kDungeonFloodNone, -6, c.toX, key);
            FurnishDungeonRooms(f.plan);
            bool column = false;
            for (const DungeonBox& b : f.plan.boxes) {
                if (!f.OnWalkway(b)) continue;
                if (b.kind == 1) {
                    column = true;
                    EXPECT_EQ(b.minX, 3);
                    EXPECT_EQ(std::abs(b.minZ), 2);
                    EXPECT_EQ(b.maxY - b.minY, 2);
                }
                // Roots climb the broken column in mossy crypts, never in mines.
                if (b.kind == 11) {
                    EXPECT_NE(c.style, kDungeonStyleMine);
                }
            }
            std::size_t rubble = 0;
            for (const PlannedFurniture& p : f.plan.pieces) {
                // Beside the column: one block in at its cell, two out at the next one.
                if (p.x < 200 && std::abs(p.z) <= 2 && std::string(p.name) == "rubble") {
                    ++rubble;
                    EXPECT_EQ(p.y, 30);
                    EXPECT_TRUE((p.x == 3 && std::abs(p.z) == 1) || (p.x == 4 && std::abs(p.z) == 2)) << p.x;
                }
            }
            // Column and rubble come together: a broken column brings exactly two rubble pieces,
            // and without a column there must not be two.
            EXPECT_EQ(column, rubble == 2u) << key;
            // The bool adds 1 for a key whose corridor has a column.
            withRubble += column;
        }
        if (c.rubbleSomewhere) {
            EXPECT_GT(withRubble, 0u) << c.toX;
        } else {
            EXPECT_EQ(withRubble, 0u);
        }
    }
}

}  // namespace
