/*
 * Checks the texts that describe a pack to the player and the two ways of finding trouble in its
 * JSON files. Summaries and state texts are worked out from the file names and fields of a
 * ModInfo, so those tests need nothing on disk. The JSON check does read files, and its fixture
 * lays them out under a mods folder inside a temporary one. Matching load problems to a pack is
 * plain text work on messages that already exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mods/mod_contents.h"
#include "support/temp_folder.h"

namespace {

// Leaves the folder, author and state at their defaults; the names need not exist on disk.
mods::ModInfo ModWithFiles(std::vector<std::string> files)
{
    mods::ModInfo mod;
    mod.name = "Prueba";
    mod.files = std::move(files);
    return mod;
}

struct SummaryCase {
    std::vector<std::string> files;
    std::string summary;
};

TEST(ModContents, SummaryCountsEachFileByTheFirstRuleThatMatches)
{
    // The order of the rules decides: lang/en/x.dll is a program and not a translation, and
    // lang/en/items/a.json is a translation and not an item. A folder rule wants the file at its
    // own depth, so items/sub/sword.json falls to "other", as do lang.json and horde/undead.json.
    // Mobs, factions and villagers add up to one count of creatures. The parts follow a fixed
    // order: models come first in one list yet are shown after items and recipes.
    const std::vector<SummaryCase> cases = {
        {{}, "nada todavía"},
        {{"Lang/En/Items/Sword.JSON"}, "1 traducción"},
        {{"lang.json"}, "1 ajuste u otro archivo"},
        {{"items/sword.json"}, "1 archivo de objetos"},
        {{"ITEMS/Sword.Json"}, "1 archivo de objetos"},
        {{"items/sub/sword.json", "items/sword.txt"}, "2 ajustes u otros archivos"},
        {{"horde/hordes/undead.json"}, "1 horda"},
        {{"horde/undead.json"}, "1 ajuste u otro archivo"},
        {{"tools/x.so", "bin/x.DYLIB"}, "2 PROGRAMAS (.dll): sólo si confías en el autor"},
        {{"lang/en/x.dll"}, "1 PROGRAMA (.dll): sólo si confías en el autor"},
        {{"mobs/a.json", "factions/b.json", "models/x.vox"}, "2 criaturas y 1 modelo"},
        {{"villagers/c.json", "dungeons/d.json", "races/e.json"}, "1 criatura, 1 mazmorra y 1 raza"},
        {{"models/a.vox", "items/a.json", "recipes/a.json", "models/b.vox", "recipes/b.json", "lang/en/items/a.json",
          "models/c.vox"},
         "1 archivo de objetos, 2 archivos de recetas, 3 modelos y 1 traducción"},
        {{"items\\sword.json", "horde\\hordes\\orcs.json"}, "1 archivo de objetos y 1 horda"},
    };
    for (const SummaryCase& c : cases)
        EXPECT_EQ(mods::DescribeModContents(ModWithFiles(c.files)), c.summary) << c.files.size() << " files";
}

TEST(ModContents, RowTextsSayTheStateTheAuthorAndTheContents)
{
    mods::ModInfo mod = ModWithFiles({"mobs/lobo.json"});
    // With no author its part disappears together with the separator, instead of leaving an empty
    // gap.
    EXPECT_EQ(mods::ModStateText(mod), "sin activar · 1 criatura");
    EXPECT_STREQ(mods::StateCheckBox(mod.state), "[  ] ");

    mod.author = "Irene";
    mod.state = mods::ModStateKind::Active;
    EXPECT_EQ(mods::ModStateText(mod), "activo · Irene · 1 criatura");
    EXPECT_STREQ(mods::StateCheckBox(mod.state), "[x] ");

    mod.state = mods::ModStateKind::ActiveChanged;
    EXPECT_EQ(mods::ModStateText(mod), "activo, con cambios sin poner · Irene · 1 criatura");
    EXPECT_STREQ(mods::StateCheckBox(mod.state), "[~] ");

    mod.author.clear();
    // A value that is neither of the two active states reads as not active, in the text and in the
    // box alike.
    mod.state = static_cast<mods::ModStateKind>(7);
    EXPECT_EQ(mods::ModStateText(mod), "sin activar · 1 criatura");
    EXPECT_STREQ(mods::StateCheckBox(mod.state), "[  ] ");
}

TEST(ModContents, CountPhrasesTakeTheSingularOnlyForOne)
{
    std::vector<std::string> phrases;
    // Zero adds no phrase at all, which is how a summary leaves out the kinds a pack lacks.
    mods::AppendCountPhrase(phrases, 0, "raza", "razas");
    mods::AppendCountPhrase(phrases, 1, "raza", "razas");
    mods::AppendCountPhrase(phrases, 12, "raza", "razas");
    EXPECT_EQ(phrases, (std::vector<std::string>{"1 raza", "12 razas"}));
}

class ModJsonCheck : public ::testing::Test {
protected:
    // An ASSERT here ends only this helper: the test is marked as failed but its body carries on.
    void Write(const std::string& relative, const std::string& bytes)
    {
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mods" / relative, bytes));
    }
    // The folder is the parent of "mods"; the check adds that part itself, so names are given
    // relative to it.
    mods::ModInfo Mod(std::vector<std::string> files) const
    {
        mods::ModInfo mod = ModWithFiles(std::move(files));
        mod.folder = folder.Path().string();
        return mod;
    }

    testing_support::TempFolder folder;
};

TEST_F(ModJsonCheck, NamesEachBrokenOrUnreadableJsonFileWithItsLine)
{
    Write("items/good.json", "{\"id\": \"espada\"}");
    std::string broken;
    for (int line = 1; line < 12; ++line)
        broken += line == 1 ? "{\n" : "  \"k" + std::to_string(line) + "\": 1,\n";
    broken += "  \"sin_coma\": 1 \"otra\": 2\n}";
    Write("items/sword.json", broken);
    Write("items/notes.txt", "{ esto no es json");

    // Four files but two lines: the good one is silent, and notes.txt is skipped for its extension
    // although it is no JSON either.
    const std::vector<std::string> lines =
        mods::CheckJsonFile(Mod({"items/good.json", "items/missing.json", "items/notes.txt", "items/sword.json"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "items/missing.json: no se puede leer");
    EXPECT_TRUE(lines[1].starts_with("items/sword.json, línea 12: ")) << lines[1];
    // Asks only that some explanation follows the prefix, so the parser's wording may change.
    EXPECT_GT(lines[1].size(), std::string("items/sword.json, línea 12: ").size());
}

TEST_F(ModJsonCheck, AFileOverTheCapCannotBeRead)
{
    Write("items/huge.json", "");
    // Grows the file with zero bytes, so no large buffer is needed. Zeros are not JSON either, but
    // a parsed file would be reported with a line number; this text shows that it was refused for
    // its size.
    std::filesystem::resize_file(folder.Path() / "mods/items/huge.json", 70u * 1024u * 1024u);
    EXPECT_EQ(mods::CheckJsonFile(Mod({"items/huge.json"})),
              (std::vector<std::string>{"items/huge.json: no se puede leer"}));
}

TEST(ModLoadProblems, PicksTheLinesNamingOneOfThePacksJsonFilesInAnyCase)
{
    const mods::ModInfo mod = ModWithFiles({"items/sword.json", "models/sword.vox"});
    // The first, third and fourth name the pack's JSON file: by path in other case, with
    // backslashes, and by bare file name. longsword.json ends in the same letters but is another
    // name, and the .vox line does not count although the pack has that file.
    const std::vector<std::string> problems = {
        "mods/Items/Sword.json: falta \"id\"",
        "otro.json: nada que ver",
        "MODS\\ITEMS\\SWORD.JSON: repetido",
        "sword.json línea 3: se esperaba ','",
        "models/sword.vox: no se lee",
        "items/longsword.json: otro archivo",
    };
    EXPECT_EQ(mods::LoadProblemsOfMod(mod, problems),
              (std::vector<std::string>{problems[0], problems[2], problems[3]}));
    EXPECT_TRUE(mods::LoadProblemsOfMod(ModWithFiles({"models/sword.vox"}), problems).empty());
    EXPECT_TRUE(mods::LoadProblemsOfMod(ModWithFiles({}), problems).empty());
}

}  // namespace
