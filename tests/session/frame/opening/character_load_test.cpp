/*
 * Exercises the opening steps that decide which hero is played and where it is kept. KeepHostCopy
 * compares a host's character JSON with the local save counter, then writes it, refuses it, or
 * keeps the newer local file, and it hands back the server folder. LoadSessionCharacter takes that
 * folder in a SessionCharacter that is partly filled in beforehand, and it completes the hero, the
 * level and the choice to save at exit. The two calls share only the files on disk and that folder
 * string, so the last test runs them in this order. A temporary folder stands as the data root of
 * each test that touches files.
 */
#include "session/frame/opening/character_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saves/character_files.h"
#include "saves/save_folders.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"

namespace {

using testing_support::MakeItemRegistry;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(ServerFolderName, SeedThenTheHostNameMadeSafe)
{
    struct Case {
        std::uint32_t seed;
        std::string host;
        std::string folder;
    };
    // The expected names show the rules: the seed in decimal, an underscore, then the host name
    // with each unsuitable byte turned into an underscore. "¡!*" is four bytes in UTF-8, so four
    // underscores follow the separator. The seed 4000000000 is above the signed 32-bit range and
    // must still print as a positive number. With its ten digits and the separator, 49 of the 80
    // letters fit, which makes 60 characters in all.
    const Case cases[] = {
        {1337, "Casa de Bo", "1337_Casa_de_Bo"},
        {7, "Casa de Bo", "7_Casa_de_Bo"},
        {0, "¡!*", "0_____"},  // every byte of "¡" too
        {4000000000u, std::string(80, 'x'), "4000000000_" + std::string(49, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerFolderName(c.seed, c.host), c.folder) << c.host;
}

// Pins a fixed byte layout: nine zero bytes, a 24-byte name field from offset 9, and the 124-byte
// warning from offset 33 to 156. Both texts are read as C strings, so each field must hold its own
// ending zero or the read would run on into the bytes that follow.
TEST(OlderCopyRecord, NameAndWarningInTheirFieldsCutAndZeroEnded)
{
    const auto record = OlderCopyRecord("Aria", 3, 9);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()) + 9), "Aria");
    const std::string text(reinterpret_cast<const char*>(record.data()) + 33);
    EXPECT_EQ(text.rfind("AVISO: este servidor me manda una copia vieja de mi personaje (guardado 3; yo jugué el 9)", 0),
              0u);
    EXPECT_EQ(text.size(), 123u) << "the warning is cut to its 124-byte field";
    // Offset 156 is 33 + 123, the last byte of the warning field; it must stay zero even when the
    // text fills the rest.
    EXPECT_EQ(record[156], 0u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(record[i], 0u);

    // Forty letters do not fit: 23 are kept and the 24th byte of the field is the ending zero.
    // Without it the name read here would continue into the warning.
    const auto longName = OlderCopyRecord(std::string(40, 'n'), 0, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(longName.data()) + 9), std::string(23, 'n'));
}

// Sets up a request for player Aria on host Bo with seed 5. The outputs of KeepHostCopy are
// members, so a test can call Keep more than once and look at the result of the latest call.
struct HostCopyRig {
    TempFolder temp;
    HostCopyRequest request;
    std::string serverFolder;
    std::vector<std::string> problems;
    std::string notice;

    HostCopyRig()
    {
        request.dataRoot = temp.Path().string();
        request.hostName = "Bo";
        request.hostWorldSeed = 5;
        request.playerName = "Aria";
    }
    // Spells out the expected folder by hand instead of asking ServerFolderName, so a change in
    // the naming rule shows up as a failure here too.
    std::filesystem::path Folder() const { return temp.Path() / "servidores" / "5_Bo"; }
    HostCopyResult Keep(const std::string& json)
    {
        request.hostCharacterJson = json;
        return KeepHostCopy(request, serverFolder, problems, notice);
    }
};

TEST(HostCopy, CopyWithAsManySavesIsKeptAndCounted)
{
    HostCopyRig rig;
    // The counter file records how many saves the local side knows of. An equal count, 4 against
    // 4, is not older, so the host's JSON is written and the counter stays at 4.
    ASSERT_TRUE(WriteBytes(rig.Folder() / "Aria.contador", "4"));
    EXPECT_EQ(rig.Keep("{\"serverSaves\": 4}"), HostCopyResult::Kept);
    EXPECT_EQ(rig.serverFolder, rig.Folder().string());
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.json"), "{\"serverSaves\": 4}");
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.contador"), "4");
    EXPECT_TRUE(rig.notice.empty());
}

// A host count of 3 below the local 9 means that the host has lost progress. The call must not
// destroy either version: the local file stays, a copy of it is set aside, and the counter falls
// to 3 so that later comparisons follow the host's count.
TEST(HostCopy, OlderCopyIsRefusedTheLocalOneBackedUpAndTheCounterLowered)
{
    HostCopyRig rig;
    ASSERT_TRUE(WriteBytes(rig.Folder() / "Aria.contador", "9"));
    ASSERT_TRUE(WriteBytes(rig.Folder() / "Aria.json", "local"));
    EXPECT_EQ(rig.Keep("{\"serverSaves\": 3}"), HostCopyResult::OlderCopy);
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.json"), "local") << "the local copy stays";
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.contador"), "3");
    std::string backup;
    // The end of the backup's name varies from run to run, so the file is found by its fixed
    // beginning. An empty result means that no backup was made, and the assertion after the loop
    // stops the test before it reads one.
    for (const auto& entry : std::filesystem::directory_iterator(rig.Folder()))
        if (entry.path().filename().string().rfind("Aria.json.respaldo_", 0) == 0) backup = entry.path().string();
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(ReadBytes(backup), "local");
    // Only the length is compared, because the 13 characters after "respaldo_" differ from run to
    // run.
    EXPECT_EQ(std::filesystem::path(backup).filename().string().size(), std::string("Aria.json.respaldo_20261217_1000").size());
    EXPECT_NE(rig.notice.find("MÁS VIEJA que la que jugaste ahí (guardado 3; tú ibas por el 9)"), std::string::npos);
    // The notice must carry the full path of the backup, since that is how the player learns where
    // the file is.
    EXPECT_NE(rig.notice.find("está guardada aparte (" + backup + ")"), std::string::npos) << rig.notice;
}

// A copy saved here while the host could not take its upload is newer than the host's:
// the host's copy, as many saves along as the counter says or more, is not written over it.
TEST(HostCopy, ACopySavedWithoutItsUploadIsNewerThanTheHostsAndStays)
{
    HostCopyRig rig;
    ASSERT_TRUE(WriteBytes(rig.Folder() / "Aria.contador", "4"));
    ASSERT_TRUE(WriteBytes(rig.Folder() / "Aria.json", "local, played after the host closed"));
    // This marker file is what turns the decision. The host's 6 saves against the local 4 would
    // otherwise count as up to date, and its JSON would replace the local one.
    ASSERT_TRUE(WriteBytes(rig.Folder() / (std::string("Aria") + kNotUploadedSuffix), "1"));
    EXPECT_EQ(rig.Keep("{\"serverSaves\": 6}"), HostCopyResult::LocalNewer);
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.json"), "local, played after the host closed");
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.contador"), "6") << "the host counts on from its own copy";
    EXPECT_EQ(rig.serverFolder, rig.Folder().string());

    // Without the mark the host's copy is the newer one.
    std::filesystem::remove(rig.Folder() / (std::string("Aria") + kNotUploadedSuffix));
    // The counter was raised to 6 by the call before, so 7 passes the comparison, and with the
    // marker gone the local file is overwritten.
    EXPECT_EQ(rig.Keep("{\"serverSaves\": 7}"), HostCopyResult::Kept);
    EXPECT_EQ(ReadBytes(rig.Folder() / "Aria.json"), "{\"serverSaves\": 7}");
}

// A file that cannot be parsed may still be worth rescuing by hand, so the hero falls back to the
// starting kit and saving at exit is switched off. Otherwise the kit hero would be written over
// the damaged bytes when the session ends.
TEST(CharacterLoad, DamagedFileStartsFromTheKitAndIsNeverSaved)
{
    TempFolder temp;
    const game::ItemRegistry items = MakeItemRegistry({{"bread", 16}});
    const std::string charactersFolder = CharactersFolder(temp.Path().string());
    ASSERT_TRUE(WriteBytes(std::filesystem::path(charactersFolder) / "Aria.json", "{ roto"));
    ASSERT_TRUE(WriteBytes(temp.Path() / "data" / "player" / "starting_kit.json",
                           "{\"items\": [{\"id\": \"bread\", \"count\": 6}]}"));
    CharacterLoadRequest request;
    request.dataRoot = temp.Path().string();
    // The starting kit is looked up below this folder, as player/starting_kit.json; the character
    // files are found through dataRoot instead.
    request.dataFolder = temp.File("data");
    request.playerName = "Aria";
    SessionCharacter character;
    std::vector<std::string> problems;
    LoadSessionCharacter(request, items, character, problems);
    EXPECT_FALSE(character.load.saveCharacterAtExit);
    EXPECT_EQ(character.load.characterFolder, charactersFolder);
    ASSERT_FALSE(problems.empty());
    // The player's message begins with "Personaje: " and ends by saying that nothing will be saved
    // over the file. The text between them is not pinned, because it tells the cause.
    EXPECT_EQ(problems[0].rfind("Personaje: ", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(". No se guardará encima; empiezas con el kit inicial"), std::string::npos);
    EXPECT_EQ(character.hero.inventory.slots[0].count, 6u);
    EXPECT_EQ(ReadBytes(std::filesystem::path(charactersFolder) / "Aria.json"), "{ roto");
}

TEST(CharacterLoad, SavedHeroIsLoadedAndSaved)
{
    TempFolder temp;
    const game::ItemRegistry items = MakeItemRegistry({{"bread", 16}});
    const std::string charactersFolder = CharactersFolder(temp.Path().string());
    Character hero;
    hero.name = "Aria";
    hero.level = 12;
    hero.xp = 345;
    hero.inventory.purse = 77;
    hero.inventory.selectedSlot = 4;
    std::string error;
    ASSERT_TRUE(std::filesystem::create_directories(charactersFolder));
    ASSERT_TRUE(SaveCharacterFile(charactersFolder, hero, items, error)) << error;

    // Both turns read the same file. With noSave the saved hero is not used at all: level 12
    // becomes 1, and 345 experience, 77 coins and slot 4 all become 0, so a session that will not
    // save does not show the stored progress either.
    for (const bool noSave : {false, true}) {
        CharacterLoadRequest request;
        request.dataRoot = temp.Path().string();
        request.playerName = "Aria";
        request.noSave = noSave;
        SessionCharacter character;
        std::vector<std::string> problems;
        LoadSessionCharacter(request, items, character, problems);
        EXPECT_EQ(character.load.saveCharacterAtExit, !noSave);
        EXPECT_EQ(character.load.level, noSave ? 1 : 12);
        EXPECT_EQ(character.load.experience, noSave ? 0u : 345u);
        EXPECT_EQ(character.hero.inventory.purse, noSave ? 0u : 77u);
        EXPECT_EQ(character.hero.inventory.selectedSlot, noSave ? 0u : 4u);
    }
}

// When the host keeps the character but no copy of it exists yet, looks and progress come from
// different places. Race and sex are taken from the player's own local hero, while level 40 and
// 9000 coins are left behind in favour of level 1 and the host's grant of 500.
TEST(CharacterLoad, NewHeroOfAKeepingHostHasTheLocalLooksAndTheGrantedCoins)
{
    TempFolder temp;
    const game::ItemRegistry items = MakeItemRegistry({{"bread", 16}});
    const std::string charactersFolder = CharactersFolder(temp.Path().string());
    Character local;
    local.name = "Aria";
    local.race = "elf";
    local.female = true;
    local.level = 40;
    local.inventory.purse = 9000;
    std::string error;
    ASSERT_TRUE(std::filesystem::create_directories(charactersFolder));
    ASSERT_TRUE(SaveCharacterFile(charactersFolder, local, items, error)) << error;

    CharacterLoadRequest request;
    request.dataRoot = temp.Path().string();
    request.playerName = "Aria";
    request.startingCoins = 500;
    SessionCharacter character;
    // These two fields are inputs, although they sit in the structure that the loader fills. They
    // must be set before the call, because they make it treat the hero as one kept for a server.
    character.serverKeptCharacter = true;
    character.load.serverFolder = temp.File("servidores/5_Bo");
    std::vector<std::string> problems;
    LoadSessionCharacter(request, items, character, problems);
    EXPECT_EQ(character.hero.race, "elf");
    EXPECT_TRUE(character.hero.female);
    EXPECT_EQ(character.load.level, 1) << "progress starts fresh";
    EXPECT_EQ(character.hero.inventory.purse, 500u);
    EXPECT_EQ(character.hero.name, "Aria");
    EXPECT_TRUE(character.load.saveCharacterAtExit);
}

// A host copy that cannot serve (set aside there, or bytes that do not read) leaves the copy
// kept here byte for byte, restarts the counter as the host's count restarts, and the hero
// played is that copy; with none kept here the hero starts new with the host's grant.
TEST(CharacterLoad, AnUnusableHostCopyPlaysTheCopyKeptHere)
{
    TempFolder temp;
    const game::ItemRegistry items = MakeItemRegistry({{"bread", 16}});
    const std::filesystem::path serverFolder = temp.Path() / "servidores" / "5_Bo";
    Character kept;
    kept.name = "Aria";
    kept.level = 23;
    kept.inventory.purse = 640;
    std::string error;
    ASSERT_TRUE(std::filesystem::create_directories(serverFolder));
    ASSERT_TRUE(SaveCharacterFile(serverFolder.string(), kept, items, error)) << error;
    ASSERT_TRUE(WriteBytes(serverFolder / "Aria.contador", "9"));
    // Taken before any call under test, so that the comparison at the end can notice even a
    // rewrite with equal contents but other formatting.
    const std::string keptBytes = ReadBytes(serverFolder / "Aria.json");

    // The order of the turns matters: the second one deletes the kept file for good. The counter
    // is seeded with 9 once, before the loop, so it is the first turn that shows it falling to 0.
    for (const bool keptHere : {true, false}) {
        SCOPED_TRACE(keptHere);
        if (!keptHere) std::filesystem::remove(serverFolder / "Aria.json");
        HostCopyRequest copy;
        copy.dataRoot = temp.Path().string();
        copy.hostName = "Bo";
        copy.hostWorldSeed = 5;
        copy.playerName = "Aria";
        // No host JSON is given. With this flag the result is still Kept, but the local JSON is
        // not replaced; only the counter is written.
        copy.playLocalCopy = true;
        std::string folder;
        std::vector<std::string> problems;
        std::string notice;
        ASSERT_EQ(KeepHostCopy(copy, folder, problems, notice), HostCopyResult::Kept);
        EXPECT_TRUE(notice.empty()) << notice;
        EXPECT_EQ(ReadBytes(serverFolder / "Aria.contador"), "0");

        CharacterLoadRequest request;
        request.dataRoot = temp.Path().string();
        request.playerName = "Aria";
        request.playLocalCopy = true;
        request.startingCoins = 50;
        SessionCharacter character;
        character.serverKeptCharacter = true;
        // The folder that KeepHostCopy returned is where the loader looks for the kept copy, which
        // ties the two steps together.
        character.load.serverFolder = folder;
        LoadSessionCharacter(request, items, character, problems);
        EXPECT_EQ(character.load.level, keptHere ? 23 : 1);
        // The grant of 50 is for a new hero only. It is not added to the 640 coins of the kept
        // one, which would pay it again after each unusable host copy.
        EXPECT_EQ(character.hero.inventory.purse, keptHere ? 640u : 50u);
        EXPECT_EQ(character.hero.name, "Aria");
        EXPECT_TRUE(character.load.saveCharacterAtExit);
        if (keptHere) EXPECT_EQ(ReadBytes(serverFolder / "Aria.json"), keptBytes);
    }
}

}  // namespace
