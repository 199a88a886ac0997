/*
 * Activates packs in a temporary game folder, changes the game data behind their back and checks
 * what ReconcileAtStartup reports and leaves on disk. The tests share one pattern: install, damage
 * the data, reconcile, then compare messages and files. What decides the outcome is how many of a
 * pack's recorded files still match their hashes and whether the pack's own folder can be found.
 * Where nothing may change, a picture of the folder is taken after the damage and compared after
 * the run.
 */
#include "mods/startup_reconcile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "mods/install_record.h"
#include "mods/mod_activation.h"
#include "mods/mod_files.h"
#include "pack_operations_fixture.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Adds to the pack folders an installed pack, a run of the reconciliation and a change of game
// data. NewGameData only makes sense after ActivePack, as it undoes what that installed.
class StartupReconcile : public testing_support::PackFolders {
protected:
    // The pack "m" named M, active with three new files and one replacing the game's sword.
    mods::ModInfo ActivePack()
    {
        mods::ModInfo pack = Pack("m", "M",
                                  {{"items/sword.json", "espada del mod"},
                                   {"items/shield.json", "escudo"},
                                   {"armour/helmet.json", "casco"},
                                   {"armour/boots.json", "botas"}});
        std::string message;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning ModInfo cannot do.
        EXPECT_TRUE(mods::ActivateMod(paths, pack, message)) << message;
        return pack;
    }
    std::vector<std::string> Reconcile() const
    {
        std::vector<std::string> lines;
        mods::ReconcileAtStartup(paths.gameDataFolder, lines);
        return lines;
    }
    bool RecordExists() const { return std::filesystem::exists(mods::InstallRecordPath(paths, "m")); }
    // New game data: the data folder as it comes, the pack's files gone or overwritten.
    void NewGameData() const
    {
        // Between them these three lines touch all four of the pack's files: helmet and boots go,
        // sword and shield get other contents. None may stay as installed, since a single intact
        // file means the pack is still in.
        std::filesystem::remove_all(Game("armour"));
        GameFile("items/sword.json", "espada nueva del juego");
        GameFile("items/shield.json", "escudo nuevo del juego");
    }
};

TEST_F(StartupReconcile, NewGameDataPutsThePackBackIn)
{
    ActivePack();
    NewGameData();
    EXPECT_EQ(Reconcile(), std::vector<std::string>{"Mods: los datos del juego son nuevos; vuelto a activar «M»"});
    EXPECT_EQ(ReadBytes(Game("armour/helmet.json")), "casco");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "espada del mod");
    // The new game files are what the record now backs up.
    EXPECT_EQ(ReadBytes(mods::BackupFolder(paths, "m") + "/items/sword.json"), "espada nueva del juego");
    // The shield was a new file when the pack went in, with nothing to back up. The new data
    // brings one of its own, so now it has a backup.
    EXPECT_EQ(ReadBytes(mods::BackupFolder(paths, "m") + "/items/shield.json"), "escudo nuevo del juego");
    // A second run finds the pack's files in place and has nothing to say.
    EXPECT_TRUE(Reconcile().empty());
}

TEST_F(StartupReconcile, APackWhoseFolderIsGoneIsForgotten)
{
    ActivePack();
    NewGameData();
    // Takes away the pack's source, so it cannot be put in again.
    std::filesystem::remove_all(temp.Path() / "mis_mods");
    const std::string dataBefore = DataPicture();
    EXPECT_EQ(Reconcile(),
              std::vector<std::string>{"Mods: «M» estaba activo, pero ya no está su carpeta; se olvida"});
    // The record of "m" was the only one, and the folder of records goes with it.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "mods_instalados"));
    // Forgetting does not restore the backups: the old sword would otherwise overwrite the one
    // from the new data.
    EXPECT_EQ(DataPicture(), dataBefore);
}

TEST_F(StartupReconcile, ARecordedFolderWithoutPackFallsBackToMisModsUnderTheId)
{
    // The pack is made in mis_mods/moved but activated under the id "m", so the record names a
    // folder that differs from the id. The rename below then leaves the recorded folder missing
    // and one named after the id in its place.
    mods::ModInfo pack = Pack("moved", "M", {{"items/a.json", "a"}, {"items/b.json", "b"}});
    pack.id = "m";
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, pack, message));
    std::filesystem::rename(temp.Path() / "mis_mods/moved", temp.Path() / "mis_mods/m");
    // Both files go, so nothing is left as installed and the pack counts as lost to new data.
    std::filesystem::remove(Game("items/a.json"));
    std::filesystem::remove(Game("items/b.json"));
    EXPECT_EQ(Reconcile(), std::vector<std::string>{"Mods: los datos del juego son nuevos; vuelto a activar «M»"});
    mods::InstallRecord record;
    ASSERT_TRUE(mods::ReadInstallRecord(paths, "m", record));
    // The record now names the folder where the pack was found, not the one it was first activated
    // from.
    EXPECT_EQ(record.folder, temp.File("mis_mods/m"));
    EXPECT_EQ(ReadBytes(Game("items/a.json")), "a");
}

// One hashed file changed is a hand edit, not new game data; one file still as installed
// means the pack is still in.
TEST_F(StartupReconcile, AHandEditIsOnlyReportedAndAnIntactFileKeepsThePack)
{
    mods::ModInfo single = Pack("s", "S", {{"items/lone.json", "solo"}});
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, single, message));
    GameFile("items/lone.json", "editado a mano");
    // Pack M loses three of its four files below, but the shield stays as installed. That one
    // match keeps it in, and it gets no message; the only line expected is about S.
    ActivePack();
    std::filesystem::remove_all(Game("armour"));
    GameFile("items/sword.json", "espada nueva del juego");
    const std::string dataBefore = DataPicture();
    const std::string installedBefore = InstalledPicture();

    EXPECT_EQ(Reconcile(), std::vector<std::string>{"Mods: «S»: su archivo cambió fuera del menú; no se toca "
                                                    "(usa «Poner al día» si quieres)"});
    EXPECT_EQ(DataPicture(), dataBefore);
    EXPECT_EQ(InstalledPicture(), installedBefore);
}

TEST_F(StartupReconcile, RecordsWithoutFilesOrHashesAreLeftAlone)
{
    WriteBytes(mods::InstallRecordPath(paths, "a"), "# a\r\n# b\r\nmod\ta\r\nnombre\tA\r\n");
    // Neither file has a hash to compare with: the first line leaves the field out, the second has
    // it empty.
    WriteBytes(mods::InstallRecordPath(paths, "b"),
               "nombre\tB\r\nnuevo\titems/gone1.json\r\nnuevo\titems/gone2.json\t\r\n");
    const std::string installedBefore = InstalledPicture();
    EXPECT_TRUE(Reconcile().empty());
    EXPECT_EQ(InstalledPicture(), installedBefore);

    std::vector<std::string> lines;
    // With no game data folder given there is nothing to reconcile, and no message either.
    mods::ReconcileAtStartup(std::string(), lines);
    EXPECT_TRUE(lines.empty());
}

// A record file named "...txt" reads as the id "..": forgetting it would remove the folder
// above the records, the whole game folder.
TEST_F(StartupReconcile, ARecordWhoseIdIsNoPlainNameIsNeverActedOn)
{
    // A real hash, so the record is well formed and its two files are simply gone, as after new
    // game data. Only the id is left as a reason not to act.
    const std::string hash = mods::ContentHash(Game("items/sword.json").string());
    WriteBytes(temp.File("mods_instalados/...txt"),
               "nombre\tX\r\nnuevo\tgone/a.json\t" + hash + "\r\nnuevo\tgone/b.json\t" + hash + "\r\n");
    // The whole temporary folder is compared, not just the data, because the harm would be done
    // above the records.
    const std::string before = TreePicture(temp.Path());
    EXPECT_TRUE(Reconcile().empty());
    EXPECT_EQ(TreePicture(temp.Path()), before);
}

}  // namespace
