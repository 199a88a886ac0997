/*
 * Pins how a pack folder becomes a mod record: an id folded out of the folder name, display texts
 * taken from mod.json, and a sorted list of the files under the pack's "mods" folder. The fixture
 * writes a pack into a temporary folder and hands its path to ReadModInfo, directly where a test
 * needs a failure or a record filled beforehand. One test lays redirected and hidden files over
 * the data folder, which lasts as long as its scope object.
 */
#include "mods/mod_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_redirection.h"
#include "mods/mod_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(ModInfo, MakeModIdFoldsAccentsAndCollapsesTheRest)
{
    struct Case {
        const char* text;
        const char* id;
    };
    // Two rules meet in the long cases: an id is cut at 24 characters and then loses a trailing
    // '_'. The 30 letters come out as 24, while the text with spaces has 23 letters plus '_' at
    // the cut and so comes out as 23. An id may not begin with a digit, hence "mod_9", but a text
    // with nothing usable gives "" and no prefix.
    const Case cases[] = {
        {"Mi Mod Épico!", "mi_mod_epico"},
        {"Ñandú & Çà", "nandu_ca"},
        {"2024 pack", "mod_2024_pack"},
        {"abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrstuvwx"},
        {"abcdefghijklmnopqrstuvw x yz", "abcdefghijklmnopqrstuvw"},
        {"¡¿#%!", ""},
        {"", ""},
        {"__a__b__", "a_b"},
        {"Straße øl", "stra_e_l"},
        {"dragón🐉fuego", "dragon_fuego"},  // both halves of the pair make one '_'
        {"ÀÉÍÓÚÜ", "aeiouu"},
        {"9", "mod_9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mods::MakeModId(c.text), c.id) << c.text;
}

class ModFolder : public ::testing::Test {
protected:
    // A null modJson leaves mod.json out altogether. The checks here and in Read are EXPECT
    // because gtest's ASSERT macros return without a value and so do not compile in a function
    // that returns one.
    fs::path Pack(const std::string& name, const char* modJson)
    {
        const fs::path folder = temp_.Path() / name;
        fs::create_directories(folder / "mods");
        if (modJson != nullptr)
            EXPECT_TRUE(WriteBytes(folder / "mod.json", modJson));
        return folder;
    }

    mods::ModInfo Read(const fs::path& folder)
    {
        mods::ModInfo mod;
        EXPECT_TRUE(mods::ReadModInfo(folder.string(), mod)) << folder;
        return mod;
    }

    TempFolder temp_;
};

TEST_F(ModFolder, WithoutModJsonTheNameIsTheId)
{
    const mods::ModInfo mod = Read(Pack("Mi Mod", nullptr));
    EXPECT_EQ(mod.id, "mi_mod");
    EXPECT_EQ(mod.name, "mi_mod");
    EXPECT_EQ(mod.author, "");
    EXPECT_EQ(mod.version, "");
    EXPECT_EQ(mod.summary, "");
    EXPECT_EQ(mod.madeFor, "");
    EXPECT_EQ(mod.folder, (temp_.Path() / "Mi Mod").string());
    EXPECT_EQ(mod.state, mods::ModStateKind::NotActive);
}

TEST_F(ModFolder, TextsComeFromModJsonWithTheSpanishKeysWinning)
{
    struct Case {
        const char* json;
        const char* name;
        const char* author;
        const char* madeFor;
    };
    // A Spanish key wins only when it holds a string: with "nombre":5 the name falls back to
    // "Uno", and with a null "autor" the author to "A". An empty name, a root that is no object or
    // broken JSON leaves the id as the name. The "id" key is not taken over, so the id stays that
    // of the folder.
    const Case cases[] = {
        {R"({"name":"Uno","nombre":"Dos","author":"A","autor":"B","game":"1.0","juego":"2.0"})", "Dos", "B", "2.0"},
        {R"({"name":"Uno","nombre":5,"author":"A","autor":null})", "Uno", "A", ""},
        {R"({"nombre":"Dos","name":"Uno","nombre":"Tres"})", "Dos", "", ""},  // the first of a key counts
        {R"({"name":7,"nombre":"Dos"})", "Dos", "", ""},
        {R"(["name","Uno"])", "texts", "", ""},
        {R"({"name":"Uno",)", "texts", "", ""},
        {R"({"id":"otro","name":""})", "texts", "", ""},
    };
    for (const Case& c : cases) {
        const mods::ModInfo mod = Read(Pack("texts", c.json));
        EXPECT_EQ(mod.name, c.name) << c.json;
        EXPECT_EQ(mod.author, c.author) << c.json;
        EXPECT_EQ(mod.madeFor, c.madeFor) << c.json;
        EXPECT_EQ(mod.id, "texts") << c.json;
    }
    const mods::ModInfo full = Read(Pack("full", R"({"version":"1.2","summary":"s","resumen":"r"})"));
    EXPECT_EQ(full.version, "1.2");
    EXPECT_EQ(full.summary, "r");
}

TEST_F(ModFolder, FilesAreWalkedAndSortedByCodeUnits)
{
    const fs::path folder = Pack("pack", nullptr);
    for (const char* name : {"mods/items/b.json", "mods/Zeta.json", "mods/alfa.json", "mods/Thumbs.db"})
        ASSERT_TRUE(WriteBytes(folder / name, "{}"));
    ASSERT_TRUE(WriteBytes(folder / "fuera.json", "{}"));
    // 'Z' (0x5A) sorts before 'a' (0x61), so case does count in this order. Thumbs.db is left out
    // as litter, and fuera.json lies outside "mods".
    const std::vector<std::string> expected = {"Zeta.json", "alfa.json", "items/b.json"};
    EXPECT_EQ(Read(folder).files, expected);
}

TEST_F(ModFolder, AFolderWithoutModsIsNoPackAndTheRecordStays)
{
    const fs::path folder = temp_.Path() / "suelto";
    ASSERT_TRUE(WriteBytes(folder / "mod.json", R"({"name":"X"})"));
    ASSERT_TRUE(WriteBytes(folder / "mods", "es un archivo"));
    mods::ModInfo mod;
    mod.id = "antes";
    EXPECT_FALSE(mods::ReadModInfo(folder.string(), mod));
    EXPECT_FALSE(mods::ReadModInfo((temp_.Path() / "falta").string(), mod));
    EXPECT_EQ(mod.id, "antes");

    // An empty folder path names no pack, even where the working folder holds a "mods".
    fs::create_directories(temp_.Path() / "mods");
    // The working folder belongs to the whole process, so the result is held in a bool and the old
    // folder is put back before the check runs.
    const fs::path working = fs::current_path();
    fs::current_path(temp_.Path());
    const bool readEmpty = mods::ReadModInfo("", mod);
    fs::current_path(working);
    EXPECT_FALSE(readEmpty);
}

TEST_F(ModFolder, ReadingResetsTheRecordAndANameWithoutLettersGivesTheIdMod)
{
    // MakeModId gives "" for a text like "!!!", so the reader has to supply "mod" itself.
    const fs::path folder = Pack("!!!", nullptr);
    mods::ModInfo mod;
    // Leftovers as from an earlier read; any that survived would show up as another pack's data.
    mod.author = "viejo";
    mod.files = {"viejo.json"};
    mod.state = mods::ModStateKind::Active;
    ASSERT_TRUE(mods::ReadModInfo(folder.string(), mod));
    EXPECT_EQ(mod.id, "mod");
    EXPECT_EQ(mod.author, "");
    EXPECT_TRUE(mod.files.empty());
    EXPECT_EQ(mod.state, mods::ModStateKind::NotActive);
    ASSERT_TRUE(mods::ReadModInfo((temp_.Path() / "!!!").string() + "/", mod));
    EXPECT_EQ(mod.id, "mod");
}

TEST(ModInfoThroughTheView, APackSeenOnlyThroughTheDataFolderViewIsReadAndWalked)
{
    TempFolder temp;
    const fs::path game = temp.Path() / "juego";
    const fs::path data = game / "mods";
    ASSERT_TRUE(WriteBytes(temp.Path() / "fuente/espada.json", "{}"));
    ASSERT_TRUE(WriteBytes(data / "recipes/oculta.json", "{}"));
    ASSERT_TRUE(WriteBytes(data / "recipes/pan.json", "{}"));
    {
        // Inside this scope items/ exists only in the view: nothing on disk under the data folder
        // has that name. The lookups below use lower case although the redirect was registered as
        // "Items/Espada.json", so they also show that case does not matter.
        mods::RedirectScope scope(data.string());
        mods::RedirectFile("Items/Espada.json", (temp.Path() / "fuente/espada.json").string());
        mods::HideFile("recipes/oculta.json");
        mods::ModInfo mod;
        ASSERT_TRUE(mods::ReadModInfo(game.string(), mod));
        EXPECT_EQ(mod.files, (std::vector<std::string> {"Items/Espada.json", "recipes/pan.json"}));
        EXPECT_TRUE(mods::IsFolderOfView((data / "items").string()));
        EXPECT_EQ(mods::ResolvePathCase(data.string(), "items/espada.json"), "items/espada.json");
    }
    // The view ends with its scope: the folder it made up is gone again.
    EXPECT_FALSE(mods::IsFolderOfView((data / "items").string()));
    fs::remove_all(data);
    mods::ModInfo mod;
    EXPECT_FALSE(mods::ReadModInfo(game.string(), mod));
}

}  // namespace

namespace {

TEST_F(ModFolder, TheNameAndAuthorAreOneShortLineWhateverModJsonHolds)
{
    // A name of 60 MB, and one with a line break, a tab and a terminal escape in it.
    const std::string huge = "{\"name\": \"" + std::string(60u * 1000u * 1000u, 'n') + "\", \"author\": \"Ana\"}";
    const mods::ModInfo big = Read(Pack("grande", huge.c_str()));
    // 117 letters plus the three UTF-8 bytes of '…' make 120 bytes.
    EXPECT_EQ(big.name, std::string(117, 'n') + "…");
    EXPECT_EQ(big.author, "Ana");

    const mods::ModInfo odd =
        Read(Pack("raro", "{\"name\": \"Mi\\nPack\\t\\u001b[2J\", \"author\": \"Ana\\r\\nBea\", \"summary\": \"a\\nb\"}"));
    // Each control character becomes one space and runs are not collapsed: the tab and the escape
    // give the two spaces before "[2J", as \r\n does in the author.
    EXPECT_EQ(odd.name, "Mi Pack  [2J");
    EXPECT_EQ(odd.author, "Ana  Bea");
    EXPECT_EQ(odd.summary, "a\nb") << "the card lays the summary out over its own lines";
}

}  // namespace
