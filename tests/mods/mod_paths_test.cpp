/*
 * Covers the path and file helpers for packs: where the folders lie beside the game's data folder,
 * splitting and lowering paths as text, and reading, writing, copying and removing on disk. The
 * text helpers are run through tables of cases and need no files, while the disk tests work in a
 * temporary folder of their own. Two limits get particular attention: the largest file that is
 * read whole, and links that a folder removal must not follow.
 */
#include "mods/mod_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(ModPaths, FoldersSitBesideTheDataFolderAndNoneIsCreated)
{
    TempFolder temp;
    const std::string data = temp.File("Game/mods");
    const mods::ModPaths paths = mods::ModsFolders(data);
    EXPECT_EQ(paths.gameFolder, temp.File("Game"));
    EXPECT_EQ(paths.gameDataFolder, data);
    EXPECT_EQ(paths.userModsFolder, temp.File("Game/mis_mods"));
    EXPECT_EQ(paths.installedFolder, temp.File("Game/mods_instalados"));
    EXPECT_EQ(mods::BackupFolder(paths, "mi_mod"), temp.File("Game/mods_instalados/mi_mod/respaldo"));
    EXPECT_EQ(mods::InstallRecordPath(paths, "mi_mod"), temp.File("Game/mods_instalados/mi_mod.txt"));
    // Working out the paths must leave the disk alone, so not even the game folder may have
    // appeared.
    EXPECT_FALSE(fs::exists(temp.Path() / "Game"));
}

TEST(ModPaths, ParentAndFileNameSplitAtEitherSeparator)
{
    struct Case {
        const char* path;
        const char* parent;
        const char* name;
    };
    // The split is at the last separator of either kind, and that separator belongs to neither
    // part: "a/b/" has an empty name and "C:\a" has the parent "C:", without the backslash. With
    // no separator the whole text is the name.
    const Case cases[] = {
        {"x.json", "", "x.json"},
        {"a/b\\c", "a/b", "c"},
        {"a\\b/c", "a\\b", "c"},
        {"a/b/", "a/b", ""},
        {"C:\\a", "C:", "a"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mods::ParentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(mods::FileNameOf(c.path), c.name) << c.path;
    }
}

TEST(ModPaths, LowerPathLowersAsciiAndLatin1CapitalsOnly)
{
    struct Case {
        const char* text;
        const char* lowered;
    };
    const Case cases[] = {
        {"Items/Sword.JSON", "items/sword.json"},
        {"ÀÉÑÞ", "àéñþ"},
        {"×", "×"},      // U+00D7 is no letter
        {"ß", "ß"},      // has no one-letter capital
        {"Ÿ", "Ÿ"},      // above U+00FF
        {"ĀΩЖ", "ĀΩЖ"},  // other scripts stay
        {"àé", "àé"},
        {"\xC3", "\xC3"},  // a cut-off sequence stays as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(mods::LowerPath(c.text), c.lowered) << c.text;
}

TEST(ModPaths, ReservedFolderNames)
{
    struct Case {
        const char* name;
        bool reserved;
    };
    // The listed names match whole and without case, so "compartir2" is free. An empty name and
    // names that begin with a dot are reserved too.
    const Case cases[] = {
        {"", true},           {".sacando", true},  {".git", true},      {"Compartir", true},
        {"ZIPS_SACADOS", true}, {"compartir2", false}, {"Mi Mod", false}, {"mods", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mods::IsReservedFolderName(c.name), c.reserved) << c.name;
}

// The player reads paths with this system's '/', also those an archive made elsewhere spelt with '\'.
TEST(ModPaths, ShownPathUsesTheSystemsSlash)
{
    EXPECT_EQ(mods::ShownPath("mods/items/x.json"), "mods/items/x.json");
    EXPECT_EQ(mods::ShownPath("mods\\items/x.json"), "mods/items/x.json");
}

TEST(ModPaths, WriteCreatesEveryMissingFolderAndReadGivesTheBytesBack)
{
    TempFolder temp;
    const std::string file = temp.File("a/b/c/x.bin");
    // The length is given because of the zero byte: built from the literal alone, the string would
    // end after "uno". The \r\n shows that no line-end conversion takes place.
    const std::string bytes("uno\0dos\r\n", 9);
    ASSERT_TRUE(mods::WriteWholeFile(file, bytes));
    std::string read;
    ASSERT_TRUE(mods::ReadWholeFile(file, read));
    EXPECT_EQ(read, bytes);
    // A bare file name has no folder part and is refused rather than written to the working
    // folder.
    EXPECT_FALSE(mods::WriteWholeFile("sin_carpeta.txt", "x"));
    EXPECT_FALSE(mods::ReadWholeFile(temp.File("falta.txt"), read));
}

TEST(ModPaths, WholeFileCapIsSixtyFourMebibytes)
{
    TempFolder temp;
    const std::size_t cap = 64u * 1024u * 1024u;
    const std::string atCap = temp.File("cap.bin");
    const std::string over = temp.File("over.bin");
    ASSERT_TRUE(WriteBytes(atCap, ""));
    ASSERT_TRUE(WriteBytes(over, ""));
    // resize_file grows the empty files without the test writing their contents, giving exactly
    // 67,108,864 bytes and one byte more.
    fs::resize_file(atCap, cap);
    fs::resize_file(over, cap + 1);
    std::string read;
    EXPECT_TRUE(mods::ReadWholeFile(atCap, read));
    EXPECT_EQ(read.size(), cap);
    EXPECT_FALSE(mods::ReadWholeFile(over, read));

    // A copy of a file it cannot read writes nothing.
    const std::string target = temp.File("copia/over.bin");
    EXPECT_FALSE(mods::CopyFileBytes(over, target));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(mods::CopyFileBytes(temp.File("cap.bin"), temp.File("copia/cap.bin")));
    EXPECT_EQ(fs::file_size(temp.File("copia/cap.bin")), cap);
}

TEST(ModPaths, RemoveFolderTreeTakesLinksButNeverWhatTheyPointTo)
{
    TempFolder temp;
    const fs::path outside = temp.Path() / "fuera";
    ASSERT_TRUE(WriteBytes(outside / "tesoro.txt", "mío"));
    const fs::path tree = temp.Path() / "arbol";
    ASSERT_TRUE(WriteBytes(tree / "a.txt", "a"));
    ASSERT_TRUE(WriteBytes(tree / "sub/deep/b.txt", "b"));
    fs::create_directory_symlink(outside, tree / "sub/enlace_carpeta");
    fs::create_symlink(outside / "tesoro.txt", tree / "enlace_archivo");
    // The target does not exist, so the removal must also take a link that leads nowhere.
    fs::create_symlink(temp.Path() / "nadie", tree / "roto");

    mods::RemoveFolderTree(tree.string());
    // exists on a path follows links and would call a dangling link absent; symlink_status looks
    // at the entry itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(ReadBytes(outside / "tesoro.txt"), "mío");

    // A tree that is itself a link: the link goes, the target stays whole.
    const fs::path link = temp.Path() / "enlace";
    fs::create_directory_symlink(outside, link);
    mods::RemoveFolderTree(link.string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(ReadBytes(outside / "tesoro.txt"), "mío");
}

TEST(ModPaths, RemoveFolderTreeLeavesAFileNamedAsTheFolder)
{
    TempFolder temp;
    const fs::path file = temp.Path() / "no_es_carpeta";
    ASSERT_TRUE(WriteBytes(file, "x"));
    // The name is right but the entry is a plain file, so the call must leave it alone.
    mods::RemoveFolderTree(file.string());
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
