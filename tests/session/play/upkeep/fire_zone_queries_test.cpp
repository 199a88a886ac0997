// The fire's protected places in a world generated from the game's own mods/ folder with a
// fixed seed: the village, the city, the dungeon, the lone structure and the open country are
// found with the generator's own queries, never hard-coded, and a field of tall grass is laid
// over each to burn.

#include "session/play/upkeep/fire_zone_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colossal/generation_inputs.h"
#include "support/shipped_world_content.h"
#include "session/frame/upkeep/world_step.h"
#include "session/use_fixture.h"
#include "world/world.h"
#include "world/world_coords.h"
#include "world/world_fixture.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_cells.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 20261;
constexpr std::int32_t kFieldY = use_testing::kGroundY + 1;  // tall grass on the use fixture's ground
constexpr std::int32_t kFieldReach = 24;                      // blocks of field round the site
constexpr std::int32_t kWatchedReach = 8;                     // blocks round the site counted as burnt
constexpr std::int32_t kOpenCountryReach = 48;                // no settlement, road or dungeon this near
// No building this near keeps the watched field out of every village piece's reach (28 blocks
// from a 4 x 4 cell's centre), so only the place's own kind of protection can keep fire out.
constexpr std::int32_t kNoBuildingReach = 40;

// The shipped world of the seed without chunk workers: the test lays the columns itself.
std::unique_ptr<World> ShippedWorld()
{
    WorldBindings bindings;
    BindWorldGeneration(ShippedWorldContent(), bindings);
    bindings.workerThreads = 0;
    return std::make_unique<World>(kSeed, 0, bindings);
}

WorldGenerator& GeneratorOf(const World& world)
{
    return dynamic_cast<WorldColumnSource&>(*world.generator).Generator();
}

Vector3i FootprintCentre(const StructurePlacement& piece)
{
    return {piece.x0 + piece.width / 2, kFieldY, piece.z0 + piece.depth / 2};
}

std::int32_t SpawnX(const World& world) { return static_cast<std::int32_t>(world.spawnPoint.x); }
std::int32_t SpawnZ(const World& world) { return static_cast<std::int32_t>(world.spawnPoint.z); }

bool NoPieceNear(const World& world, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    std::vector<StructurePlacement> pieces;
    world.FindVillagesNear(x, z, reach, pieces);
    return pieces.empty();
}

bool NoRoadNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    RoadList roads;
    FindRoadsNear(generator, x, z, roads);
    for (const RoadPathPtr& road : roads) {
        if (road->DistanceTo(static_cast<float>(x), static_cast<float>(z)) < static_cast<float>(reach)) return false;
    }
    return true;
}

bool NoDungeonNear(const World& world, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    return world.FindStructurePlansNear(x, z, reach, plans) == 0;
}

// A numbered building of the nearest village (not its well, not a city's).
std::optional<Vector3i> FindVillageBuilding(const World& world)
{
    std::vector<StructurePlacement> pieces;
    world.FindVillagesNear(SpawnX(world), SpawnZ(world), 2400, pieces);
    for (const StructurePlacement& piece : pieces) {
        if (piece.definition != nullptr && (piece.key & kCityKeyBit) == 0 && (piece.key & 0xF) != 0)
            return FootprintCentre(piece);
    }
    return std::nullopt;
}

// The middle of the nearest city's well.
std::optional<Vector3i> FindCityCentre(const World& world)
{
    std::vector<CityPlanPtr> cities;
    FindCitiesNear(GeneratorOf(world), SpawnX(world), SpawnZ(world), 8192, cities);
    if (cities.empty()) return std::nullopt;
    return Vector3i{cities.front()->x, kFieldY, cities.front()->z};
}

// The surface entrance of the nearest dungeon away from every settlement: only the dungeon
// plan keeps fire from spreading there.
std::optional<Vector3i> FindDungeonEntrance(const World& world)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    world.FindStructurePlansNear(SpawnX(world), SpawnZ(world), 3000, plans);
    for (const auto& plan : plans) {
        if (plan == nullptr || plan->colossal != nullptr) continue;
        if (NoPieceNear(world, plan->entranceX, plan->entranceZ, kNoBuildingReach))
            return Vector3i{plan->entranceX, plan->entranceY, plan->entranceZ};
    }
    return std::nullopt;
}

// Open country a dozen blocks beside a lone structure open to all, with nothing else near: the
// structure's plain piece must not keep fire from spreading there.
std::optional<Vector3i> FindBesideALoneStructure(const World& world)
{
    WorldGenerator& generator = GeneratorOf(world);
    std::vector<StructurePlacement> pieces;
    world.FindVillagesNear(SpawnX(world), SpawnZ(world), 2400, pieces);
    for (const StructurePlacement& piece : pieces) {
        if (piece.definition == nullptr || !IsPlainSettlementPiece(piece)) continue;
        const Vector3i site{piece.x0 + piece.width + 12, kFieldY, piece.z0 + piece.depth / 2};
        std::vector<StructurePlacement> near;
        world.FindVillagesNear(site.x, site.z, kOpenCountryReach, near);
        bool onlyPlain = true;
        for (const StructurePlacement& other : near) onlyPlain = onlyPlain && IsPlainSettlementPiece(other);
        if (onlyPlain && !IsInCity(generator, site.x, site.z, 6) && NoRoadNear(generator, site.x, site.z, 24) &&
            NoDungeonNear(world, site.x, site.z, 24))
            return site;
    }
    return std::nullopt;
}

// The nearest point of a 64-block grid round the spawn with no settlement, road or dungeon near.
std::optional<Vector3i> FindOpenCountry(const World& world)
{
    WorldGenerator& generator = GeneratorOf(world);
    for (std::int32_t ring = 1; ring < 40; ++ring) {
        for (std::int32_t j = -ring; j <= ring; ++j) {
            for (std::int32_t i = -ring; i <= ring; ++i) {
                if (std::abs(i) != ring && std::abs(j) != ring) continue;
                const std::int32_t x = SpawnX(world) + 64 * i;
                const std::int32_t z = SpawnZ(world) + 64 * j;
                if (NoPieceNear(world, x, z, kOpenCountryReach) && !IsInCity(generator, x, z, kOpenCountryReach) &&
                    NoRoadNear(generator, x, z, kOpenCountryReach) && NoDungeonNear(world, x, z, kOpenCountryReach))
                    return Vector3i{x, kFieldY, z};
            }
        }
    }
    return std::nullopt;
}

struct Sites {
    std::optional<Vector3i> village;
    std::optional<Vector3i> city;
    std::optional<Vector3i> dungeon;
    std::optional<Vector3i> besideLoneStructure;
    std::optional<Vector3i> openCountry;
};

const Sites& FoundSites()
{
    static const Sites sites = [] {
        const std::unique_ptr<World> world = ShippedWorld();
        return Sites{FindVillageBuilding(*world), FindCityCentre(*world), FindDungeonEntrance(*world),
                     FindBesideALoneStructure(*world), FindOpenCountry(*world)};
    }();
    return sites;
}

// A session in the shipped world with the fire's zone questions as the set-up answers them,
// tall grass on grass over the columns round the site, and the player high above it.
struct FireSession : use_testing::UseSession {
    explicit FireSession(const Vector3i& site)
    {
        session.world.world = ShippedWorld();
        session.upkeep.fire.zoneQueries = SessionFireZoneQueries(world());
        const auto field = [&site](std::int32_t, std::int32_t y, std::int32_t) {
            if (y < site.y) return blocks::kGrass;
            return y == site.y ? blocks::kTallGrass : blocks::kAir;
        };
        for (std::int32_t cz = ColumnOf(site.z - kFieldReach); cz <= ColumnOf(site.z + kFieldReach); ++cz)
            for (std::int32_t cx = ColumnOf(site.x - kFieldReach); cx <= ColumnOf(site.x + kFieldReach); ++cx)
                world_testing::AddColumn(world(), cx, cz, field);
        session.player.playerBody.position = {static_cast<float>(site.x) + 0.5f, static_cast<float>(site.y) + 40.0f,
                                              static_cast<float>(site.z) + 0.5f};
    }

    // The grass cells round the site that are no longer tall grass, the lit one left out.
    int BurntAround(const Vector3i& site)
    {
        int burnt = 0;
        for (std::int32_t z = site.z - kWatchedReach; z <= site.z + kWatchedReach; ++z)
            for (std::int32_t x = site.x - kWatchedReach; x <= site.x + kWatchedReach; ++x)
                if ((x != site.x || z != site.z) && At(x, site.y, z) != blocks::kTallGrass) ++burnt;
        return burnt;
    }
};

TEST(FireZoneQueries, AFireLitInASettlementOrDungeonBurnsButNeverSpreads)
{
    const Sites& sites = FoundSites();
    ASSERT_TRUE(sites.village.has_value()) << "no village near the spawn";
    ASSERT_TRUE(sites.city.has_value()) << "no city near the spawn";
    ASSERT_TRUE(sites.dungeon.has_value()) << "no dungeon near the spawn";
    ASSERT_TRUE(sites.besideLoneStructure.has_value()) << "no lone structure near the spawn";
    ASSERT_TRUE(sites.openCountry.has_value()) << "no open country near the spawn";
    struct Case {
        const char* name;
        Vector3i site;
        bool spreads;
    };
    const Case cases[] = {
        {"a village building", *sites.village, false},
        {"a city's well", *sites.city, false},
        {"a dungeon's entrance", *sites.dungeon, false},
        {"beside a lone structure", *sites.besideLoneStructure, true},
        {"open country", *sites.openCountry, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FireSession fixture(c.site);
        // Lit by hand: the edit reaches the fire as a player's change.
        fixture.world().SetBlock(c.site.x, c.site.y, c.site.z, blocks::kFire);
        for (int frame = 0; frame < 80; ++frame) RunWorldStep(fixture.session);  // 20 s
        const FireSimulation& fire = fixture.session.upkeep.fire;
        EXPECT_EQ(fire.litByHand, 1u);
        EXPECT_EQ(fixture.At(c.site.x, c.site.y, c.site.z), blocks::kAir) << "the lit fire burnt out";
        if (c.spreads) {
            EXPECT_GT(fire.litTotal, 4u);
            EXPECT_GT(fixture.BurntAround(c.site), 4);
        } else {
            EXPECT_EQ(fire.litTotal, 1u);
            EXPECT_EQ(fixture.BurntAround(c.site), 0);
            EXPECT_GT(fire.refusedProtected, 0u);
        }
    }
}

// The flint asks the same zones before it lights anything.
TEST(FireZoneQueries, TheFlintRefusesInAVillageAndLightsInOpenCountry)
{
    const Sites& sites = FoundSites();
    ASSERT_TRUE(sites.village.has_value() && sites.openCountry.has_value()) << "no village or open country";
    struct Case {
        const char* name;
        Vector3i site;
        bool lit;
    };
    const Case cases[] = {{"a village building", *sites.village, false}, {"open country", *sites.openCountry, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FireSession fixture(c.site);
        game::ItemDefinition flint;
        flint.id = "flint";
        flint.name = "flint";
        fixture.Hold(fixture.AddItem(flint), 1);
        // Standing in the next cell, trodden down, looking at the tall grass on the site.
        fixture.Put(c.site.x - 1, c.site.y, c.site.z, blocks::kAir);
        fixture.session.player.playerBody.position = {static_cast<float>(c.site.x) - 0.5f, static_cast<float>(c.site.y),
                                                      static_cast<float>(c.site.z) + 0.5f};
        fixture.LookAtCell(c.site.x, c.site.y, c.site.z, 0.3f);
        fixture.Frame(true);
        EXPECT_EQ(fixture.At(c.site.x, c.site.y, c.site.z) == blocks::kFire, c.lit);
        EXPECT_EQ(fixture.Said("Aquí el fuego no prende (pueblos, ciudades, estructuras y mazmorras)"), !c.lit);
    }
}

TEST(FireZoneQueries, OnlyPiecesOutsideAnyVillageOpenToAllAreLeftUnprotected)
{
    auto definition = [](const char* id, const char* faction, bool villageOnly) {
        StructureDefinition made;
        made.id = id;
        made.faction = faction;
        made.villageOnly = villageOnly;
        return made;
    };
    const StructureDefinition tower = definition("watchtower", "explorers", false);
    const StructureDefinition well = definition("well", "", false);
    const StructureDefinition inn = definition("inn", "villagers", false);
    const StructureDefinition post = definition("guard_post", "city_guards", false);
    const StructureDefinition hut = definition("hut", "", true);
    constexpr std::uint64_t kCellBase = 0x123ull << 36;
    struct Case {
        const char* name;
        const StructureDefinition* definition;
        std::uint64_t key;
        bool plain;
    };
    const Case cases[] = {
        {"a lone structure", &tower, kCellBase, true},
        {"a village's house of that kind", &tower, kCellBase | 3, false},
        {"a city's building of that kind", &tower, kCityKeyBit | 0x105, true},
        {"a well", &well, kCellBase, false},
        {"the villagers' building", &inn, kCellBase, false},
        {"the city guards' post", &post, kCityKeyBit | 0x107, false},
        {"a village-only prefab", &hut, kCellBase, false},
        {"no prefab, no number", nullptr, kCellBase, true},
        {"no prefab, numbered", nullptr, kCellBase | 12, false},
    };
    for (const Case& c : cases) {
        StructurePlacement piece;
        piece.definition = c.definition;
        piece.key = c.key;
        EXPECT_EQ(IsPlainSettlementPiece(piece), c.plain) << c.name;
    }
}

}  // namespace
