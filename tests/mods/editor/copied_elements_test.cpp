/*
 * Tests NewCreature and NewRace, which give a pack its own creature or race by copying an existing
 * one. Each test lays out a game folder and a pack folder in a temporary place, makes the copy,
 * and reads the written files back from disk to compare members, texts and bytes. The fixture's
 * pack, picks, element and error are shared by its helpers: after a success element names the new
 * file, after a failure error holds the reason. The failure tests also check what must not be on
 * disk afterwards.
 */
#include "mods/editor/copied_elements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/json_document.h"
#include "mods/mod_info.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// A game data folder and one pack "mi_mod" beside it, each with the files a test puts there.
class CopiedElementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.Path().empty());
        // The pack's "mods" folder has to exist beforehand: without it creation is refused with
        // "el mod no tiene carpeta".
        std::filesystem::create_directories(PackData(""));
        std::filesystem::create_directories(GameData(""));
        pack.id = "mi_mod";
        pack.name = "Mi mod";
        pack.folder = (temp.Path() / "mi_mod").string();
    }

    std::filesystem::path GameData(const std::string& relative) const { return temp.Path() / "game" / "mods" / relative; }
    std::filesystem::path PackData(const std::string& relative) const { return temp.Path() / "mi_mod" / "mods" / relative; }
    void Game(const std::string& relative, const std::string& bytes) const { ASSERT_TRUE(WriteBytes(GameData(relative), bytes)); }
    // Writes the file and also lists it in pack.files, so that the pack's own list agrees with the
    // disk.
    void InPack(const std::string& relative, const std::string& bytes)
    {
        ASSERT_TRUE(WriteBytes(PackData(relative), bytes));
        pack.files.push_back(relative);
    }

    bool Creature(const std::string& source, const std::string& name)
    {
        // Fills the fixture's element on success and error on failure, which is why the tests
        // stream error into their assertions.
        return mods::NewCreature((temp.Path() / "game" / "mods").string(), pack, picks, source, name, element, error);
    }
    bool Race(const std::string& source, const std::string& name)
    {
        return mods::NewRace((temp.Path() / "game" / "mods").string(), pack, picks, source, name, element, error);
    }

    // A file that fails to load is recorded as a failure but the test goes on with the node as it
    // is; Text then reports the members it cannot find.
    data::JsonNode PackDocument(const std::string& relative) const
    {
        data::JsonNode node;
        EXPECT_TRUE(data::LoadJsonDocument(PackData(relative).string(), node)) << relative;
        return node;
    }
    // Returns a marker such as "<description missing>" when the path is absent or is not a string.
    // An absent member therefore cannot pass for an empty text, which matters where "" is the
    // expected value.
    static std::string Text(const data::JsonNode& object, std::string_view path)
    {
        const data::JsonNode* node = object.FindPath(path);
        return node != nullptr && node->kind == data::kJsonString ? node->text : "<" + std::string(path) + " missing>";
    }
    // Keeps the document's order, so comparisons with this list check the position of the members
    // as well as their presence.
    static std::vector<std::string> MemberNames(const data::JsonNode& object)
    {
        std::vector<std::string> names;
        for (const data::JsonMember& member : object.members)
            names.push_back(member.name);
        return names;
    }

    TempFolder temp;
    mods::ModInfo pack;
    mods::PickLists picks;
    mods::Element element;
    std::string error;
};

TEST_F(CopiedElementsTest, TheCopyOfABossLosesWhatMadeItUniqueAndLandsInMobs)
{
    // The source lives in villagers, yet the copy must go to mobs, and no villagers folder may
    // appear in the pack.
    Game("villagers/guard.json",
         R"({"id": "jefe", "name": "Jefe", "unique": {"biomes": ["forest"]}, "loot": [{"item": "bone"}], "level": 9,
             "boss": {"title": "T"}, "appearance": [], "stats": {"health": 80}, "parts": [{"model": "x/body"}]})");

    ASSERT_TRUE(Creature("jefe", "Mi Jefe")) << error;

    EXPECT_EQ(element.kind, mods::ElementKind::Creature);
    EXPECT_EQ(element.file, "mobs/mi_mod_mi_jefe.json");
    EXPECT_EQ(element.id, "mi_mod_mi_jefe");
    EXPECT_EQ(element.label, "Mi Jefe");
    EXPECT_FALSE(std::filesystem::exists(PackData("villagers")));
    const data::JsonNode copy = PackDocument("mobs/mi_mod_mi_jefe.json");
    // Of the source's nine members, "unique", "loot", "level", "boss" and "appearance" are gone.
    // The other four keep their order, and "description" and "spawn", which the source lacks, are
    // added at the end.
    EXPECT_EQ(MemberNames(copy), (std::vector<std::string>{"id", "name", "stats", "parts", "description", "spawn"}));
    EXPECT_EQ(Text(copy, "id"), "mi_mod_mi_jefe");
    EXPECT_EQ(Text(copy, "parts.0.model"), "x/body");
}

TEST_F(CopiedElementsTest, AnOrdinaryCreatureKeepsItsLootLevelAndDescription)
{
    // This source has neither "unique" nor "boss", so "loot" and "level" stay, even though the
    // loot is empty.
    Game("mobs/wolf.json", R"({"id": "wolf", "name": "Lobo", "description": "Aúlla", "loot": [], "level": 3,
                               "spawn": {"count": 1, "biomes": ["snowy"]}})");

    ASSERT_TRUE(Creature("wolf", "Lobo gris")) << error;

    const data::JsonNode copy = PackDocument(element.file);
    // Nothing is added here: "description" and "spawn" already exist and keep their places.
    EXPECT_EQ(MemberNames(copy), (std::vector<std::string>{"id", "name", "description", "loot", "level", "spawn"}));
    EXPECT_EQ(Text(copy, "description"), "Aúlla");
}

TEST_F(CopiedElementsTest, TheCopyGetsASpawnRuleTheGameCanPlace)
{
    struct Case {
        const char* spawn;  // the source's "spawn" member, or empty for none
        double count;
        std::string firstBiome;
    };
    // No rule, a count of 0, a count written as text and a rule that is not an object all end up
    // with count 2 and "plains" first. The last case has a usable count and biome, and both are
    // kept.
    const Case cases[] = {
        {"", 2, "plains"},
        {R"(, "spawn": {"count": 0})", 2, "plains"},
        {R"(, "spawn": {"count": "3"})", 2, "plains"},
        {R"(, "spawn": "often")", 2, "plains"},
        {R"(, "spawn": {"count": 3, "biomes": ["desert"]})", 3, "desert"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own id, source0 to source4, so that neither the sources nor the
        // copies collide.
        const std::string id = "source" + std::to_string(n++);
        // The fragment brings its own leading comma, so the first case gives plain {"id":
        // "source0"} and the last one continues the object after the id.
        Game("mobs/" + id + ".json", R"({"id": ")" + id + "\"" + c.spawn + "}");
        ASSERT_TRUE(Creature(id, id)) << error;
        const data::JsonNode copy = PackDocument(element.file);
        const data::JsonNode* count = copy.FindPath("spawn.count");
        // Fatal, because the next lines dereference the pointer.
        ASSERT_NE(count, nullptr) << c.spawn;
        // The kind is checked apart from the value, so that a count carried over as text, like
        // "3", cannot pass.
        EXPECT_EQ(count->kind, data::kJsonNumber) << c.spawn;
        EXPECT_EQ(count->number, c.count) << c.spawn;
        EXPECT_EQ(Text(copy, "spawn.biomes.0"), c.firstBiome) << c.spawn;
    }
}

TEST_F(CopiedElementsTest, ThePacksOwnVersionOfACreatureIsTheOneCopied)
{
    Game("mobs/wolf.json", R"({"id": "wolf", "name": "Lobo del juego"})");
    // The pack's file sits in a sub-folder, at another path than the game's, so the two are
    // matched by "id" and not by file name.
    InPack("mobs/sub/wolf.json", R"({"id": "wolf", "name": "Lobo del mod", "description": "del mod"})");

    ASSERT_TRUE(Creature("wolf", "Copia")) << error;

    EXPECT_EQ(Text(PackDocument(element.file), "description"), "del mod");
}

TEST_F(CopiedElementsTest, ABrokenFileAtTheNewPathIsNeverWrittenOver)
{
    Game("mobs/wolf.json", R"({"id": "wolf"})");
    // This text cannot be parsed, so it offers no id to collide with. The path alone must count as
    // taken, which moves the new creature on to mi_mod_lobo_2.
    InPack("mobs/mi_mod_lobo.json", "{ esto no es JSON");

    ASSERT_TRUE(Creature("wolf", "Lobo")) << error;

    EXPECT_EQ(element.id, "mi_mod_lobo_2");
    EXPECT_EQ(ReadBytes(PackData("mobs/mi_mod_lobo.json")), "{ esto no es JSON");
}

TEST_F(CopiedElementsTest, AMissingSourceOrPackFolderWritesNothing)
{
    EXPECT_FALSE(Creature("nadie", "X"));
    EXPECT_EQ(error, "no encuentro la criatura nadie");
    EXPECT_FALSE(Race("nadie", "X"));
    EXPECT_EQ(error, "no encuentro la raza nadie");
    // Both refusals must come before any file or sub-folder is created.
    EXPECT_TRUE(std::filesystem::is_empty(PackData("")));

    Game("mobs/wolf.json", R"({"id": "wolf"})");
    // The wolf now exists in the game, so the missing pack folder is the only reason left to fail.
    // The folder must not be created along the way either.
    std::filesystem::remove_all(PackData(""));
    EXPECT_FALSE(Creature("wolf", "Lobo"));
    EXPECT_EQ(error, "el mod no tiene carpeta");
    EXPECT_FALSE(std::filesystem::exists(PackData("")));
}

TEST_F(CopiedElementsTest, ARaceGetsItsOwnModelsOncePerModelAndItsSkillTree)
{
    // Six parts cover the cases: two models used once, one shared by both hands, one name without
    // a .vox file in the game and one empty name. The last two are kept as they are.
    Game("races/elf.json", R"({"id": "elf", "name": "Elfo", "description": "Viejo",
        "parts": [{"bone": "body", "model": "x/body"}, {"bone": "head", "model": "x/head"},
                  {"bone": "hand_r", "model": "x/hand"}, {"bone": "hand_l", "model": "x/hand"},
                  {"bone": "tail", "model": "built_in_tail"}, {"bone": "none", "model": ""}]})");
    Game("models/x/body.vox", "BODY");
    Game("models/x/head.vox", "HEAD");
    Game("models/x/hand.vox", "HAND");
    // The file is not named after the race; its "race" member ties it to the elf. The copy is
    // named after the new race's id and its "race" is rewritten to that id.
    Game("skills/elf_tree.json", R"({"race": "elf", "nodes": [1, 2]})");

    ASSERT_TRUE(Race("elf", "Elfo")) << error;

    EXPECT_EQ(element.kind, mods::ElementKind::Race);
    EXPECT_EQ(element.file, "races/mi_mod_elfo.json");
    const data::JsonNode race = PackDocument("races/mi_mod_elfo.json");
    EXPECT_EQ(Text(race, "id"), "mi_mod_elfo");
    // The description is present but emptied, not carried over from the source.
    EXPECT_EQ(Text(race, "description"), "");
    const std::vector<std::string> models = {Text(race, "parts.0.model"), Text(race, "parts.1.model"),
                                             Text(race, "parts.2.model"), Text(race, "parts.3.model"),
                                             Text(race, "parts.4.model"), Text(race, "parts.5.model")};
    EXPECT_EQ(models, (std::vector<std::string>{"mi_mod/mi_mod_elfo/body", "mi_mod/mi_mod_elfo/head",
                                                "mi_mod/mi_mod_elfo/hand", "mi_mod/mi_mod_elfo/hand",
                                                "built_in_tail", ""}));
    EXPECT_EQ(ReadBytes(PackData("models/mi_mod/mi_mod_elfo/body.vox")), "BODY");
    EXPECT_EQ(ReadBytes(PackData("models/mi_mod/mi_mod_elfo/hand.vox")), "HAND");
    // The distance between a directory iterator and the end iterator is the number of entries:
    // body, head and a single hand.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PackData("models/mi_mod/mi_mod_elfo")),
                            std::filesystem::directory_iterator()),
              3);
    const data::JsonNode tree = PackDocument("skills/mi_mod_elfo.json");
    EXPECT_EQ(Text(tree, "race"), "mi_mod_elfo");
    EXPECT_EQ(MemberNames(tree), (std::vector<std::string>{"race", "nodes"}));
}

TEST_F(CopiedElementsTest, TwoModelsEndingAlikeGetTwoNamesAndThePacksFileWins)
{
    Game("races/orc.json", R"({"id": "orc", "parts": [{"model": "x/body"}, {"model": "y/body"}]})");
    Game("models/x/body.vox", "GAME X");
    Game("models/y/body.vox", "GAME Y");
    // The game and the pack both have y/body, and the different bytes tell which was copied. The
    // new names keep only the last part of the path, so the second "body" becomes "body_2".
    InPack("models/y/body.vox", "PACK Y");

    ASSERT_TRUE(Race("orc", "Orco")) << error;

    const data::JsonNode race = PackDocument(element.file);
    EXPECT_EQ(Text(race, "parts.0.model"), "mi_mod/mi_mod_orco/body");
    EXPECT_EQ(Text(race, "parts.1.model"), "mi_mod/mi_mod_orco/body_2");
    EXPECT_EQ(ReadBytes(PackData("models/mi_mod/mi_mod_orco/body.vox")), "GAME X");
    EXPECT_EQ(ReadBytes(PackData("models/mi_mod/mi_mod_orco/body_2.vox")), "PACK Y");
    // No skill tree belongs to the orc, so not even the folder is created.
    EXPECT_FALSE(std::filesystem::exists(PackData("skills")));
}

TEST_F(CopiedElementsTest, AModelNameTooLongToLoadStopsTheCopyBeforeAnythingIsWritten)
{
    pack.id = "un_mod_de_nombre_larguis";  // the longest pack id there is
    // The short model comes first: if lengths were checked one by one during copying, its file
    // could already be in the pack when the long one is refused.
    Game("races/orc.json", R"({"id": "orc", "parts": [{"model": "x/a"}, {"model": "x/cuerpo_entero_del_orco"}]})");
    Game("models/x/a.vox", "A");
    Game("models/x/cuerpo_entero_del_orco.vox", "B");

    EXPECT_FALSE(Race("orc", "Orco de las montañas del norte"));

    EXPECT_EQ(error, "el nombre es demasiado largo para sus modelos");
    EXPECT_TRUE(std::filesystem::is_empty(PackData("")));
}

TEST_F(CopiedElementsTest, AModelThatCannotBeCopiedLeavesTheRaceUnwritten)
{
    Game("races/orc.json", R"({"id": "orc", "parts": [{"model": "x/body"}]})");
    Game("models/x/body.vox", "BODY");
    // A plain file at models/mi_mod keeps the folder of that name from being created, so the copy
    // fails although the source model is there.
    InPack("models/mi_mod", "a file where the models' folder would go");

    EXPECT_FALSE(Race("orc", "Orco"));

    EXPECT_EQ(error, "no se pudo copiar el modelo x/body");
    // The models are copied before the race is written, so a failed copy leaves no race that names
    // models it does not have.
    EXPECT_FALSE(std::filesystem::exists(PackData("races")));
}

TEST_F(CopiedElementsTest, ASkillTreeFileAlreadyInThePackTakesTheRaceId)
{
    Game("races/orc.json", R"({"id": "orc"})");
    Game("skills/orc.json", R"({"race": "orc"})");
    // Only the skill tree's path is taken; races/mi_mod_orco.json is free. The id must be free for
    // both files, so race and tree move on to mi_mod_orco_2 together and the existing tree stays
    // untouched.
    InPack("skills/mi_mod_orco.json", R"({"race": "otra"})");

    ASSERT_TRUE(Race("orc", "Orco")) << error;

    EXPECT_EQ(element.id, "mi_mod_orco_2");
    EXPECT_EQ(Text(PackDocument("skills/mi_mod_orco.json"), "race"), "otra");
    EXPECT_EQ(Text(PackDocument("skills/mi_mod_orco_2.json"), "race"), "mi_mod_orco_2");
}

// The shipped elves: four distinct part models, each copied once, and their skill tree.
TEST_F(CopiedElementsTest, TheShippedElfIsCopiedWithItsModelsAndSkills)
{
    // The project's own data folder stands in for the game's here, so NewRace is called directly:
    // the Race helper always points at the temporary one.
    const std::string shipped = (testing_support::SourceFolder() / "mods").string();
    ASSERT_TRUE(mods::NewRace(shipped, pack, picks, "elf", "Elfo", element, error)) << error;

    const data::JsonNode race = PackDocument("races/mi_mod_elfo.json");
    EXPECT_EQ(Text(race, "parts.2.model"), "mi_mod/mi_mod_elfo/hand");
    EXPECT_EQ(Text(race, "parts.3.model"), "mi_mod/mi_mod_elfo/hand");
    for (const char* part : {"body", "head", "hand", "foot"})
        EXPECT_EQ(ReadBytes(PackData(std::string("models/mi_mod/mi_mod_elfo/") + part + ".vox")),
                  ReadBytes(testing_support::SourceFolder() / "mods" / "models" / "elf" / (std::string(part) + ".vox")))
            << part;
    // Four files for body, head, hand and foot, as parts sharing a model share its copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PackData("models/mi_mod/mi_mod_elfo")),
                            std::filesystem::directory_iterator()),
              4);
    EXPECT_EQ(Text(PackDocument("skills/mi_mod_elfo.json"), "race"), "mi_mod_elfo");
}

}  // namespace
