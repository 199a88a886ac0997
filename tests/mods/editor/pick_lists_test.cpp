/*
 * Pins the choices built into the editor: the fixed pick lists, the biome list and the names of
 * the element kinds. Sizes, ends and boundaries are compared instead of whole lists, so a change
 * of length or a shift at those points shows up. Values outside the known range are tried too,
 * since the functions must answer them without failing.
 */
#include "mods/editor/pick_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "mods/check/check_fixture.h"

namespace {

using mods::PickListId;

// The list is kept as a plain number so that values without a built-in list can be cast and tried
// as well.
struct FixedListCase {
    int list;
    std::size_t size;
    std::string_view first;
    std::string_view last;
};

TEST(FixedPickList, EachIdGivesItsBuiltInListAndEveryOtherIdNothing)
{
    // Only ids 6 to 10 have a built-in list; the ones below, the one just above and 255 must give
    // an empty one.
    const FixedListCase cases[] = {
        {0, 0, "", ""},
        {1, 0, "", ""},
        {2, 0, "", ""},
        {3, 0, "", ""},
        {4, 0, "", ""},
        {5, 0, "", ""},
        {6, 14, "hand", "barrel"},
        {7, 3, "passive", "hostile"},
        {8, 3, "slash", "thrust"},
        {9, 5, "melee", "rocket"},
        {10, 3, "crypt", "sunken"},
        {11, 0, "", ""},
        {255, 0, "", ""},
    };
    for (const FixedListCase& c : cases) {
        const auto& list = mods::FixedPickList(static_cast<PickListId>(c.list));
        ASSERT_EQ(list.size(), c.size) << "list " << c.list;
        // An empty list has no first or last entry to read.
        if (c.size == 0)
            continue;
        EXPECT_EQ(list.front().id, c.first) << "list " << c.list;
        EXPECT_EQ(list.back().id, c.last) << "list " << c.list;
    }
}

TEST(BiomePickList, HoldsTheFortyBiomesOnceEachSpawnBiomesFirst)
{
    const auto& biomes = mods::BiomePickList();
    ASSERT_EQ(biomes.size(), 40u);
    std::set<std::string_view> ids;
    for (const mods::PickOption& biome : biomes)
        ids.insert(biome.id);
    // A set drops repeats, so 40 ids left from 40 entries means that none occurs twice.
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(biomes.front().id, "ocean");
    // This entry and the next fix both sides of the boundary: an entry moved across it, or a wrong
    // count, fails here.
    EXPECT_EQ(biomes[mods::kSpawnBiomeCount - 1].id, "jungle");
    EXPECT_EQ(biomes[mods::kSpawnBiomeCount].id, "flower_meadow");
    EXPECT_EQ(biomes.back().id, "worlds_edge");
    EXPECT_EQ(biomes.back().labelEn, "World's edge");
    // Ids compare byte for byte.
    EXPECT_FALSE(ids.contains("Ocean"));
}

struct KindNameCase {
    int kind;
    std::string_view spanish;
    std::string_view english;
};

// Values past the last kind, such as 9 and 255, take the same name as 5, in both languages.
TEST(ElementKindName, NamesEachKindInTheInterfaceLanguageAndUnknownValuesAsRaces)
{
    const KindNameCase cases[] = {
        {0, "Objeto", "Item"},     {1, "Receta", "Recipe"}, {2, "Criatura", "Creature"}, {3, "Horda", "Horde"},
        {4, "Mazmorra", "Dungeon"}, {5, "Raza", "Race"},     {9, "Raza", "Race"},         {255, "Raza", "Race"},
    };
    for (const KindNameCase& c : cases)
        EXPECT_EQ(mods::ElementKindName(static_cast<mods::ElementKind>(c.kind)), c.spanish) << c.kind;
    // Made only after the Spanish round, because it changes the language for the calls that follow
    // it.
    check_testing::EnglishInterface english;
    for (const KindNameCase& c : cases)
        EXPECT_EQ(mods::ElementKindName(static_cast<mods::ElementKind>(c.kind)), c.english) << c.kind;
}

}  // namespace
