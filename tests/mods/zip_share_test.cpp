// Sharing a pack as a .zip archive in mis_mods/compartir: the archive's name and entries, the
// refusals, and that what it writes other programs and another player's game can open.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mods/mod_info.h"
#include "mods/zip/zip_reader.h"
#include "mods/zip_import.h"
#include "mods/zip_share.h"
#include "support/system_tool.h"
#include "zip_pack_fixture.h"

namespace {

using mods_testing::FilesUnder;
using mods_testing::ModJson;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The pack "Mi Mod" 1.0 of the folder mi_mod in mis_mods, read as the Mods screen reads it.
mods::ModInfo MakeMiMod(const mods_testing::ZipPackFolders& game, const std::string& version = "1.0")
{
    // The folder name mi_mod matters apart from the name in mod.json: it becomes the first part of
    // each entry's path in the archive.
    const std::filesystem::path folder = game.UserMods() / "mi_mod";
    // The version goes into the JSON text unescaped, so it must hold no quote or backslash.
    WriteBytes(folder / "mod.json", "{\"name\": \"Mi Mod\", \"author\": \"Ana\", \"version\": \"" + version + "\"}");
    WriteBytes(folder / "mods" / "items" / "x.json", "{\"id\": \"x\"}");
    WriteBytes(folder / "mods" / "recipes" / "x.json", "{\"result\": \"x\"}");
    // Lies in the pack folder so that the tests can see it left out: the expected entries don't
    // list it, and the import test erases it before comparing.
    WriteBytes(folder / "Thumbs.db", "litter of a file manager");
    mods::ModInfo mod;
    // ASSERT_TRUE returns without a value, which a function returning a ModInfo doesn't allow, so
    // a failed read is only recorded here and the test goes on.
    EXPECT_TRUE(mods::ReadModInfo(folder.string(), mod));
    return mod;
}

// Shares a pack, opens the result with the game's own zip reader and checks it against the files
// on disk, then shares again to see the archive overwritten.
TEST(ZipShare, PacksTheWholeFolderUnderItsOwnNameIntoCompartir)
{
    mods_testing::ZipPackFolders game;
    const mods::ModInfo mod = MakeMiMod(game);
    std::string zipPath;
    std::string message;

    ASSERT_TRUE(mods::ShareModAsZip(game.paths, mod, zipPath, message)) << message;
    EXPECT_EQ(message, "Listo para compartir: mis_mods/compartir/mi_mod_v1.0.zip");
    EXPECT_EQ(std::filesystem::path(zipPath), game.UserMods() / "compartir" / "mi_mod_v1.0.zip");

    std::vector<mods::ZipEntry> entries;
    std::string error;
    ASSERT_TRUE(mods::ReadZipArchive(zipPath, entries, error)) << error;
    std::set<std::string> paths;
    for (const mods::ZipEntry& entry : entries) {
        paths.insert(entry.path);
        // Entry paths start with the pack's folder, so joined to mis_mods they lead back to the
        // source file: mi_mod/mod.json is read from mis_mods/mi_mod/mod.json.
        EXPECT_EQ(entry.data, ReadBytes(game.UserMods() / entry.path)) << entry.path;
    }
    // Comparing sets leaves the order of the entries free, and Thumbs.db must be missing.
    EXPECT_EQ(paths,
              (std::set<std::string>{"mi_mod/mod.json", "mi_mod/mods/items/x.json", "mi_mod/mods/recipes/x.json"}));

    // Sharing again after a change replaces the archive.
    WriteBytes(game.UserMods() / "mi_mod" / "mods" / "items" / "x.json", "{\"id\": \"x2\"}");
    // The same ModInfo serves for both calls, as only a file on disk changed; the share has to
    // read the files anew.
    ASSERT_TRUE(mods::ShareModAsZip(game.paths, mod, zipPath, message)) << message;
    ASSERT_TRUE(mods::ReadZipArchive(zipPath, entries, error)) << error;
    // Becomes true only if one entry has both the path and the new bytes; an archive left from the
    // first call would keep it false.
    bool changed = false;
    for (const mods::ZipEntry& entry : entries)
        changed |= entry.path == "mi_mod/mods/items/x.json" && entry.data == "{\"id\": \"x2\"}";
    EXPECT_TRUE(changed);
}

// Covers how the file name is built: the name in lower case with spaces as underscores, then _v
// and the version, or neither of these when the version is empty.
TEST(ZipShare, TheArchiveIsNamedAfterThePacksNameAndVersion)
{
    struct Row {
        const char* name;
        const char* version;
        const char* archive;
    };
    // Each character that can't stay becomes one underscore and runs aren't merged: in "1 / 2" the
    // space, the slash and the space give 1___2. The third row does the same for the characters
    // Windows forbids in file names.
    const Row rows[] = {
        {"Mi Mod", "1.0", "mi_mod_v1.0.zip"},
        {"Mi Mod", "1 / 2", "mi_mod_v1___2.zip"},
        {"Mi Mod", "a<b>c:\"d\\e|f?g*", "mi_mod_va_b_c__d_e_f_g_.zip"},
        {"Mi Mod", "", "mi_mod.zip"},
        {"¡¿!?", "2", "pack_v2.zip"},  // nothing of the name is left: the pack's id
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.archive);
        // Each row gets a new temporary folder, so an archive from an earlier row can't satisfy
        // the existence check.
        mods_testing::ZipPackFolders game;
        const std::filesystem::path folder = game.UserMods() / "pack";
        WriteBytes(folder / "mods" / "a.json", "{}");
        mods::ModInfo mod;
        ASSERT_TRUE(mods::ReadModInfo(folder.string(), mod));
        // The pack has no mod.json; name and version are set on the record after reading it, which
        // brings the raw characters to the share without passing through JSON. The folder name
        // pack is what the last row falls back on.
        mod.name = row.name;
        mod.version = row.version;
        std::string zipPath;
        std::string message;
        EXPECT_TRUE(mods::ShareModAsZip(game.paths, mod, zipPath, message)) << message;
        EXPECT_EQ(std::filesystem::path(zipPath), game.UserMods() / "compartir" / row.archive);
        EXPECT_TRUE(std::filesystem::is_regular_file(zipPath));
    }
}

// Goes through the refusals that come before any writing. Each must return false with its own
// message and leave the caller's zipPath alone.
TEST(ZipShare, NothingToPackOrAFileThatCannotBeReadWritesNoArchive)
{
    mods_testing::ZipPackFolders game;
    mods::ModInfo mod = MakeMiMod(game);
    const std::filesystem::path folder = game.UserMods() / "mi_mod";
    std::string message;
    // A marker value: if a refused share assigned the path, the comparisons below would notice.
    std::string zipPath = "untouched";

    // Over the 64 MiB a pack's file may have (a sparse file, so the test stays light on disk).
    const std::filesystem::path big = folder / "mods" / "models" / "grande.vox";
    std::filesystem::create_directories(big.parent_path());
    // The empty file has to exist first, because resize_file only changes the size of an existing
    // one.
    WriteBytes(big, "");
    std::filesystem::resize_file(big, 64u * 1024u * 1024u + 1u);
    EXPECT_FALSE(mods::ShareModAsZip(game.paths, mod, zipPath, message));
    EXPECT_EQ(message, "No se pudo leer mods/models/grande.vox");
    EXPECT_EQ(zipPath, "untouched");
    // Not even the compartir folder may appear, so the files must be read before it is made.
    EXPECT_FALSE(std::filesystem::exists(game.UserMods() / "compartir"));

    std::filesystem::remove_all(folder);
    // The record in mod still describes the full pack, but the share looks at the disk again. A
    // folder holding only litter is reported just like a missing one.
    WriteBytes(folder / "Thumbs.db", "only litter left");
    EXPECT_FALSE(mods::ShareModAsZip(game.paths, mod, zipPath, message));
    EXPECT_EQ(message, "No se encuentra la carpeta de «Mi Mod»");

    std::filesystem::remove_all(folder);
    EXPECT_FALSE(mods::ShareModAsZip(game.paths, mod, zipPath, message));
    EXPECT_EQ(message, "No se encuentra la carpeta de «Mi Mod»");
    EXPECT_EQ(zipPath, "untouched");
}

// Covers the limits on a whole archive, first by number of files and then by total size.
TEST(ZipShare, NoArchiveIsMadeThatTheGameWouldNotOpenAgain)
{
    mods_testing::ZipPackFolders game;
    const std::filesystem::path folder = game.UserMods() / "muchos";
    // The <= makes 20001 files, i0.json to i20000.json.
    for (int file = 0; file <= 20000; ++file)
        WriteBytes(folder / "mods" / "items" / ("i" + std::to_string(file) + ".json"), "{}");
    mods::ModInfo many;
    ASSERT_TRUE(mods::ReadModInfo(folder.string(), many));
    std::string zipPath;
    std::string message;
    EXPECT_FALSE(mods::ShareModAsZip(game.paths, many, zipPath, message));
    EXPECT_EQ(message, "No se pudo hacer el .zip: tiene demasiados archivos");
    EXPECT_FALSE(std::filesystem::exists(zipPath));

    // Three files of 48 MiB each pass the 128 MiB an archive may have.
    const std::filesystem::path heavy = game.UserMods() / "pesado";
    for (const char* name : {"a.vox", "b.vox", "c.vox"}) {
        const std::filesystem::path file = heavy / "mods" / "models" / name;
        WriteBytes(file, "");
        // 48 MiB keeps each file under the 64 MiB limit for a single one, so only the sum, 144
        // MiB, can cause the refusal.
        std::filesystem::resize_file(file, 48u * 1024u * 1024u);
    }
    mods::ModInfo large;
    ASSERT_TRUE(mods::ReadModInfo(heavy.string(), large));
    EXPECT_FALSE(mods::ShareModAsZip(game.paths, large, zipPath, message));
    EXPECT_EQ(message, "No se pudo hacer el .zip: es demasiado grande");
    // Unlike the refusals for an unreadable or missing pack, this one does hand back the path the
    // archive would have had. With no mod.json there is no version, hence no _v part.
    EXPECT_EQ(std::filesystem::path(zipPath), game.UserMods() / "compartir" / "pesado.zip");
    EXPECT_FALSE(std::filesystem::exists(zipPath));
}

// Checks the format with a reader that shares no code with the game, so a mistake made alike in
// its writer and reader would still show.
TEST(ZipShare, TheSystemUnzipToolFindsTheArchiveSound)
{
    const std::filesystem::path unzip = testing_support::FindSystemTool("unzip");
    if (unzip.empty())
        GTEST_SKIP() << "unzip is not installed";
    mods_testing::ZipPackFolders game;
    const mods::ModInfo mod = MakeMiMod(game);
    std::string zipPath;
    std::string message;
    ASSERT_TRUE(mods::ShareModAsZip(game.paths, mod, zipPath, message)) << message;
    // With -t unzip extracts nothing to disk but tests each entry against its checksum; exit code
    // 0 means it found no errors.
    EXPECT_EQ(testing_support::RunSystemTool(unzip, {"-t", zipPath}, game.temp.Path()), 0);
}

// Takes a pack the whole way round: shared from one game folder, copied into a second and imported
// there.
TEST(ZipShare, AnotherPlayerDroppingTheArchiveGetsThePackAsItWas)
{
    mods_testing::ZipPackFolders sharer;
    const mods::ModInfo mod = MakeMiMod(sharer);
    std::string zipPath;
    std::string message;
    ASSERT_TRUE(mods::ShareModAsZip(sharer.paths, mod, zipPath, message)) << message;

    mods_testing::ZipPackFolders other;
    // The fixture only creates the data folder, and copy_file fails if the target folder doesn't
    // exist.
    std::filesystem::create_directories(other.UserMods());
    std::filesystem::copy_file(zipPath, other.UserMods() / "mi_mod_v1.0.zip");
    std::vector<std::string> messages;
    mods::ZipImportProgress progress;
    mods::AddModsFromZip(other.paths, messages, progress);
    // Comparing the whole vector also proves that the import reported nothing else.
    EXPECT_EQ(messages, std::vector<std::string>{"Añadido «Mi Mod» (de mi_mod_v1.0.zip)"});
    std::set<std::string> shared = FilesUnder(sharer.UserMods() / "mi_mod");
    // The litter never entered the archive, so it is taken out of the expected set. Only file
    // names are compared here, not contents.
    shared.erase("Thumbs.db");
    EXPECT_EQ(FilesUnder(other.UserMods() / "mi_mod"), shared);
}

}  // namespace
