/*
 * Collects the ids that the editor offers in its pick lists and makes new ids that do not clash
 * with them. Definitions are read from the game's folder and the pack's, merged by id and then
 * sorted, with the pack's entries in front. The numbering of new ids uses those lists together
 * with the pack's own elements, so an id missed while collecting could be given out twice. Broken
 * or oddly shaped files are part of the test data, as they must not stop the rest from being
 * listed.
 */
#include "mods/editor/pick_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mods/check/check_fixture.h"

namespace {

// Reduces entries to their ids in list order, so one comparison checks both the content and the
// sorting.
std::vector<std::string> IdsOf(const std::vector<mods::PickEntry>& entries)
{
    std::vector<std::string> ids;
    for (const mods::PickEntry& entry : entries)
        ids.push_back(entry.id);
    return ids;
}

using Ids = std::vector<std::string>;

// A game with items, creatures in each folder (one nested, two with a "boss" member), a horde
// and a race, beside broken files and files of the wrong shape.
class CollectPickIdsTest : public ::testing::Test {
protected:
    CollectPickIdsTest()
    {
        // Three entries give an item: an entry without an id, one with an empty id and a bare
        // number are skipped, while a "name" that is a number only costs the item its label.
        folders.GameFile("items/base.json",
                         R"([{"id": "sword", "name": "Espada"}, {"id": "axe", "name": "Hacha"},
                             {"name": "sin id"}, {"id": ""}, 5, {"id": "club", "name": 3}])");
        // Item and horde files in sub-folders are not listed, unlike creature files, which are
        // found at depth.
        folders.GameFile("items/sub/hidden.json", R"({"id": "hidden"})");
        folders.GameFile("items/broken.json", "[{");
        folders.GameFile("mobs/wolf.json", R"({"id": "wolf", "name": "Lobo"})");
        folders.GameFile("mobs/undead/skeleton.json", R"({"id": "skeleton", "name": "Esqueleto", "boss": false})");
        folders.GameFile("factions/king.json", R"({"id": "king", "boss": {"hp": 900}})");
        // A creature file must hold one object, so the id inside this list must not appear among
        // the creatures.
        folders.GameFile("villagers/list.json", R"([{"id": "as_array"}])");
        folders.GameFile("mobs/broken.json", "{");
        folders.GameFile("horde/hordes/undead.json", R"({"id": "undead", "name": "No muertos"})");
        folders.GameFile("horde/hordes/deep/nested.json", R"({"id": "nested"})");
        folders.GameFile("races/human.json", R"({"id": "human", "name": "Humano"})");
    }

    check_testing::CheckFolders folders;
};

TEST_F(CollectPickIdsTest, WithoutAPackFolderListsTheGameAloneOutsideThePack)
{
    mods::ModInfo nothing;
    const mods::PickLists lists = mods::CollectPickIds(folders.paths.gameDataFolder, nothing);

    EXPECT_EQ(IdsOf(lists.items), (Ids{"sword", "axe", "club"}));  // Espada, Hacha, club
    // Sorted by label, not id: "Esqueleto", "Lobo", then "king", which has no name and so shows
    // its id. Capitals come before small letters.
    EXPECT_EQ(IdsOf(lists.creatures), (Ids{"skeleton", "wolf", "king"}));
    EXPECT_EQ(IdsOf(lists.bosses), (Ids{"skeleton", "king"}));  // "boss": false still counts
    EXPECT_EQ(IdsOf(lists.hordes), (Ids{"undead"}));
    EXPECT_EQ(IdsOf(lists.races), (Ids{"human"}));
    EXPECT_EQ(lists.items[2].label, "club");  // a "name" that is no string gives the id
    for (const auto* list : {&lists.items, &lists.creatures, &lists.bosses, &lists.hordes, &lists.races})
        for (const mods::PickEntry& entry : *list)
            EXPECT_FALSE(entry.inPack) << entry.id;
    EXPECT_TRUE(lists.packItemIds.empty());
}

// The pack redefines the game's sword, which must then appear once, with the pack's label and
// mark.
TEST_F(CollectPickIdsTest, ThePacksDefinitionsComeFirstAndReplaceTheGamesLabel)
{
    folders.PackFile("items/pack.json", R"([{"id": "sword", "name": "Espada mejor"}, {"id": "gem", "name": "Gema"}])");
    folders.PackFile("mobs/sub/bat.json", R"({"id": "bat", "name": "Murciélago"})");
    folders.PackFile("recipes/pack.json", R"([{"id": "wolf", "result": "sword"}])");
    const mods::PickLists lists = mods::CollectPickIds(folders.paths.gameDataFolder, folders.pack);

    // The pack's "Espada mejor" and "Gema" come first, then the game's "Hacha" and "club".
    EXPECT_EQ(IdsOf(lists.items), (Ids{"sword", "gem", "axe", "club"}));
    EXPECT_EQ(lists.items[0].label, "Espada mejor");
    EXPECT_TRUE(lists.items[0].inPack);
    EXPECT_TRUE(lists.items[1].inPack);
    EXPECT_FALSE(lists.items[2].inPack);
    EXPECT_EQ(lists.packItemIds, (Ids{"sword", "gem"}));
    // A game creature whose id one of the pack's elements (a recipe here) uses is the pack's too.
    // A creature file in a sub-folder of the pack's mobs is offered, but it is no element of the
    // pack (only files lying directly in a kind folder are), so it sorts with the game's.
    EXPECT_EQ(IdsOf(lists.creatures), (Ids{"wolf", "skeleton", "bat", "king"}));
    EXPECT_TRUE(lists.creatures[0].inPack);
    EXPECT_FALSE(lists.creatures[2].inPack);
}

// Byte order puts "Zeta" before "zeta" among the pack's entries. Among the rest "Zorro" leads,
// "arc" comes before the longer "arco", the two "arco" entries follow their ids a and b, and
// "Árbol" is last because its first UTF-8 byte is above the ASCII letters.
TEST(SortedPicks, PackEntriesFirstThenLabelsInByteOrderTiesInIdOrder)
{
    mods::PickMap picks;
    picks["b"] = {"b", "arco", false};
    picks["a"] = {"a", "arco", false};
    picks["c"] = {"c", "Zorro", false};
    picks["d"] = {"d", "Árbol", false};
    picks["e"] = {"e", "zeta", true};
    picks["f"] = {"f", "Zeta", true};
    picks["g"] = {"g", "arc", false};
    EXPECT_EQ(IdsOf(mods::SortedPicks(picks)), (Ids{"f", "e", "c", "g", "a", "b", "d"}));
}

TEST(CollectPickIds, BlocksAreTheWorldsNamesButAirAndWaterById)
{
    // With no game folder and an empty pack the blocks are still listed, so they do not come from
    // data files.
    const mods::PickLists lists = mods::CollectPickIds("", mods::ModInfo{});
    EXPECT_EQ(lists.blocks.size(), 247u);
    // Blocks are ordered by id; as the label equals the id and none is the pack's, this matches
    // the order of the other lists.
    EXPECT_TRUE(std::ranges::is_sorted(lists.blocks, {}, &mods::PickEntry::id));
    for (const mods::PickEntry& block : lists.blocks) {
        EXPECT_NE(block.id, "air");
        EXPECT_NE(block.id, "water");
        EXPECT_EQ(block.label, block.id);
        EXPECT_FALSE(block.inPack);
    }
    EXPECT_TRUE(lists.items.empty());
}

struct UniqueIdCase {
    std::string packId;
    std::string name;
    Ids taken;  // as item ids of the pick lists
    std::string expected;
};

// The id is the pack id, "_" and the name in small letters with other characters turned into
// single "_". The cut applies to this base and the number is added after it, so a numbered id may
// pass the limit: the 43 characters of cutBase become 45 with "_2".
TEST(MakeUniqueId, PackIdAndSlugCutTo44AndNumberedWhileTaken)
{
    const std::string pack24 = "abcdefghijklmnopqrstuvwx";
    // The cut lands on the "_" of this slug, so the base drops it and keeps 43 characters.
    const std::string cutBase = pack24 + "_abcdefghijklmnopqr";
    // A name without usable characters takes the fallback word "arma", and a slug that starts with
    // a digit gets "mod_" in front, so "3 lobos" becomes "mod_3_lobos" after the pack id.
    const UniqueIdCase cases[] = {
        {"mi_mod", "Espada de Fuego!", {}, "mi_mod_espada_de_fuego"},
        {"mi_mod", "Espada de Fuego!", {"mi_mod_espada_de_fuego"}, "mi_mod_espada_de_fuego_2"},
        {"mi_mod", "Espada de Fuego!", {"mi_mod_espada_de_fuego", "mi_mod_espada_de_fuego_2"},
         "mi_mod_espada_de_fuego_3"},
        {"mi_mod", "¡¿...?!", {}, "mi_mod_arma"},
        {"mi_mod", "3 lobos", {}, "mi_mod_mod_3_lobos"},
        {pack24, "abcdefghijklmnopqr stuvwxyz", {}, cutBase},
        {pack24, "abcdefghijklmnopqr stuvwxyz", {cutBase}, cutBase + "_2"},
    };
    for (const UniqueIdCase& c : cases) {
        mods::ModInfo pack;
        pack.id = c.packId;
        mods::PickLists picks;
        for (const std::string& id : c.taken)
            picks.items.push_back({id, id, false});
        EXPECT_EQ(mods::MakeUniqueId(pack, picks, c.name, "arma"), c.expected) << c.name;
    }
    // Guards the test data itself: 24 characters of pack id, one "_" and 18 letters make 43.
    EXPECT_EQ(cutBase.size(), 43u);
}

// In the collected lists of this file a boss is also among the creatures, so the creature list is
// enough to reserve its id. A block may share its id with a new element.
TEST(MakeUniqueId, ThePacksOwnElementsAreTakenButBossesAndBlocksAreNot)
{
    check_testing::CheckFolders folders;
    folders.PackFile("recipes/pack.json", R"([{"id": "pack_receta", "result": "x"}])");
    mods::PickLists picks;
    picks.bosses.push_back({"pack_jefe", "Jefe", false});
    picks.blocks.push_back({"pack_piedra", "pack_piedra", false});
    picks.creatures.push_back({"pack_lobo", "Lobo", false});
    picks.hordes.push_back({"pack_horda", "Horda", false});
    picks.races.push_back({"pack_elfo", "Elfo", false});

    // This id is in no pick list; it is known only from the pack's recipe file.
    EXPECT_EQ(mods::MakeUniqueId(folders.pack, picks, "Receta", "x"), "pack_receta_2");
    // The id stands in the boss list alone here, which does not reserve it, so it comes back
    // without a number.
    EXPECT_EQ(mods::MakeUniqueId(folders.pack, picks, "Jefe", "x"), "pack_jefe");
    EXPECT_EQ(mods::MakeUniqueId(folders.pack, picks, "Piedra", "x"), "pack_piedra");
    EXPECT_EQ(mods::MakeUniqueId(folders.pack, picks, "Lobo", "x"), "pack_lobo_2");
    EXPECT_EQ(mods::MakeUniqueId(folders.pack, picks, "Horda", "x"), "pack_horda_2");
    EXPECT_EQ(mods::MakeUniqueId(folders.pack, picks, "Elfo", "x"), "pack_elfo_2");
}

}  // namespace
