/*
 * Checks how the record kept for an installed pack is read back, how the records of the installed
 * folder are listed, and how such a record helps to find the game's own copy of a file. The tests
 * for reading and listing write tab-separated text into a CheckFolders of their own and go through
 * the disk. The GameCopyOf test fills its record by hand instead, so a change in the reader can't
 * disturb it.
 */
#include "mods/check/install_record_brief.h"

#include <gtest/gtest.h>

#include "check_fixture.h"

namespace {

using check_testing::CheckFolders;

TEST(ReadInstallRecordBrief, ReadsTheKeysTheCheckUsesFromLfAndCrLfLines)
{
    CheckFolders folders;
    // Besides both line ends, the text holds a comment, a key the brief has no use for, a line
    // with no tab and an empty line. The reader has to step over each of them and go on, since the
    // file lines come after.
    folders.Record("espadas",
                   "# registro\r\n"
                   "nombre\tEspadas nuevas\r\n"
                   "carpeta\t/juego/mis_mods/espadas\r\n"
                   "fecha\t2026-01-01 10:00\n"
                   "sin tabulador\n"
                   "\n"
                   "nuevo\titems/espada.json\r\n"
                   "nuevo\tmodels/items/espada.vox\t0123456789abcdef\n"
                   "sustituido\titems/tools.json\tfedcba9876543210\r\n"
                   "#nuevo\titems/comentado.json\n");
    mods::InstallRecordBrief record;
    ASSERT_TRUE(mods::ReadInstallRecordBrief(folders.paths, "espadas", record));
    EXPECT_EQ(record.id, "espadas");
    EXPECT_EQ(record.name, "Espadas nuevas");
    EXPECT_EQ(record.folder, "/juego/mis_mods/espadas");
    // The paths keep the order of their lines. The field after the second tab is cut off, and the
    // line starting with '#' adds nothing although "nuevo" follows it.
    EXPECT_EQ(record.added, (std::vector<std::string>{"items/espada.json", "models/items/espada.vox"}));
    EXPECT_EQ(record.replaced, (std::vector<std::string>{"items/tools.json"}));
}

TEST(ReadInstallRecordBrief, PathsThatWouldLeaveTheDataFolderAreNotTaken)
{
    CheckFolders folders;
    // One path climbs at once, one is absolute, and "items/../../x.json" starts inside but ends
    // one level above the data folder. Such a line is dropped alone: the read still succeeds and
    // keeps items/a.json.
    folders.Record("malo", "nuevo\t../../etc/passwd\nnuevo\t/etc/hosts\nsustituido\titems/../../x.json\nnuevo\titems/a.json\n");
    mods::InstallRecordBrief record;
    ASSERT_TRUE(mods::ReadInstallRecordBrief(folders.paths, "malo", record));
    EXPECT_EQ(record.added, (std::vector<std::string>{"items/a.json"}));
    EXPECT_TRUE(record.replaced.empty());
}

TEST(ReadInstallRecordBrief, AMissingRecordOrAnIdNamingNoSingleFileLeavesTheRecordAsItWas)
{
    CheckFolders folders;
    folders.Record("otro", "nombre\tOtro\n");
    mods::InstallRecordBrief record;
    // A value set beforehand tells a record left alone from one that was cleared.
    record.name = "antes";
    EXPECT_FALSE(mods::ReadInstallRecordBrief(folders.paths, "nadie", record));
    // This id holds a path, so it is refused although a record called "otro" does exist.
    EXPECT_FALSE(mods::ReadInstallRecordBrief(folders.paths, "../mods_instalados/otro", record));
    EXPECT_EQ(record.name, "antes");
}

TEST(ListInstallRecordsBrief, TakesEveryTxtRecordInListingOrderWhateverTheCaseOfItsExtension)
{
    CheckFolders folders;
    folders.Record("b_pack", "nombre\tB\n");
    testing_support::WriteBytes(folders.paths.installedFolder + "/A_pack.TXT", "nombre\tA\n");
    testing_support::WriteBytes(folders.paths.installedFolder + "/notas.md", "nombre\tNo\n");
    // A .txt inside a pack's backup folder is no record, so the listing must not go down into
    // subfolders.
    testing_support::WriteBytes(folders.paths.installedFolder + "/b_pack/respaldo/items/x.txt", "nombre\tNo\n");
    const std::vector<mods::InstallRecordBrief> records = mods::ListInstallRecordsBrief(folders.paths);
    ASSERT_EQ(records.size(), 2u);
    // Written second but listed first, so the order doesn't come from the writing.
    EXPECT_EQ(records[0].id, "A_pack");
    EXPECT_EQ(records[0].name, "A");
    EXPECT_EQ(records[1].id, "b_pack");
}

TEST(GameCopyOf, FindsTheGamesOwnCopyAndNeverThePacksInstalledOne)
{
    CheckFolders folders;
    folders.GameFile("items/tools.json");
    folders.GameFile("items/espada.json");
    folders.GameFile("items/solo_juego.json");
    testing_support::WriteBytes(folders.paths.installedFolder + "/pack/respaldo/items/tools.json", "[]");
    mods::InstallRecordBrief own;
    own.id = "pack";
    // Spelled in another case than the path asked for below, so the match has to ignore case.
    own.added = {"Items/Espada.json"};
    own.replaced = {"items/tools.json", "items/perdido.json"};

    // Added by the pack: the copy in the data folder is the pack's.
    EXPECT_EQ(mods::GameCopyOf(folders.paths, &own, "items/espada.json"), "");
    // Replaced by the pack: the game's copy is the backup.
    EXPECT_EQ(mods::GameCopyOf(folders.paths, &own, "ITEMS\\tools.json"),
              folders.paths.installedFolder + "/pack/respaldo/items/tools.json");
    // Replaced, but its backup is gone.
    EXPECT_EQ(mods::GameCopyOf(folders.paths, &own, "items/perdido.json"), "");
    // Not in the record: the data folder on disk.
    EXPECT_EQ(mods::GameCopyOf(folders.paths, &own, "items/solo_juego.json"), folders.paths.gameDataFolder + "/items/solo_juego.json");
    // Without a record the data folder is the game's, whatever lies in it.
    EXPECT_EQ(mods::GameCopyOf(folders.paths, nullptr, "items/espada.json"), folders.paths.gameDataFolder + "/items/espada.json");
    // With no such file on disk the answer is empty, the same as for a lost backup.
    EXPECT_EQ(mods::GameCopyOf(folders.paths, nullptr, "items/nuevo.json"), "");
}

}  // namespace
