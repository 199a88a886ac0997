// The bug-report package from the pause menu: the folder's files, a player name that
// would steer a path, and the screenshot it waits for.
#include "session/view/panels/bug_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "saves/save_files.h"
#include "session/frame/panels/pause_menu.h"
#include "session/panels_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Directory order is unspecified, so the names go into a set. Comparing whole sets also catches a
// file that should not be there.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(BugReport, TheFolderHoldsTheLogTheSanitisedCharacterTheWorldFilesAndTheText)
{
    testing_support::TempFolder root;
    BugReportFacts facts;
    facts.reportsFolder = root.File("informes");
    facts.charactersFolder = root.File("characters");
    facts.playerName = "../Ar/ia";
    facts.worldFolder = root.File("saves/Mundo");
    facts.level = 12;
    facts.seed = 4242;
    facts.position = {1.25f, 64.0f, -3.5f};
    ASSERT_TRUE(WriteBytes(fs::path(facts.reportsFolder) / "registro.txt", "log"));
    // Stored under the name SanitizeFileName gives, so the test does not depend on the exact form
    // of that name.
    ASSERT_TRUE(WriteBytes(fs::path(facts.charactersFolder) / (SanitizeFileName(facts.playerName) + ".json"), "hero"));
    ASSERT_TRUE(WriteBytes(root.Path() / "Ar" / "ia.json", "outside"));  // where the raw name would point
    for (const char* name : {"world.json", "players.json"})
        ASSERT_TRUE(WriteBytes(fs::path(facts.worldFolder) / name, name));

    const std::string folder = FileBugReport(facts);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(facts.reportsFolder));
    // rfind with position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(fs::path(folder).filename().string().rfind("informe_", 0), 0u);
    EXPECT_EQ(NamesIn(folder),
              (std::set<std::string>{"registro.txt", "personaje.json", "world.json", "players.json", "informe.txt"}))
        << "a missing furniture.json is skipped";
    // The content tells the two candidates apart: "outside" here would mean the raw name had been
    // followed.
    EXPECT_EQ(ReadBytes(fs::path(folder) / "personaje.json"), "hero");
    // The text keeps the name as typed, because there it is no path. 1.25 is an exact tie in
    // binary and rounds to the even digit, giving 1.2. The comparison covers the \r\n line ends
    // too.
    EXPECT_EQ(ReadBytes(fs::path(folder) / "informe.txt"),
              "Velk Orvane Alfa 0.2.5.2\r\nPersonaje: ../Ar/ia, nivel 12\r\nSemilla: 4242\r\n"
              "Posición: 1.2 64.0 -3.5\r\nCuenta qué pasó y manda esta carpeta entera.\r\n");
}

TEST(BugReport, AFolderThatCannotBeMadeWritesNothing)
{
    testing_support::TempFolder root;
    // A regular file holds the folder's path, so the folder cannot be created and the result is an
    // empty string.
    ASSERT_TRUE(WriteBytes(root.Path() / "informes", "a file where the folder should be"));
    BugReportFacts facts;
    facts.reportsFolder = root.File("informes");
    EXPECT_TRUE(FileBugReport(facts).empty());
}

TEST(BugReport, ThePauseEntrySavesAtOnceFillsTheFolderAndWaitsForAPictureWithoutTheInterface)
{
    testing_support::PanelsRig rig;
    GameSession& session = *rig.session;
    BuildPauseMenu(session);
    OpenPauseMenu(session);
    const testing_support::LogMarker mark;
    ChoosePauseEntry(session, kPauseBugReport);
    EXPECT_FALSE(session.panels.pauseMenuOpen);
    EXPECT_EQ(mark.Count("Guardar: Informe de un fallo"), 1);
    const std::string folder = session.menus.capture.pendingReportFolder;
    // Has to stop the test: with an empty folder the paths below would be looked up in the working
    // directory.
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "world.json")) << "the save was written before the copy";
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "informe.txt"));
    EXPECT_TRUE(session.menus.capture.toast.requested);
    // The picture is only requested at this point, and the flag asks for it without the interface.
    EXPECT_FALSE(session.menus.capture.withInterface);
}

}  // namespace
