/*
 * Creates hordes and dungeons in a temporary pack and compares the JSON written to disk with the
 * expected templates. The pick lists are filled by hand in each test, since they decide which
 * creature a horde sends and which faction a dungeon gets: the pack's own entry when there is one,
 * a fixed id otherwise. The tests also pin how a new file gets a free path and what stays
 * unchanged when creation fails.
 */
#include "mods/editor/new_groups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor_pack_fixture.h"
#include "mods/mod_lifecycle.h"

namespace {

using testing_support::ReadBytes;

class NewGroups : public testing_support::EditorPackTest {};

TEST_F(NewGroups, AHordeOfAPackWithoutCreaturesSendsCryptSkeletonsAndLaterThePacksOwnCreature)
{
    mods::ModInfo pack = Pack({});
    mods::PickLists picks;
    // The game's zombie is on offer but is not the pack's, so the horde must still fall back to
    // crypt_skeleton.
    picks.creatures = {{"zombie", "Zombi", false}};
    mods::Element horde;
    std::string error;
    ASSERT_TRUE(mods::NewHorde(pack, picks, "Los Muertos", horde, error)) << error;
    EXPECT_EQ(horde.kind, mods::ElementKind::Horde);
    EXPECT_EQ(horde.file, "horde/hordes/mi_mod_los_muertos.json");
    EXPECT_EQ(horde.id, "mi_mod_los_muertos");
    EXPECT_EQ(horde.label, "Los Muertos");
    EXPECT_EQ(PackJson(horde.file),
              R"({"id":"mi_mod_los_muertos","name":"Los Muertos","countScale":1,"units":[{"mob":"crypt_skeleton","weight":100}]})");

    // The pack's wolf goes in behind the zombie, so a horde that simply took the first creature
    // would send the wrong one; the pack flag has to decide.
    picks.creatures.insert(picks.creatures.begin() + 1, mods::PickEntry{"mi_mod_lobo", "Lobo", true});
    mods::Element second;
    ASSERT_TRUE(mods::NewHorde(pack, picks, "Manada", second, error)) << error;
    EXPECT_EQ(PackJson(second.file),
              R"({"id":"mi_mod_manada","name":"Manada","countScale":1,"units":[{"mob":"mi_mod_lobo","weight":100}]})");
}

TEST_F(NewGroups, ADungeonFollowsTheTemplateWithThePacksFirstHordeElseTheUndead)
{
    mods::ModInfo pack = Pack({});
    mods::PickLists picks;
    mods::Element dungeon;
    std::string error;
    // With empty pick lists the template stands unchanged, so its faction is the fixed "undead".
    ASSERT_TRUE(mods::NewDungeon(pack, picks, "Cripta", dungeon, error)) << error;
    EXPECT_EQ(dungeon.kind, mods::ElementKind::Dungeon);
    EXPECT_EQ(dungeon.file, "dungeons/mi_mod_cripta.json");
    EXPECT_EQ(PackJson(dungeon.file),
              R"({"id":"mi_mod_cripta","name":"Cripta","style":"crypt","biomes":["plains","forest"],"km":[0.3,2],"level":5,"floors":1,"rooms":5,"faction":"undead","boss":"torvald","weight":10,"theme":{"wall":"mossy_stone","wallAlt":"cobblestone","floor":"cobblestone","ceiling":"stone","pillar":"wood","light":"lantern"}})");

    // The bandits come first but belong to the game; the faction must be the first horde marked as
    // the pack's.
    picks.hordes = {{"bandits", "Bandidos", false}, {"mi_mod_manada", "Manada", true}};
    mods::Element second;
    ASSERT_TRUE(mods::NewDungeon(pack, picks, "Fosa", second, error)) << error;
    data::JsonNode written;
    ASSERT_TRUE(data::LoadJsonDocument(PackFile(second.file).string(), written));
    EXPECT_EQ(written.Find("faction")->text, "mi_mod_manada");
}

TEST_F(NewGroups, AFileAlreadyStandingAtTheNewPathIsNeverWrittenOver)
{
    // None of these files gives its own name as an id: one does not parse, one is an empty list
    // and one holds the id "otra". Only the file names can show that the ids are in use.
    mods::ModInfo pack = Pack({
        {"dungeons/mi_mod_cripta.json", "{ roto"},
        {"horde/hordes/mi_mod_manada.json", "[]"},
        {"horde/hordes/mi_mod_manada_2.json", "{\"id\": \"otra\"}"},
    });
    mods::Element dungeon;
    std::string error;
    ASSERT_TRUE(mods::NewDungeon(pack, mods::PickLists{}, "Cripta", dungeon, error)) << error;
    // mi_mod_cripta.json exists, so the number 2 is the first that gives a free path.
    EXPECT_EQ(dungeon.id, "mi_mod_cripta_2");
    EXPECT_EQ(ReadBytes(PackFile("dungeons/mi_mod_cripta.json")), "{ roto");

    mods::Element horde;
    ASSERT_TRUE(mods::NewHorde(pack, mods::PickLists{}, "Manada", horde, error)) << error;
    // Both mi_mod_manada.json and mi_mod_manada_2.json stand, so the numbering has to go on to 3.
    EXPECT_EQ(horde.id, "mi_mod_manada_3");
    EXPECT_EQ(ReadBytes(PackFile("horde/hordes/mi_mod_manada_2.json")), "{\"id\": \"otra\"}");
}

TEST_F(NewGroups, APackWithoutModsFolderGetsNothingAndTheElementIsUntouched)
{
    mods::ModInfo pack = Pack({});
    std::filesystem::remove_all(PackFolder() / "mods");
    mods::Element element;
    // A mark set beforehand shows whether a failed call writes to its output element.
    element.label = "antes";
    std::string error;
    EXPECT_FALSE(mods::NewHorde(pack, mods::PickLists{}, "Manada", element, error));
    EXPECT_EQ(error, "el mod no tiene carpeta");
    {
        // The block keeps the English interface to this one call, which must report the same
        // failure in the other language.
        const testing_support::EnglishInterface english;
        EXPECT_FALSE(mods::NewDungeon(pack, mods::PickLists{}, "Cripta", element, error));
        EXPECT_EQ(error, "the mod has no folder");
    }
    EXPECT_EQ(element.label, "antes");
    // A refused creation must not bring back the folder that was removed above.
    EXPECT_FALSE(std::filesystem::exists(PackFile("")));
}

}  // namespace
