/*
 * Activates small packs against a temporary game folder and checks the three things an activation
 * leaves behind: the files in the game, the backups of what they replaced, and the install record.
 * Several tests then deactivate the same pack and compare a picture of the data folder with one
 * taken at the start, because a correct record is one that can undo the installation. The others
 * cover refusals, which must change nothing, and partial failures, which must leave a record good
 * enough to take the pack out again. The shared fixture supplies the packs, the game files and the
 * pictures.
 */
#include "mods/mod_activation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "mods/install_record.h"
#include "mods/mod_deactivation.h"
#include "mods/mod_files.h"
#include "pack_operations_fixture.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ModActivation : public testing_support::PackFolders {};

TEST_F(ModActivation, PackWithoutFilesIsRefused)
{
    const mods::ModInfo empty = Pack("vacio", "Vacío", {});
    std::string message;
    EXPECT_FALSE(mods::ActivateMod(paths, empty, message));
    EXPECT_EQ(message, "«Vacío» no trae archivos en su carpeta mods");
    // The refusal comes before anything is written: not even the folder for records may appear.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "mods_instalados"));
}

// The other pack may have added the file or replaced a game file: both lists are looked at,
// and the letter case of the second pack does not hide the clash.
struct ClashCase {
    const char* firstPath;
    const char* secondPath;
    // The path as the message shows it: prefixed with mods/ and in the spelling of the installed
    // file, not in that of the second pack.
    const char* shown;
};

// TEST_P needs both bases: the folders come from the fixture, and GetParam from the parameter
// interface.
class ModActivationClash : public testing_support::PackFolders, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(ModActivationClash, PackChangingAFileAnotherActivePackChangedIsRefused)
{
    const ClashCase& c = GetParam();
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, Pack("a", "A", {{c.firstPath, "a"}}), message)) << message;
    // The second file clashes with nothing. If clashes were looked for while copying,
    // items/other.json could already be in the game when the refusal came, and the pictures below
    // would differ.
    const mods::ModInfo second = Pack("b", "B", {{c.secondPath, "b"}, {"items/other.json", "b"}});
    const std::string dataBefore = DataPicture();
    const std::string installedBefore = InstalledPicture();

    EXPECT_FALSE(mods::ActivateMod(paths, second, message));
    EXPECT_EQ(message, std::string("Choca con «A»: los dos cambian ") + c.shown + ". Quita uno antes");
    EXPECT_EQ(DataPicture(), dataBefore);
    EXPECT_EQ(InstalledPicture(), installedBefore);
}

// The sword exists in the game, so the first pack's record lists it as replaced; the blade is new
// there and is listed as added. One case per list, each with the second pack in different letter
// case.
INSTANTIATE_TEST_SUITE_P(BothListsAnyCase, ModActivationClash,
                         ::testing::Values(ClashCase{"items/sword.json", "Items/SWORD.json", "mods/items/sword.json"},
                                           ClashCase{"items/new/blade.json", "ITEMS/New/Blade.json",
                                                     "mods/items/new/blade.json"}));

TEST_F(ModActivation, NewAndReplacingFilesGoInAndTakingThePackOutLeavesTheGameAsItWas)
{
    const std::string dataBefore = DataPicture();
    // Only sword.json is already in the game, so the counts are three new files and one replaced.
    // The two boss files share a folder that does not exist yet, nor does its parent.
    const mods::ModInfo pack = Pack("m", "M",
                                    {{"items/sword.json", "{\"espada\":2}"},
                                     {"items/shield.json", "{\"escudo\":1}"},
                                     {"bosses/deep/boss_x.json", "{}"},
                                     {"bosses/deep/boss_y.json", "{}"}});
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, pack, message));
    EXPECT_EQ(message, "Activado «M»: 3 archivo(s) nuevos, 1 del juego sustituidos");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "{\"espada\":2}");
    EXPECT_EQ(ReadBytes(Game("bosses/deep/boss_y.json")), "{}");
    // The backup has to hold the bytes from before the copy; taken afterwards, it would hold the
    // pack's own file.
    EXPECT_EQ(ReadBytes(mods::BackupFolder(paths, "m") + "/items/sword.json"), "{\"espada\":1}");

    mods::InstallRecord record;
    ASSERT_TRUE(mods::ReadInstallRecord(paths, "m", record));
    EXPECT_EQ(record.replaced, std::vector<std::string>{"items/sword.json"});
    // Deepest folder first: "bosses" can only be found empty, and removed, once "bosses/deep" is
    // gone.
    EXPECT_EQ(record.createdFolders, (std::vector<std::string>{"bosses/deep", "bosses"}));
    // The hash describes the file as installed. Deactivation relies on it to tell an untouched
    // file from one edited later.
    EXPECT_EQ(record.hashes.at("items/shield.json"), mods::ContentHash(Game("items/shield.json").string()));

    ASSERT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(message, "Quitado «M»");
    EXPECT_EQ(DataPicture(), dataBefore);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "mods_instalados"));
}

TEST_F(ModActivation, OnlyNewFilesNameNoReplacedOnes)
{
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, Pack("m", "M", {{"items/shield.json", "{}"}}), message));
    // The part about replaced files is left out when there are none, rather than saying 0.
    EXPECT_EQ(message, "Activado «M»: 1 archivo(s) nuevos");
}

// The second install starts from the game's own files again: the backup keeps the game's
// bytes, not the first install's copy.
TEST_F(ModActivation, ActivatingAnActivePackAgainInstallsItAnewOverTheGamesOwnFiles)
{
    const std::string dataBefore = DataPicture();
    mods::ModInfo pack = Pack("m", "M", {{"items/sword.json", "primera"}});
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, pack, message));
    // The same id with new contents and one more file, as when an author updates a pack that is
    // still active.
    pack = Pack("m", "M", {{"items/sword.json", "segunda"}, {"items/shield.json", "nuevo"}});

    ASSERT_TRUE(mods::ActivateMod(paths, pack, message)) << message;
    EXPECT_EQ(message, "Activado «M»: 1 archivo(s) nuevos, 1 del juego sustituidos");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "segunda");
    // Had the second activation simply backed up what it found, this would read "primera" and the
    // game's sword would be lost.
    EXPECT_EQ(ReadBytes(mods::BackupFolder(paths, "m") + "/items/sword.json"), "{\"espada\":1}");
    ASSERT_TRUE(mods::DeactivateMod(paths, pack, message));
    EXPECT_EQ(DataPicture(), dataBefore);
}

// With no record on disk that names it, the game file is never overwritten: taking the pack
// out could not bring it back.
TEST_F(ModActivation, AGameFileIsNotReplacedWhileTheRecordCannotNameIt)
{
    std::filesystem::create_directories(mods::InstallRecordPath(paths, "m"));  // a folder where the record goes
    const mods::ModInfo pack = Pack("m", "M", {{"items/sword.json", "del mod"}});
    std::string message;
    EXPECT_FALSE(mods::ActivateMod(paths, pack, message));
    // A file held back because the record could not be written counts as one that could not be
    // copied, so the player sees the same message for both.
    EXPECT_EQ(message, "No se pudieron copiar 1 archivo(s) de «M»; lo copiado se quita con «Quitar»");
    EXPECT_EQ(ReadBytes(Game("items/sword.json")), "{\"espada\":1}");
}

// A pack file that cannot be read is still in the record with its backup, and taking the
// pack out puts everything back.
TEST_F(ModActivation, AFailedCopyLeavesARecordThatTakesThePackOut)
{
    const std::string dataBefore = DataPicture();
    mods::ModInfo pack = Pack("m", "M", {{"items/sword.json", "del mod"}, {"items/shield.json", "nuevo"}});
    // Removed after the pack was put together, so pack.files still names it and the copy finds no
    // source.
    std::filesystem::remove(temp.Path() / "mis_mods/m/mods/items/sword.json");
    std::string message;
    EXPECT_FALSE(mods::ActivateMod(paths, pack, message));
    EXPECT_EQ(message, "No se pudieron copiar 1 archivo(s) de «M»; lo copiado se quita con «Quitar»");

    mods::InstallRecord record;
    ASSERT_TRUE(mods::ReadInstallRecord(paths, "m", record));
    // The sword is in the record although its copy failed, and the shield went in all the same:
    // one failure does not stop the rest.
    EXPECT_EQ(record.replaced, std::vector<std::string>{"items/sword.json"});
    EXPECT_EQ(record.added, std::vector<std::string>{"items/shield.json"});
    ASSERT_TRUE(mods::DeactivateMod(paths, pack, message)) << message;
    EXPECT_EQ(DataPicture(), dataBefore);
}

// On a file system that tells letter case apart a pack can hold Items/x and items/x; only
// the first goes in, so the backup keeps the game's own bytes.
TEST_F(ModActivation, TwoPackFilesLandingOnOneGameFileKeepTheGamesBackup)
{
    const std::string dataBefore = DataPicture();
    const mods::ModInfo pack = Pack("m", "M", {{"Items/sword.json", "uno"}, {"items/sword.json", "dos"}});
    // Confirms that both spellings are in the pack; with a single entry the situation under test
    // would not arise.
    ASSERT_EQ(pack.files.size(), 2u);
    std::string message;
    EXPECT_FALSE(mods::ActivateMod(paths, pack, message));
    // "uno" is installed and the second file is counted as failed, so the result is false with one
    // file in place. Letting "dos" in as well would risk a backup made from "uno".
    EXPECT_EQ(message, "No se pudieron copiar 1 archivo(s) de «M»; lo copiado se quita con «Quitar»");
    EXPECT_EQ(ReadBytes(mods::BackupFolder(paths, "m") + "/items/sword.json"), "{\"espada\":1}");
    ASSERT_TRUE(mods::DeactivateMod(paths, pack, message)) << message;
    EXPECT_EQ(DataPicture(), dataBefore);
}

TEST_F(ModActivation, APackFolderSpelledInAnotherCaseWritesIntoTheGamesFolder)
{
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, Pack("m", "M", {{"ITEMS/shield.json", "{}"}}), message));
    EXPECT_TRUE(std::filesystem::exists(Game("items/shield.json")));
    EXPECT_FALSE(std::filesystem::exists(Game("ITEMS")));
    mods::InstallRecord record;
    ASSERT_TRUE(mods::ReadInstallRecord(paths, "m", record));
    // The record takes the game's spelling, "items", so that later steps find the file on a disk
    // that tells case apart. Since that folder was already there, none is noted as created.
    EXPECT_EQ(record.added, std::vector<std::string>{"items/shield.json"});
    EXPECT_TRUE(record.createdFolders.empty());
}

}  // namespace
