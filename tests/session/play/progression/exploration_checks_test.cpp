/*
 * Checks what exploring reports: new biomes, changes of danger band, and structures found near the
 * player. DiscoverSites takes the nearby sites and the player's position, and updates two lists
 * that must stay in step: the discovered keys and the map markers. Pieces of one village or city
 * are reduced to a shared key, so the whole place is found once. Notices are built afterwards from
 * the returned FoundSite entries.
 */
#include "session/play/progression/exploration_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "saves/world_map.h"
#include "session/state/progression/goal_watch_state.h"
#include "world/danger_bands.h"
#include "world/settlement_buildings.h"
#include "worldgen/structure_definitions.h"

namespace {

// The top bit of a site key marks it as part of a city.
constexpr std::uint64_t kCityBit = 1ull << 63;

// The footprint runs from (x0, z0) over 10 by 6 blocks, which puts its centre at (5, 3) from that
// corner, where the markers are expected. The site keeps a pointer to the plan, so the plan must
// outlive it.
StructurePlacement Site(const StructureDefinition& plan, std::int32_t x0, std::int32_t z0, std::uint64_t key,
                        std::int32_t y = 64)
{
    StructurePlacement site;
    site.definition = &plan;
    site.x0 = x0;
    site.z0 = z0;
    site.width = 10;
    site.depth = 6;
    site.y = y;
    site.key = key;
    return site;
}

TEST(ExplorationChecks, ABiomeIsNewOnceAndIndicesPast63ShareTheirBit)
{
    // One bit per biome in a 64-bit mask: index 70 lands on bit 6, so biome 6 then counts as
    // visited.
    std::uint64_t visited = 0;
    EXPECT_TRUE(MarkBiomeVisited(visited, 3));
    EXPECT_FALSE(MarkBiomeVisited(visited, 3));
    EXPECT_TRUE(MarkBiomeVisited(visited, 70));
    EXPECT_FALSE(MarkBiomeVisited(visited, 6)) << "70 mod 64";
    EXPECT_EQ(NewBiomeNotice("Bosque", 50), "Nuevo bioma: Bosque  +50 EXP");
    EXPECT_TRUE(IsFloraBiome(3));
    EXPECT_FALSE(IsFloraBiome(2));
}

TEST(ExplorationChecks, TheFirstBandIsNeverAnnouncedAndAChangeIs)
{
    const DangerBand cradle{"La Cuna", 0.0f, 1.0f, 1, 10};
    const DangerBand wilds{"Los Baldíos", 1.0f, 3.0f, 10, 40};
    SessionGoalWatch watch;
    // With no band remembered yet, the first one is stored in silence; asking again inside it
    // stays silent too.
    EXPECT_EQ(CheckDangerBand(watch, &cradle), "");
    EXPECT_EQ(CheckDangerBand(watch, &cradle), "");
    EXPECT_EQ(CheckDangerBand(watch, &wilds), "Los Baldíos - nivel 10 a 40");
    // Having no band is not announced, but it does clear the remembered one. The watch holds a
    // pointer, so the bands must live as long as it does.
    EXPECT_EQ(CheckDangerBand(watch, nullptr), "");
    EXPECT_EQ(watch.lastBand, nullptr);
}

TEST(ExplorationChecks, TwoBuildingsOfOneVillageAreOneDiscoveryWithOneMarker)
{
    StructureDefinition house;
    house.id = "house";
    house.name = "Casa";
    house.villageOnly = true;
    // The keys differ only in their last hex digit, which numbers the pieces within one village.
    const std::vector<StructurePlacement> sites = {Site(house, 0, 0, 0x1230), Site(house, 12, 0, 0x1231)};
    std::vector<std::uint64_t> discovered;
    WorldMap map;
    // The feet are 3 blocks outside the house's edge at z = 0, well within the reach of 8.
    const std::vector<FoundSite> found = DiscoverSites(sites, {5.0f, 64.0f, -3.0f}, 8.0f, discovered, map);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].rewarded);
    EXPECT_EQ(found[0].planId, "house");
    // The notice names the building that was met, while the marker carries the village's name.
    EXPECT_EQ(FoundSiteNotice(found[0], 30), "Descubierto: Casa  +30 EXP");
    ASSERT_EQ(map.markers.size(), 1u);
    EXPECT_EQ(map.markers[0], (MapMarker{0, 5, 3, "Aldea", false}));
    // The shared key is already in the list, so a second pass over both houses finds nothing.
    EXPECT_TRUE(DiscoverSites(sites, {5.0f, 64.0f, -3.0f}, 8.0f, discovered, map).empty());
}

// Every piece of a village is found as the village, whatever its prefab says of itself: the
// well, a race's building (a prefab that may also stand alone) and any numbered piece; the
// same race's building standing alone, like any lone structure, is a place of its own.
TEST(ExplorationChecks, EveryPieceOfAVillageIsMarkedAsTheVillage)
{
    StructureDefinition well;
    well.id = "well";
    well.name = "Pozo";
    StructureDefinition tavern;
    tavern.id = "elf_tavern";
    tavern.name = "Taberna de los elfos";
    tavern.faction = "villagers";
    StructureDefinition shed;
    shed.id = "shed";
    shed.name = "Cobertizo";
    struct Case {
        const StructureDefinition* plan;
        std::uint64_t key;
        MapMarker marker;
    };
    // A last digit of 0 does not settle the matter: 0x7700 is a village because its plan is the
    // well, while the tavern and the shed at 0x8800 stand alone. Any other last digit in these
    // rows makes even a plain shed part of the village. The marker's first number tells them
    // apart, 0 for a village and 1 for a lone place.
    const Case cases[] = {
        {&well, 0x7700, {0, 5, 3, "Aldea", false}},
        {&tavern, 0x7703, {0, 5, 3, "Aldea", false}},
        {&shed, 0x7709, {0, 5, 3, "Aldea", false}},
        {&tavern, 0x8800, {1, 5, 3, "Taberna de los elfos", false}},
        {&shed, 0x8800, {1, 5, 3, "Cobertizo", false}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> discovered;
        WorldMap map;
        const std::vector<StructurePlacement> sites = {Site(*c.plan, 0, 0, c.key)};
        ASSERT_EQ(DiscoverSites(sites, {5.0f, 64.0f, 3.0f}, 8.0f, discovered, map).size(), 1u) << c.plan->id;
        EXPECT_EQ(map.markers, std::vector<MapMarker>{c.marker}) << c.plan->id << " " << c.key;
    }
    // Its well and a building met one after the other: one village, one marker.
    std::vector<std::uint64_t> discovered;
    WorldMap map;
    const std::vector<StructurePlacement> village = {Site(well, 0, 0, 0x7700), Site(tavern, 20, 0, 0x7703)};
    // The tavern starts 15 blocks from the feet, so a reach of 30 takes in both pieces in one
    // call; its key 0x7703 is reduced to the well's 0x7700.
    EXPECT_EQ(DiscoverSites(village, {5.0f, 64.0f, 3.0f}, 30.0f, discovered, map).size(), 1u);
    EXPECT_EQ(discovered, std::vector<std::uint64_t>{0x7700});
    EXPECT_EQ(map.markers.size(), 1u);
}

TEST(ExplorationChecks, ASiteFarAboveOrOutOfReachIsNotFound)
{
    StructureDefinition tower;
    tower.id = "tower";
    struct Case {
        Vector3 feet;
        bool found;
    };
    // Height has a limit of its own: 24 blocks up passes although the reach is 8. On the ground
    // the straight distance to the footprint counts, about 7.6 for 7 and 3, not their sum of 10.
    const Case cases[] = {
        {{5.0f, 94.0f, 3.0f}, false},   // 30 above
        {{5.0f, 88.0f, 3.0f}, true},    // 24 above
        {{19.0f, 64.0f, 3.0f}, false},  // 9 past the east side
        {{17.0f, 64.0f, 9.0f}, true},   // 7 east and 3 north: within 8
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> discovered;
        WorldMap map;
        const std::vector<StructurePlacement> sites = {Site(tower, 0, 0, 0x50)};  // a lone structure's cell key
        EXPECT_EQ(DiscoverSites(sites, c.feet, 8.0f, discovered, map).size(), c.found ? 1u : 0u)
            << c.feet.x << " " << c.feet.y << " " << c.feet.z;
        if (c.found)
            EXPECT_EQ(map.markers.at(0).name, "tower") << "a plan without a name is marked with its id";
    }
}

TEST(ExplorationChecks, ABuildingWhoseCityWasFoundTakesItsPlaceWithoutAReward)
{
    StructureDefinition hall;
    hall.id = "hall";
    hall.name = "Salón";
    const std::uint64_t building = (0x01ull << 59) | 0x4500;
    // The form under which the whole city would have been recorded: the four top bits set, city
    // bit included, and the low byte cleared.
    const std::uint64_t cityForm = ((building | (0xFull << 60)) & ~0xFFull);
    ASSERT_NE(cityForm & kCityBit, 0u);
    std::vector<std::uint64_t> discovered = {cityForm};
    WorldMap map;
    map.markers.push_back({0, 5, 3, "Ciudad", false});
    const std::vector<StructurePlacement> sites = {Site(hall, 0, 0, building)};
    const std::vector<FoundSite> found = DiscoverSites(sites, {5.0f, 64.0f, 3.0f}, 8.0f, discovered, map);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].rewarded);
    // The building's key replaces the city's instead of joining it. The find is still reported,
    // but unrewarded.
    EXPECT_EQ(discovered, (std::vector<std::uint64_t>{building}));
    ASSERT_EQ(map.markers.size(), 1u);
    EXPECT_EQ(map.markers[0].name, "Salón") << "the city's marker made way for the building's";
}

TEST(ExplorationChecks, ACityIsFoundWholeAndItsGuardPostsNever)
{
    StructureDefinition market;
    market.id = "market";
    StructureDefinition post;
    post.id = "city_guard_post";
    // The three keys differ only in the low byte, which is cleared for the city's shared key
    // 0x7700. The guard post is told from the markets by its plan id alone.
    const std::vector<StructurePlacement> sites = {Site(post, 0, 0, kCityBit | 0x7701), Site(market, 0, 0, kCityBit | 0x7702),
                                                   Site(market, 0, 0, kCityBit | 0x7703)};
    std::vector<std::uint64_t> discovered;
    WorldMap map;
    const std::vector<FoundSite> found = DiscoverSites(sites, {5.0f, 64.0f, 3.0f}, 8.0f, discovered, map);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].city);
    EXPECT_EQ(FoundSiteNotice(found[0], 30), "Descubierta: Ciudad  +30 EXP");
    EXPECT_EQ(discovered, (std::vector<std::uint64_t>{kCityBit | 0x7700}));
}

}  // namespace
