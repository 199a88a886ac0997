// The game's own structure catalogue: it loads with no problem line, holds every building the
// village, city and lone planners ask for by id, and each model has a door that reaches its
// edge, interior air and its floor inside the model.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dungeons/prefab_structures.h"
#include "support/temp_folder.h"

namespace {

std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

// Loads the catalogue on the first call and hands the same list to every later one, so both tests
// share a single load. The reference stays valid until the program ends, and the problem lines are
// kept so that each caller gets them, whichever test runs first.
const std::vector<PrefabStructure>& Catalogue(std::vector<std::string>& problems)
{
    static std::vector<PrefabStructure> list;
    static std::vector<std::string> found;
    // Initialised once, after list and found, which the loader fills; those two must stay declared
    // above it.
    static const bool loaded = LoadStructures(list, DataFolder(), found);
    EXPECT_TRUE(loaded);
    problems = found;
    return list;
}

TEST(ShippedStructures, LoadWithoutProblemsAndHoldEveryPlannedId)
{
    std::vector<std::string> problems;
    const std::vector<PrefabStructure>& list = Catalogue(problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());

    std::map<std::string, const PrefabStructure*> byId;
    // emplace keeps the first entry and returns false for a repeated id. The stored pointers stay
    // good because the shared list is not changed after loading.
    for (const PrefabStructure& s : list) EXPECT_TRUE(byId.emplace(s.id, &s).second) << "twice: " << s.id;

    std::vector<std::string> wanted = {
        "well", "farm_plot", "city_guard_post", "market_stall", "fishing_hut", "city_house_plains",
        "city_house_snowy", "city_house_desert", "city_manor_plains", "city_manor_snowy", "city_manor_desert",
        "city_smithy", "city_temple", "city_inn", "city_tower", "house_plains_small", "house_plains_large",
        "house_desert", "cabin_snow", "waypost", "stone_circle", "ruin_small", "desert_ruin", "jungle_shrine",
        "explorer_watchtower", "explorer_outpost", "bandit_camp", "bandit_lookout", "gnoll_den",
        "lizardfolk_hut", "ogre_cave"};
    // Ten races times nine kinds give 90 ids, such as human_smithy, on top of the 31 named above.
    for (const char* race : {"human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frogman", "undead"}) {
        for (const char* kind : {"smithy", "tavern", "market_stall", "temple", "market_stall_small", "house_large",
                                 "house_small", "watchtower", "stable"}) {
            wanted.push_back(std::string(race) + "_" + kind);
        }
    }
    // Checked in one direction only: the catalogue may hold further buildings without failing.
    for (const std::string& id : wanted) EXPECT_TRUE(byId.count(id)) << "missing: " << id;
}

TEST(ShippedStructures, EachModelHasADoorToItsEdgeInteriorAndKnownPoints)
{
    // The closed set of point kinds accepted in a model; a new or misspelt kind fails until it is
    // listed here.
    const std::set<std::string> kinds = {"cama", "mesa", "silla", "banco", "banco_iglesia", "estante", "armario",
                                         "trono", "trabajo", "museo_vitrina", "barra", "mostrador",
                                         "tablon_contratos", "armero", "muneco_practicas", "diana", "altar",
                                         "estandarte", "curacion", "mesa_mapas", "catalejo", "alfombra",
                                         "cuadro_auto", "suelo_auto", "pared_auto"};
    std::vector<std::string> problems;
    for (const PrefabStructure& s : Catalogue(problems)) {
        SCOPED_TRACE(s.id);
        EXPECT_NE(s.biomeMask, 0u);
        EXPECT_EQ(s.floorY, 1);
        // Unlike the EXPECT lines, this ends the whole test, so the structures after a doorless
        // one are not looked at.
        ASSERT_FALSE(s.doors.empty());
        for (const StructureDoor& d : s.doors) {
            // Coordinates start at 0, so in a model 9 wide the edge is x 0 or 8. Touching any one
            // of the four sides is enough.
            const bool edge = d.outerX == 0 || d.outerZ == 0 || d.outerX == s.sizeX - 1 || d.outerZ == s.sizeZ - 1;
            EXPECT_TRUE(edge) << d.outerX << "," << d.outerZ;
        }
        std::size_t interior = 0;
        // The comparison adds 1 for an interior voxel and 0 for any other.
        for (const std::uint8_t v : s.voxels) interior += v == kStructureVoxelInterior;
        EXPECT_GT(interior, 0u);
        for (const StructurePoint& p : s.points) {
            EXPECT_TRUE(kinds.count(p.kind)) << p.kind;
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.z >= 0 && p.x < s.sizeX && p.y < s.sizeY && p.z < s.sizeZ)
                << p.kind << " at " << p.x << "," << p.y << "," << p.z;
            // A piece stands in the air of a room, never inside a wall.
            const std::size_t cell = static_cast<std::size_t>(p.x) +
                                     static_cast<std::size_t>(s.sizeX) * (static_cast<std::size_t>(p.y) +
                                                                         static_cast<std::size_t>(s.sizeY) * static_cast<std::size_t>(p.z));
            // The range check above reports but does not stop, so a point outside the model still
            // gets here and must not read past the array.
            if (cell < s.voxels.size()) {
                EXPECT_EQ(s.voxels[cell], kStructureVoxelInterior) << p.kind << " at " << p.x << "," << p.y << "," << p.z;
            }
        }
    }
}

}  // namespace
