/*
 * Covers the file helpers that activation and deactivation build on: walking a pack, matching
 * paths to the spelling on disk, and comparing contents. Each test builds a small tree in its own
 * temporary folder and checks exact results, because the order and spelling of these paths end up
 * in records and messages. Unreadable or missing files are expected to give a plain negative
 * answer, an empty hash or false, rather than an error.
 */
#include "mods/mod_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The empty relative folder starts the walk at the base itself, so the paths carry no prefix.
std::vector<std::string> Walk(const fs::path& base)
{
    std::vector<std::string> files;
    mods::WalkModFiles(base.string(), "", files);
    return files;
}

TEST(ModFiles, WalkLeavesOutLitterAndListsFilesBeforeFolders)
{
    TempFolder temp;
    const fs::path base = temp.Path() / "mods";
    // Near misses sit beside the litter. "save.TMP" and ".tmp" go, but "tmp" and "a.tmp.json"
    // stay, since the name has to end in .tmp. "__MACOSX" is matched exactly, so the lower-case
    // folder stays, and a dot folder such as .git is not litter.
    for (const char* name : {"Thumbs.db", "desktop.ini", ".DS_Store", "~$notes.docx", "save.TMP", ".tmp",
                             "tmp", "a.tmp.json", "b.json", "A.json", "__MACOSX/x.json", "__macosx/y.json",
                             ".git/config", "items/espada.json", "items/~$borrador.json"}) {
        ASSERT_TRUE(WriteBytes(base / name, "{}"));
    }
    const std::vector<std::string> expected = {
        "A.json", "a.tmp.json", "b.json", "tmp", ".git/config", "__macosx/y.json", "items/espada.json",
    };
    EXPECT_EQ(Walk(base), expected);
}

TEST(ModFiles, WalkNeverFollowsSymbolicLinks)
{
    TempFolder temp;
    const fs::path outside = temp.Path() / "fuera";
    ASSERT_TRUE(WriteBytes(outside / "secreto.json", "{}"));
    const fs::path base = temp.Path() / "mods";
    ASSERT_TRUE(WriteBytes(base / "items/x.json", "{}"));
    // Three kinds of link: to a folder, to a file and to nothing. Following the first two would
    // bring files from outside the pack into the list, and the third has nothing to copy.
    fs::create_directory_symlink(outside, base / "enlace");
    fs::create_symlink(outside / "secreto.json", base / "items/y.json");
    fs::create_symlink(temp.Path() / "nadie", base / "items/roto.json");
    EXPECT_EQ(Walk(base), std::vector<std::string> {"items/x.json"});
}

TEST(ModFiles, WalkUnderARelativeFolderPrefixesIt)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.Path() / "items/sub/x.json", "{}"));
    // The entry already there shows that the walk appends and does not clear the list. The new
    // path stays relative to the base, so it begins with "items/".
    std::vector<std::string> files {"ya"};
    mods::WalkModFiles(temp.Path().string(), "items", files);
    EXPECT_EQ(files, (std::vector<std::string> {"ya", "items/sub/x.json"}));
}

TEST(ModFiles, ResolvePathCaseFollowsTheDiskUntilSomethingIsMissing)
{
    TempFolder temp;
    const fs::path base = temp.Path() / "mods";
    ASSERT_TRUE(WriteBytes(base / "items/sword.json", "{}"));
    ASSERT_TRUE(WriteBytes(base / "Recipes/Pan.json", "{}"));
    struct Case {
        const char* relative;
        const char* resolved;
    };
    // Each component takes the disk's spelling until one is missing; from there on the text is
    // kept. In ITEMS/Nueva/Sword.json only the first part changes, although items/sword.json
    // exists. Backslashes become slashes, a trailing slash is dropped and a doubled one is kept.
    const Case cases[] = {
        {"Items/Sword.json", "items/sword.json"},
        {"items/sword.json", "items/sword.json"},
        {"recipes/pan.JSON", "Recipes/Pan.json"},
        {"ITEMS/Nueva/Sword.json", "items/Nueva/Sword.json"},  // below a missing folder nothing is looked at
        {"Mobs/Lobo.json", "Mobs/Lobo.json"},
        {"Items\\Sword.json", "items/sword.json"},
        {"items/", "items"},
        {"Items//Sword.json", "items//sword.json"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mods::ResolvePathCase(base.string(), c.relative), c.resolved) << c.relative;
}

TEST(ModFiles, ResolvePathCaseMatchesAFolderOnlyWhereAFileIsNotWanted)
{
    TempFolder temp;
    const fs::path base = temp.Path() / "mods";
    // "Items.json" is a folder here; as a last component a file of that name may match too.
    ASSERT_TRUE(WriteBytes(base / "datos/Items.json/x", "{}"));
    ASSERT_TRUE(WriteBytes(base / "datos/Reglas.JSON", "{}"));
    EXPECT_EQ(mods::ResolvePathCase(base.string(), "datos/reglas.json"), "datos/Reglas.JSON");
    EXPECT_EQ(mods::ResolvePathCase(base.string(), "datos/items.json"), "datos/Items.json");
    // Reglas.JSON is a file, so it cannot match in the middle of a path, where a folder is needed.
    // The text therefore stays as given, unlike two lines above, where the same name comes last.
    EXPECT_EQ(mods::ResolvePathCase(base.string(), "datos/reglas.json/x"), "datos/reglas.json/x");
}

TEST(ModFiles, ContentHashIsFnv1aAndEmptyForAnUnreadableFile)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.Path() / "vacio", ""));
    ASSERT_TRUE(WriteBytes(temp.Path() / "a", "a"));
    // With no bytes to mix in, 64-bit FNV-1a yields its starting value. An empty file thus has a
    // real hash and cannot be confused with the empty text given for an unreadable one.
    EXPECT_EQ(mods::ContentHash(temp.File("vacio")), "cbf29ce484222325");
    EXPECT_EQ(mods::ContentHash(temp.File("a")), "af63dc4c8601ec8c");
    EXPECT_EQ(mods::ContentHash(temp.File("falta")), "");
}

TEST(ModFiles, SameFileBytes)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.Path() / "a", "igual"));
    ASSERT_TRUE(WriteBytes(temp.Path() / "b", "igual"));
    // A prefix of the other two, so a comparison that stopped at the shorter file would wrongly
    // call them equal.
    ASSERT_TRUE(WriteBytes(temp.Path() / "c", "igua"));
    EXPECT_TRUE(mods::SameFileBytes(temp.File("a"), temp.File("b")));
    EXPECT_FALSE(mods::SameFileBytes(temp.File("a"), temp.File("c")));
    // Two missing files both hash to empty text, so comparing hashes alone would report a match;
    // being unreadable has to count as different.
    EXPECT_FALSE(mods::SameFileBytes(temp.File("falta1"), temp.File("falta2")));
    EXPECT_FALSE(mods::SameFileBytes(temp.File("a"), temp.File("falta1")));
}

}  // namespace
