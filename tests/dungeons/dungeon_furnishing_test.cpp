#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dungeons/dungeon_furnishing.h"
#include "dungeons/dungeon_layout.h"

namespace {

using Cell = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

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
    std::vector<Cell> out;
    for (std::int32_t k = 0; k < p.sizeX; ++k) {
        for (std::int32_t j = 0; j < p.sizeZ; ++j) {
            std::int32_t a = k;
            std::int32_t b = j;
            for (int r = 0; r < (p.rotation & 3); ++r) {
                const std::int32_t na = b;
                b = -a;
                a = na;
            }
            for (std::int32_t i = 0; i < p.height; ++i) out.emplace_back(p.x + a, p.y + i, p.z + b);
        }
    }
    return out;
}

std::size_t CountNamed(const DungeonPlan& plan, const std::string& name)
{
    std::size_t n = 0;
    for (const PlannedFurniture& p : plan.pieces) n += name == p.name;
    return n;
}

TEST(DungeonFurnishing, BannerAndSarcophagusNamesFollowFactionAndWall)
{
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
        plan.definition = &definition;
        plan.siteKey = 0x1234567890ABCDEFULL;
        plan.rooms = {Room(kRoomEntrance, 0, 0, 9, 9), Room(kRoomBoss, 30, 0, 24, 24, 9),
                      Room(kRoomTreasure, 0, 30, 11, 9), Room(kRoomOrdinary, 30, 40, 14, 12)};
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
        const std::int32_t room = f.plan.RoomAt(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f,
                                                static_cast<float>(p.z) + 0.5f);
        ASSERT_GE(room, 0) << p.name;
        const DungeonRoom& r = f.plan.rooms[static_cast<std::size_t>(room)];
        for (const Cell& c : PieceCells(p)) {
            const auto [x, y, z] = c;
            EXPECT_TRUE(x >= r.minX && x < r.maxX && y >= r.minY && y < r.maxY && z >= r.minZ && z < r.maxZ)
                << p.name;
            EXPECT_TRUE(taken.insert(c).second) << p.name << " overlaps at " << x << " " << y << " " << z;
            const DungeonDoor& d = f.plan.doors[0];
            EXPECT_FALSE(std::abs(x - d.x) <= 2 && std::abs(z - d.z) <= 2 && y >= d.y && y <= d.y + 4) << p.name;
        }
        const std::string name = p.name;
        if (name == "bone_pile" || name == "rubble") {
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
    for (const bool newLayout : {false, true}) {
        const auto a = PlanDungeon(d, s, false, newLayout);
        const auto b = PlanDungeon(d, s, false, newLayout);
        ASSERT_TRUE(a && b);
        ASSERT_FALSE(a->pieces.empty());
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

// An extended plan of one ordinary room, dressed with the given key.
DungeonPlan DressedRoom(const DungeonDefinition& definition, std::int32_t xs, std::int32_t zs, std::uint64_t key,
                        std::int32_t h = 6)
{
    DungeonPlan plan;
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
    plan.rooms = {Room(kRoomOrdinary, 0, 0, 16, 10, 8), Room(kRoomOrdinary, 40, 0, 16, 10, 6)};
    plan.rooms[0].ceilingRaise = 2;
    FurnishDungeonRooms(plan);
    std::size_t vault = 0;
    std::size_t cornice = 0;
    for (const DungeonBox& b : plan.boxes) {
        if (b.kind == 9) {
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
        plan.rooms = {Room(kRoomOrdinary, 100, 100, 19, 14)};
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
                for (std::int32_t z = b.minZ; z < b.maxZ; ++z) (b.kind == 12 ? pool : curb).insert({x, z});
            }
        }
        EXPECT_EQ(pool.size(), 9u);  // the centre and its 8 neighbours
        for (const auto& [x, z] : pool) EXPECT_LE(x * x + z * z, 2);
        for (const auto& [x, z] : curb) {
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

}  // namespace
