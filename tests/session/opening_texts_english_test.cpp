/*
 * Drives the world-opening code into its failure paths in temporary folders and hands the Spanish
 * lines it gives back to ExpectEnglish, so a message without English in the shipped language files
 * shows up here. Lines the loaders produce gather in one vector across several calls, and the
 * tests check its size before reading it, because an empty list would pass the loop unnoticed.
 * Texts that no call here produces are written out as literals with sample values filled in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/world_folders.h"
#include "session/frame/opening/character_load.h"
#include "session/frame/opening/world_opening.h"
#include "session/state/opening/world_side_files.h"
#include "support/world_file_fixture.h"
#include "world/world.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

using OpeningTextsInEnglish = testing_support::ShippedEnglishTest;

// The problem lines and the notice of opening a world refused, damaged and taken twice.
TEST_F(OpeningTextsInEnglish, WorldOpeningLinesAndNotice)
{
    // The world is created on disk with generatorVersion 200, and opening it must come back as
    // Refused. The notice arrives in its own string, so it is added to texts by hand to be checked
    // with the rest.
    TempFolder temp;
    WorldInfo info;
    info.name = "Valle";
    info.generatorVersion = 200;
    std::string folder;
    std::string error;
    ASSERT_TRUE(CreateWorld(temp.Path().string(), info, folder, error)) << error;
    WorldOpeningRequest request;
    request.worldFolder = folder;
    std::vector<std::string> texts;
    std::string notice;
    SessionWorld refused;
    ASSERT_EQ(OpenWorldRecord(request, refused, texts, notice), WorldOpenResult::Refused);
    texts.push_back(notice);

    request.worldFolder = temp.File("otro");
    // Both sessions stay alive to the end of the test: first must still hold the folder when
    // second opens it, or there would be no line about a world already in use.
    SessionWorld first;
    SessionWorld second;
    OpenWorldRecord(request, first, texts, notice);
    OpenWorldRecord(request, second, texts, notice);
    ASSERT_TRUE(WriteBytes(temp.Path() / "roto" / "world.json", "{"));
    request.worldFolder = temp.File("roto");
    SessionWorld damaged;
    OpenWorldRecord(request, damaged, texts, notice);
    // Saved files without their record, and a lock file that cannot be made.
    ASSERT_TRUE(WriteBytes(temp.Path() / "w1" / "drops.json", "{}"));
    request.worldFolder = temp.File("w1");
    SessionWorld withoutRecord;
    OpenWorldRecord(request, withoutRecord, texts, notice);
    // The record itself is readable, so the opening gets as far as the lock. Writing x.txt beneath
    // sesion.lock turns that name into a folder, and a file of the same name can't be made there.
    ASSERT_TRUE(WriteBytes(temp.Path() / "w2" / "world.json", "{\"seed\": 5, \"generatorVersion\": 125}"));
    ASSERT_TRUE(WriteBytes(temp.Path() / "w2" / "sesion.lock" / "x.txt", "x"));
    request.worldFolder = temp.File("w2");
    SessionWorld withoutLock;
    OpenWorldRecord(request, withoutLock, texts, notice);
    // The later openings' results are not looked at, so this count is what shows that the failures
    // left their lines. Adding a case above means raising it.
    ASSERT_EQ(texts.size(), 5u);
    for (const std::string& text : texts)
        ExpectEnglish(text);
}

TEST_F(OpeningTextsInEnglish, OlderHostCopyNoticesAndLoadingSteps)
{
    // Runs once without and once with a character file of the player's own on disk, so the notice
    // is checked in both situations. The folder is new in each pass, which keeps the second from
    // seeing the first one's files.
    for (const bool withLocalCopy : {false, true}) {
        TempFolder temp;
        HostCopyRequest request;
        request.dataRoot = temp.Path().string();
        request.hostName = "Bo";
        request.playerName = "Aria";
        request.hostCharacterJson = "{}";
        // With this counter stored and none set in the request, KeepHostCopy must answer
        // OlderCopy. The path has to match the one it works out from the host and player names.
        ASSERT_TRUE(WriteBytes(temp.Path() / "servidores" / "0_Bo" / "Aria.contador", "2"));
        if (withLocalCopy)
            ASSERT_TRUE(WriteBytes(temp.Path() / "servidores" / "0_Bo" / "Aria.json", "{}"));
        std::string serverFolder;
        std::vector<std::string> problems;
        std::string notice;
        ASSERT_EQ(KeepHostCopy(request, serverFolder, problems, notice), HostCopyResult::OlderCopy);
        ExpectEnglish(notice);
    }
    // These literals are not tied to the code that shows them: a text reworded there must be
    // changed here too. The numbers and the x are sample values for the parts that vary.
    for (const char* text : {"Buscando tierra firme", "Generando el terreno", "Colocando al jugador", "3 de 41 columnas",
                             "Personaje: falta algo. No se guardará encima; empiezas con el kit inicial",
                             "Servidor: no se pudo dejar la copia de tu personaje (no se pudo crear x); esta sesión no lo guarda"})
        ExpectEnglish(text);
}

TEST_F(OpeningTextsInEnglish, DamagedSideFileLines)
{
    TempFolder temp;
    for (const char* file : {"furniture.json", "crops.json", "boats.json"})
        ASSERT_TRUE(WriteBytes(temp.Path() / file, "{ roto"));
    const game::ItemRegistry items = testing_support::MakeItemRegistry({{"bread", 16}});
    // The last lookup answers -1 to every name.
    const SideFileLookups lookups{items, {}, [](std::string_view) { return -1; }};
    World world;
    WorldSideFiles files;
    RegionSaveState regions;
    WorldOpeningState opening;
    std::vector<std::string> problems;
    LoadRegionsAndFurniture(temp.Path().string(), world, lookups, files, regions, opening, problems);
    LoadCropsAndBoats(temp.Path().string(), world, lookups, files, opening, problems);
    // At least one line for each of the three broken files; more are allowed. The lines written by
    // hand are added only after this check, so they can't make up for a missing one.
    ASSERT_GE(problems.size(), 3u);
    problems.push_back("Mundo: es de una versión más nueva del juego; no se guardará nada en él, para no perder lo "
                       "que esta versión no conoce");
    problems.push_back("Aldeas: no se pudo crear x");
    problems.push_back("Mazmorras: no se pudo crear x");
    for (const std::string& text : problems)
        ExpectEnglish(text);
}

}  // namespace
