/*
 * Drives the migration of worlds with an old generator, both through OpenWorldRecord with a
 * migration callback and by calling MigrateOpenedWorld directly. The worlds are built in a
 * temporary folder, and the backup screen is a fake whose clock and answer the test controls.
 * Results are read back from world.json, the notice, the log and the texts the screen was given.
 * The log is shared by the tests of one process, so the helpers search lines that earlier cases
 * may have left. The last test checks the player's texts in English.
 */
#include "session/frame/opening/world_migration_step.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "saves/region_file.h"
#include "saves/world_info.h"
#include "saves/world_map.h"
#include "session/frame/opening/world_opening.h"
#include "session/frame/opening/side_file_sequence.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// A world "Viejo" of the given generator with one region file.
std::string MakeWorld(const TempFolder& temp, std::int32_t generator)
{
    WorldInfo info;
    info.name = "Viejo";
    info.seed = 9;
    info.generatorVersion = generator;
    // The save refuses to write an unmigrated world, so its record is written as text.
    const std::string folder = temp.File("Viejo");
    // The folder has not been created at this point, so this relies on WriteBytes making the
    // missing parents.
    EXPECT_TRUE(testing_support::WriteBytes(fs::path(folder) / "world.json", WorldJsonText(info, "", 0)));
    // The backup counts region files, so the world needs one to copy, but an empty edit list is
    // content enough.
    const std::vector<std::uint8_t> region = SerializeRegionFromEdits(0, 0, EditLists{});
    EXPECT_TRUE(testing_support::WriteBytes(fs::path(folder) / "regions" / "r.0.0.bin",
                                            std::string(region.begin(), region.end())));
    return folder;
}

// A backup screen whose clock steps 0.2 s at every question, so each copied region draws one
// screen, answering `goOn` (false: Esc pressed).
BackupProgress ScreenAtEveryCopy(bool goOn, std::vector<std::string>* details = nullptr)
{
    BackupProgress progress;
    // The counter is shared because the closure outlives this function, and copies of it must go
    // on from the same time. The first question is answered 0.2 s, the second 0.4 s, in
    // nanoseconds.
    auto clock = std::make_shared<std::int64_t>(0);
    progress.now = [clock] { return *clock += 200000000; };
    // `details` is kept as a plain pointer, so the caller's vector has to outlive the returned
    // progress.
    progress.draw = [goOn, details](float, const std::string&, const std::string& detail) {
        if (details != nullptr)
            details->push_back(detail);
        return goOn;
    };
    return progress;
}

// Later matches replace earlier ones, which picks the newest migration when previous passes logged
// the same words. The result is empty if nothing matches.
std::string LastLineWith(const std::string& text)
{
    std::string last;
    for (const std::string& line : GetRecentLogLines())
        if (line.find(text) != std::string::npos)
            last = line;
    return last;
}

// Searches the recent log as a whole, lines of earlier cases included, so it tells that a line was
// written but not by which opening.
bool LoggedLine(const std::string& text)
{
    for (const std::string& line : GetRecentLogLines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(WorldMigrationStep, OldWorldsMigrateOnceAtOpeningOrStayAsTheyWere)
{
    // A null `logEnd` marks a case that expects no migration, and its log is not looked at.
    struct Case {
        std::int32_t generator;
        bool cancel;
        WorldOpenResult result;
        std::int32_t generatorAfter;  // in world.json after the opening
        int migrations;
        const char* notice;
        const char* logEnd;
    };
    const Case cases[] = {
        {23, false, WorldOpenResult::Open, 124, 1, "", "(hecha)"},
        {23, true, WorldOpenResult::Refused, 23, 1, "«Viejo»: copia de seguridad cancelada; el mundo sigue como estaba",
         "(cancelada)"},
        {124, false, WorldOpenResult::Open, 124, 0, "", nullptr},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = MakeWorld(temp, c.generator);
        int migrations = 0;
        // Counting inside the callback shows whether the opening asked for a migration at all:
        // generator 23 asks once, even when cancelled, and 124 does not ask.
        const OpeningMigration migrate = [&](SessionWorld& world, std::string& notice) {
            ++migrations;
            BackupProgress progress = ScreenAtEveryCopy(!c.cancel);
            return MigrateOpenedWorld(world.folder, world.info, progress, notice);
        };
        WorldOpeningRequest request;
        request.worldFolder = folder;
        request.playerName = "Aria";
        SessionWorld world;
        std::vector<std::string> problems;
        std::string notice;
        EXPECT_EQ(OpenWorldRecord(request, world, problems, notice, migrate), c.result) << c.generator;
        EXPECT_EQ(migrations, c.migrations) << c.generator;
        EXPECT_EQ(notice, c.notice) << c.generator;
        // The record is read again from disk because the one in memory could change without the
        // file following it. A cancelled backup must leave 23 there.
        WorldInfo reread;
        std::string error;
        ASSERT_EQ(LoadWorldJson(folder, reread, error), 1) << error;
        EXPECT_EQ(reread.generatorVersion, c.generatorAfter) << c.generator;
        if (c.result == WorldOpenResult::Open)
            EXPECT_EQ(world.info.generatorVersion, c.generatorAfter);
        else
            EXPECT_FALSE(world.mayBeSaved);
        if (c.logEnd != nullptr)
            EXPECT_TRUE(LoggedLine(std::string("Mundo «Viejo»: migración al mundo vertical: ")));
        if (c.logEnd != nullptr)
            EXPECT_TRUE(LoggedLine(c.logEnd)) << c.logEnd;
    }
}

TEST(WorldMigrationStep, AWorldThatIsNotSavedIsPlayedUnmigrated)
{
    TempFolder temp;
    const std::string folder = MakeWorld(temp, 23);
    WorldOpeningRequest request;
    request.worldFolder = folder;
    // Must stay alive until the end of the test: its lock is what keeps the second opening from
    // saving. It is opened without a callback, so the file still says 23 when the second one reads
    // it.
    SessionWorld holder;
    std::vector<std::string> problems;
    std::string notice;
    ASSERT_EQ(OpenWorldRecord(request, holder, problems, notice), WorldOpenResult::Open);
    int migrations = 0;
    // The comma expression counts the call and then reports success, so a wrongly made call would
    // show in the count and not as a failed opening.
    const OpeningMigration migrate = [&](SessionWorld&, std::string&) { return ++migrations, true; };
    SessionWorld second;  // the lock is held by the first opening
    EXPECT_EQ(OpenWorldRecord(request, second, problems, notice, migrate), WorldOpenResult::Open);
    EXPECT_EQ(migrations, 0);
    EXPECT_EQ(second.info.generatorVersion, 23);
    EXPECT_FALSE(second.mayBeSaved);
}

// The log counts the screens the backup drew, not the questions the copy asked: none for a
// copy over before 0.15 s, one for each region of a slow copy, with "i de n regiones".
TEST(WorldMigrationStep, TheLogCountsTheBackupScreensDrawn)
{
    for (const bool slow : {false, true}) {
        TempFolder temp;
        const std::string folder = MakeWorld(temp, 23);
        // The same bytes under two more names bring the folder to three regions, the total the
        // progress and the log must show.
        for (const char* name : {"r.1.0.bin", "r.2.0.bin"})
            fs::copy_file(fs::path(folder) / "regions" / "r.0.0.bin", fs::path(folder) / "regions" / name);
        WorldInfo info;
        std::string error;
        ASSERT_EQ(LoadWorldJson(folder, info, error), 1) << error;
        std::vector<std::string> details;
        BackupProgress progress = ScreenAtEveryCopy(true, &details);
        // Replaces only the clock and keeps the recording draw. With time stuck at 0 the copy
        // never reaches the 0.15 s that brings up a screen.
        if (!slow)
            progress.now = [] { return std::int64_t{0}; };
        std::string notice;
        ASSERT_TRUE(MigrateOpenedWorld(folder, info, progress, notice)) << notice;
        EXPECT_EQ(progress.totalRegions, 3u);
        // Three regions give four screens when slow: one at 0 before the first is finished, then
        // one after each copy.
        const std::vector<std::string> drawn =
            slow ? std::vector<std::string>{"0 de 3 regiones", "1 de 3 regiones", "2 de 3 regiones", "3 de 3 regiones"}
                 : std::vector<std::string>{};
        EXPECT_EQ(details, drawn) << slow;
        // The newest line is needed because the fast pass has already logged the same words. The
        // seconds between the two searched pieces are real output and are left unchecked.
        const std::string line = LastLineWith("migración al mundo vertical");
        EXPECT_NE(line.find("«Viejo»: migración al mundo vertical: 3 regiones en "), std::string::npos) << line;
        EXPECT_NE(line.find(slow ? " s, 4 pantallas de progreso (hecha)" : " s, 0 pantallas de progreso (hecha)"),
                  std::string::npos)
            << line;
    }
}

using WorldStepTextsInEnglish = testing_support::ShippedEnglishTest;

// The notices of an unfinished migration and the line of a damaged map.
TEST_F(WorldStepTextsInEnglish, MigrationNoticesAndTheMapLine)
{
    TempFolder temp;
    const std::string folder = MakeWorld(temp, 23);
    WorldInfo info;
    std::string error;
    ASSERT_EQ(LoadWorldJson(folder, info, error), 1) << error;
    std::string cancelled;
    // Answering false at the first screen cancels the backup, which yields the real cancellation
    // notice to translate.
    BackupProgress escaped = ScreenAtEveryCopy(false);
    ASSERT_FALSE(MigrateOpenedWorld(folder, info, escaped, cancelled));
    ExpectEnglish(cancelled);
    // This notice is given as a literal, since no backup is made to fail here. It has to stay
    // equal to the text the migration builds.
    ExpectEnglish("«Viejo»: no se pudo preparar el mundo, sigue como estaba: no se pudo crear la copia de seguridad");

    // Four bytes that are no map make the load report exactly one problem, the line checked below.
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "map.bin", "roto"));
    WorldMap map;
    std::vector<std::string> problems;
    LoadOpeningMap(temp.Path().string(), true, map, problems);
    ASSERT_EQ(problems.size(), 1u);
    ExpectEnglish(problems[0]);
}

}  // namespace
