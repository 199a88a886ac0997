/*
 * Takes packs out of a temporary game folder and checks what is restored, what is left alone and
 * what is reported. Most tests activate a pack first, disturb the game, the backups or the folders
 * as a player might, and then deactivate; the last two write a record by hand to feed in entries
 * that activation did not produce. The rule behind them is that a player's later changes outrank a
 * tidy removal. Such files are counted in the message and the call still succeeds, whereas a file
 * that cannot be put back makes it fail and keeps the record.
 */
#include "mods/mod_deactivation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "mods/install_record.h"
#include "mods/mod_activation.h"
#include "pack_operations_fixture.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ModDeactivation : public testing_support::PackFolders {
protected:
    // The pack "m" named M: one new file in a new folder, one replacing the game's sword.
    mods::ModInfo ActivePack()
    {
        mods::ModInfo pack = Pack("m", "M", {{"items/sword.json", "del mod"}, {"armour/helmet.json", "casco"}});
        std::string message;
        EXPECT_TRUE(mods::ActivateMod(paths, pack, message)) << message;
        return pack;
    }
};

TEST_F(ModDeactivation, APackWithoutRecordIsNotActiveAndNothingChanges)
{
    mods::ModInfo pack = Pack("m", "Mi nombre", {{"items/sword.json", "x"}});
    // Makes the id differ from the name, to show that the message falls back on the id when no
    // record is found.
    pack.id = "mi_id";
    const std::string dataBefore = DataPicture();
    std::string message;
    EXPECT_FALSE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "«mi_id» no está activo");
    EXPECT_EQ(DataPicture(), dataBefore);
}

TEST_F(ModDeactivation, AnAddedFileEditedSinceStaysAndIsCounted)
{
    const mods::ModInfo pack = ActivePack();
    // The new bytes no longer match the hash noted at activation, which marks the file as the
    // player's.
    GameFile("armour/helmet.json", "casco del jugador");
    std::string message;
    EXPECT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "Quitado «M» (1 archivo(s) cambiaron después y se dejan como están)");
    EXPECT_EQ(ReadBytes(Game("armour/helmet.json")), "casco del jugador");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "{\"espada\":1}");
    // Leaving a file behind still ends the installation: the record goes, and the kept file no
    // longer belongs to any pack.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "mods_instalados"));
}

// The backup is the only copy of the game's file left: it comes back rather than going
// with the record.
TEST_F(ModDeactivation, AReplacedGameFileDeletedSinceComesBackFromItsBackup)
{
    const std::string dataBefore = DataPicture();
    const mods::ModInfo pack = ActivePack();
    // A missing file also fails to match its hash, but here there is no player's edit to protect,
    // so it is restored and not counted.
    std::filesystem::remove(Game("items/sword.json"));
    std::string message;
    EXPECT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "Quitado «M»");
    EXPECT_EQ(DataPicture(), dataBefore);
}

TEST_F(ModDeactivation, AReplacedFileEditedSinceOrWithoutBackupStays)
{
    const mods::ModInfo pack = ActivePack();
    GameFile("items/sword.json", "del jugador");
    std::string message;
    EXPECT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "Quitado «M» (1 archivo(s) cambiaron después y se dejan como están)");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "del jugador");

    // The second round starts with the player's sword in place, so that is what gets backed up and
    // replaced. With the backup then deleted, removing "del mod" would leave no sword at all; it
    // stays and is counted.
    const mods::ModInfo again = ActivePack();
    std::filesystem::remove_all(mods::BackupFolder(paths, "m"));
    EXPECT_TRUE(mods::DeactivateMod(paths, again, message));
    EXPECT_EQ(message, "Quitado «M» (1 archivo(s) cambiaron después y se dejan como están)");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "del mod");
}

TEST_F(ModDeactivation, ACreatedFolderHoldingAPlayersFileStaysWhileItsEmptyFoldersGo)
{
    mods::ModInfo pack = Pack("m", "M", {{"armour/head/helmet.json", "casco"}, {"armour/feet/boots.json", "botas"}});
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, pack, message));
    // Written after activation, so the record does not know it. "armour" was created by the pack
    // and would go if empty; this file keeps it, while head and feet are emptied and removed.
    GameFile("armour/mine.json", "mío");
    EXPECT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(ReadBytes(Game("armour/mine.json")), "mío");
    EXPECT_FALSE(std::filesystem::exists(Game("armour/head")));
    EXPECT_FALSE(std::filesystem::exists(Game("armour/feet")));
}

// A file that cannot be put back leaves the record and the backups for another try.
TEST_F(ModDeactivation, AFileThatCannotBeRestoredKeepsThePackActive)
{
    const mods::ModInfo pack = ActivePack();
    std::filesystem::remove_all(Game("items"));
    // A plain file now takes the name of the folder, so items/sword.json cannot be created and the
    // restore must fail.
    GameFile("items", "un archivo donde estaba la carpeta");
    std::string message;
    EXPECT_FALSE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "No se pudieron quitar 1 archivo(s) de «M»");
    mods::InstallRecord record;
    EXPECT_TRUE(mods::ReadInstallRecord(paths, "m", record));
    // Both the record and the backup have to survive: without either, a second attempt could not
    // bring the sword back.
    EXPECT_EQ(ReadBytes(mods::BackupFolder(paths, "m") + "/items/sword.json"), "{\"espada\":1}");
    EXPECT_FALSE(std::filesystem::exists(Game("armour/helmet.json")));  // what could go, went
}

// A record edited by hand, or damaged, never reaches outside the data folder or the backups.
TEST_F(ModDeactivation, RecordPathsLeavingTheDataFolderAreSkipped)
{
    const std::string outsideFile = temp.File("outside.json");
    const std::string outsideFolder = temp.File("outside_folder");
    WriteBytes(outsideFile, "fuera");
    std::filesystem::create_directories(outsideFolder);
    WriteBytes(temp.File("mods_instalados/m/victim.json"), "respaldo falso");
    WriteBytes(temp.File("victim.json"), "víctima");
    // Parent steps and absolute paths are both tried, for files and for folders. The entries carry
    // no hash, so no comparison would hold a deletion back; only the check on the path does. The
    // outside folder is empty for the same reason: a followed entry could really remove it.
    WriteBytes(mods::InstallRecordPath(paths, "m"),
               "# a\r\n# b\r\nmod\tm\r\nnombre\tM\r\ncarpeta\tx\r\nfecha\t2025-01-01 00:00\r\n"
               "nuevo\t../outside.json\r\n"
               "nuevo\t" + outsideFile + "\r\n"
               "sustituido\t../victim.json\r\n"
               "carpeta_creada\t../outside_folder\r\n"
               "carpeta_creada\t" + outsideFolder + "\r\n");
    // Only the id is set, as it is enough to find the record; the "M" in the message comes from
    // the record's own name line.
    mods::ModInfo pack;
    pack.id = "m";
    std::string message;
    EXPECT_TRUE(mods::DeactivateMod(paths, pack, message));
    // Skipped entries are neither failures nor files left as they are, so the message carries no
    // count.
    EXPECT_EQ(message, "Quitado «M»");
    EXPECT_EQ(ReadBytes(outsideFile), "fuera");
    EXPECT_EQ(ReadBytes(temp.File("victim.json")), "víctima");
    EXPECT_TRUE(std::filesystem::is_directory(outsideFolder));
}

TEST_F(ModDeactivation, ARecordEntryWithoutHashIsRemovedWithoutComparing)
{
    // Written straight into the game, with contents the record says nothing about. Without a hash
    // there is no way to tell whether it was edited, and the entry is taken at its word: the file
    // goes.
    GameFile("items/shield.json", "cambiado o no, no se sabe");
    WriteBytes(mods::InstallRecordPath(paths, "m"),
               "# a\r\n# b\r\nmod\tm\r\nnombre\tM\r\ncarpeta\tx\r\nfecha\tf\r\nnuevo\titems/shield.json\r\n");
    mods::ModInfo pack;
    pack.id = "m";
    std::string message;
    EXPECT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "Quitado «M»");
    EXPECT_FALSE(std::filesystem::exists(Game("items/shield.json")));
}

}  // namespace
