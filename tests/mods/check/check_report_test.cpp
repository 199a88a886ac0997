#include "mods/check/check_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/log.h"
#include "content_load/content_set.h"
#include "mods/check/load_check.h"
#include "mods/install_record.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "support/temp_folder.h"
#include "check_fixture.h"

namespace {

using mods::ReportLineKind;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Numbering from 0 makes each text different, while the shared prefix can carry a phrase that
// earns a hint.
std::vector<std::string> Numbered(const std::string& prefix, std::size_t count)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(prefix + " " + std::to_string(i));
    return texts;
}

std::vector<ReportLineKind> KindsOf(const mods::CheckReport& report)
{
    std::vector<ReportLineKind> kinds;
    for (const mods::CheckReportLine& line : report.lines)
        kinds.push_back(line.kind);
    return kinds;
}

TEST(BuildCheckReport, SummaryAndOrderFollowTheFindings)
{
    using K = ReportLineKind;
    struct Case {
        std::size_t errors, warnings, notes;
        std::string summary;
        std::vector<K> kinds;
    };
    // Only errors change the first line's kind: warnings alone still give AllClear with another
    // text, and notes alone leave even the text as it was. After it come errors, warnings and
    // notes, in that order.
    const Case cases[] = {
        {0, 0, 0, "Todo bien: el juego lo carga sin ningún aviso.", {K::AllClear}},
        {0, 2, 0, "Sin errores. Echa un vistazo a los avisos por si acaso.", {K::AllClear, K::Warning, K::Warning}},
        {0, 0, 2, "Todo bien: el juego lo carga sin ningún aviso.", {K::AllClear, K::Note, K::Note}},
        {3, 1, 1, "3 error(es): el juego se saltará lo que esté mal. Arréglalo y vuelve a revisar.",
         {K::ErrorSummary, K::Error, K::Error, K::Error, K::Warning, K::Note}},
    };
    for (const Case& c : cases) {
        mods::ModCheckFindings findings{Numbered("error", c.errors), Numbered("aviso", c.warnings),
                                        Numbered("nota", c.notes)};
        const mods::CheckReport report = mods::BuildCheckReport(findings);
        // Fatal, because the next line reads lines[0].
        ASSERT_FALSE(report.lines.empty());
        EXPECT_EQ(report.lines[0].text, c.summary);
        EXPECT_EQ(KindsOf(report), c.kinds) << c.summary;
        EXPECT_EQ(report.errorCount, c.errors);
        EXPECT_EQ(report.warningCount, c.warnings);
        EXPECT_EQ(report.noteCount, c.notes);
    }
}

TEST(BuildCheckReport, EachErrorGetsTheFirstHintThatApplies)
{
    // The second message holds two telling phrases, an unknown block and a value out of range, and
    // must get a single hint, the one about the block. The third matches nothing and gets none.
    // The fourth also has two phrases, and the hint about an id already in use wins.
    const mods::ModCheckFindings findings{{
        "mods\\recipes\\r.json: 'r': material desconocido 'x'",
        "mods\\world\\ores.json: bloque desconocido 'y' y 'z' fuera de rango",
        "mods\\items\\a.json: algo que nadie explica",
        "mods\\items\\b.json: 'b' ya estaba definido; está repetida",
    },
                                          {},
                                          {}};
    const mods::CheckReport report = mods::BuildCheckReport(findings);
    using K = ReportLineKind;
    // The third error, at position 5, has no hint, so the fourth follows at 6 and its hint lands
    // at 7.
    const std::vector<K> kinds = {K::ErrorSummary, K::Error, K::Hint, K::Error, K::Hint, K::Error, K::Error, K::Hint};
    ASSERT_EQ(KindsOf(report), kinds);
    EXPECT_EQ(report.lines[1].text, findings.errors[0]);
    EXPECT_TRUE(report.lines[2].text.starts_with("Ese ingrediente no existe.")) << report.lines[2].text;
    EXPECT_TRUE(report.lines[4].text.starts_with("Ese nombre de bloque no existe.")) << report.lines[4].text;
    EXPECT_TRUE(report.lines[7].text.starts_with("Ese id ya lo usa el juego")) << report.lines[7].text;
}

TEST(BuildCheckReport, ListsSixtyErrorsAndCountsTheRest)
{
    // 60 is the last count listed whole, 61 the first that is cut, and 75 shows that the remainder
    // is counted rather than fixed.
    for (const std::size_t errorCount : {std::size_t{60}, std::size_t{61}, std::size_t{75}}) {
        const mods::ModCheckFindings findings{Numbered("mods\\recipes\\r.json: material desconocido", errorCount),
                                              {"un aviso"}, {"una nota"}};
        const mods::CheckReport report = mods::BuildCheckReport(findings);
        // The count covers the errors that are not listed too: 75 stays 75 although 60 lines are
        // shown.
        EXPECT_EQ(report.errorCount, errorCount);
        std::size_t errorLines = 0;
        std::size_t hintLines = 0;
        for (const mods::CheckReportLine& line : report.lines) {
            errorLines += line.kind == ReportLineKind::Error ? 1 : 0;
            hintLines += line.kind == ReportLineKind::Hint ? 1 : 0;
        }
        EXPECT_EQ(errorLines, 60u);
        // The errors share one phrase, and the same hint is repeated under each of them instead of
        // being given once.
        EXPECT_EQ(hintLines, 60u);
        // The summary, 60 errors with their hints, then the count of the rest, the warning, the note.
        const std::size_t tail = 1 + 120;
        if (errorCount == 60) {
            ASSERT_EQ(report.lines.size(), tail + 2);
        } else {
            ASSERT_EQ(report.lines.size(), tail + 3);
            EXPECT_EQ(report.lines[tail].kind, ReportLineKind::Note);
            EXPECT_EQ(report.lines[tail].text, "... y " + std::to_string(errorCount - 60) +
                                                   " errores más. Arregla estos primero y vuelve a revisar.");
        }
        // Counted from the end, so these two checks hold with or without the line for the rest.
        EXPECT_EQ(report.lines[report.lines.size() - 2].text, "un aviso");
        EXPECT_EQ(report.lines.back().text, "una nota");
    }
}

TEST(BuildCheckReport, SpeaksEnglishWhenTheInterfaceDoes)
{
    // Has to exist before the first report is built, since both summaries below are expected in
    // English.
    const check_testing::EnglishInterface english;
    const mods::CheckReport clear = mods::BuildCheckReport({});
    EXPECT_EQ(clear.lines[0].text, "All good: the game loads it with no warnings.");

    mods::ModCheckFindings findings{Numbered("mods\\items\\a.json: 'a': material desconocido", 61),
                                    {},
                                    {}};
    // A translated loader message no longer holds the Spanish piece: no hint.
    findings.errors[1] = "mods\\recipes\\r.json: 'r': unknown material 'x'";
    const mods::CheckReport report = mods::BuildCheckReport(findings);
    EXPECT_EQ(report.lines[0].text, "61 error(s): the game will skip whatever is wrong. Fix it and check again.");
    EXPECT_TRUE(report.lines[2].text.starts_with("That ingredient doesn't exist.")) << report.lines[2].text;
    EXPECT_EQ(report.lines[4].kind, ReportLineKind::Error);
    EXPECT_EQ(report.lines.back().text, "... and 1 more errors. Fix these first and check again.");
}

// Every file under a folder, by relative path, with its bytes.
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    // A missing folder counts as empty. The iterator below would throw on it.
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        // Folders are recorded with a marker instead of bytes, so creating or removing an empty
        // folder also changes the snapshot.
        files[relative] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("<folder>");
    }
    return files;
}

TEST(RunModCheck, AnEmptyPackIsOneErrorAndTheLogSaysSo)
{
    // CheckFolders makes the pack's mods folder but puts nothing in it, and pack.files is empty as
    // well. The distinctive name given next is what the log search below looks for.
    check_testing::CheckFolders folders;
    folders.pack.name = "Vacío de prueba";

    const mods::CheckReport report = mods::RunModCheck(folders.paths, folders.pack);
    EXPECT_EQ(report.errorCount, 1u);
    ASSERT_EQ(report.lines.size(), 2u);
    EXPECT_EQ(report.lines[0].kind, ReportLineKind::ErrorSummary);
    EXPECT_EQ(report.lines[1].text, "La carpeta mods del mod está vacía: no hay nada que poner en el juego.");
    EXPECT_GE(report.seconds, 0.0);

    // The summary, then one line per report line after the first.
    const std::vector<std::string> log = GetRecentLogLines();
    // Searches from the newest line back, so an older run with the same name would not be picked
    // up.
    const auto summary = std::find_if(log.rbegin(), log.rend(), [](const std::string& line) {
        return line.find("Mods: revisado «Vacío de prueba» en ") != std::string::npos;
    });
    ASSERT_NE(summary, log.rend());
    EXPECT_TRUE(summary->ends_with(" s: 1 error(es), 0 aviso(s), 0 nota(s)")) << *summary;
    // In reverse order the line logged after the summary is the one before it in iteration. If the
    // summary is at rbegin there is no such line, and std::prev below would step out of range.
    ASSERT_NE(summary, log.rbegin()) << "the error line is missing from the log";
    EXPECT_TRUE(std::prev(summary)->ends_with("Mods:   " + report.lines[1].text)) << *std::prev(summary);
}

TEST(RunModCheck, WritesNothingInTheGameThePackOrTheRecords)
{
    // An active pack: one file it added, one game file it replaced (backed up), and faults.
    check_testing::CheckFolders folders;
    // The game folder is set up as it would be after installing the pack: espada.json is the file
    // the pack added, and recipes/base.json has a backup of what it replaced. The record written
    // below lists both, and the pack is marked active to agree with it.
    folders.GameFile("items/base.json", R"([{"id":"tabla","name":"Tabla"}])");
    folders.GameFile("items/espada.json", R"([{"id":"espada","name":"Espada instalada"}])");
    folders.GameFile("recipes/base.json", R"([{"id":"tabla","result":"tabla","ingredients":[]}])");
    // The faults are references to things defined nowhere here: a model, a recipe result, and a
    // dungeon's faction and boss.
    folders.PackFile("items/espada.json", R"([{"id":"espada","name":"Espada","model":"no_hay"}])");
    folders.PackFile("recipes/base.json", R"([{"id":"tabla","result":"nada","ingredients":[]}])");
    folders.PackFile("dungeons/d.json", R"({"id":"d","faction":"nadie","boss":"nadie"})");
    WriteBytes(mods::BackupFolder(folders.paths, folders.pack.id) + "/recipes/base.json", "[]");
    folders.pack.state = mods::ModStateKind::Active;
    mods::InstallRecord record;
    record.id = folders.pack.id;
    record.name = folders.pack.name;
    record.folder = folders.pack.folder;
    record.added = {"items/espada.json"};
    record.replaced = {"recipes/base.json"};
    ASSERT_TRUE(mods::WriteInstallRecord(folders.paths, record));

    // Taken after the last setup write, the install record included; otherwise the test's own
    // files would show up as changes.
    const auto gameBefore = FolderSnapshot(folders.paths.gameDataFolder);
    const auto packBefore = FolderSnapshot(folders.paths.userModsFolder);
    const auto recordsBefore = FolderSnapshot(folders.paths.installedFolder);
    const mods::CheckReport report = mods::RunModCheck(folders.paths, folders.pack);
    // Guards the comparisons below: a check that stopped early and found nothing would leave the
    // folders untouched too.
    EXPECT_GT(report.errorCount, 0u) << "the pack's faults should be found";
    EXPECT_EQ(FolderSnapshot(folders.paths.gameDataFolder), gameBefore);
    EXPECT_EQ(FolderSnapshot(folders.paths.userModsFolder), packBefore);
    EXPECT_EQ(FolderSnapshot(folders.paths.installedFolder), recordsBefore);
}

// The shipped data checked as a pack against an empty game: everything it brings must load
// cleanly, so the report has nothing to say.
TEST(RunModCheck, TheShippedDataAsAPackHasNoFindings)
{
    // Supplies just the empty game folders. The pack checked is read from the source folder, not
    // the one this fixture holds.
    const check_testing::CheckFolders emptyGame;
    const mods::ModPaths& paths = emptyGame.paths;
    mods::ModInfo pack;
    ASSERT_TRUE(mods::ReadModInfo(testing_support::SourceFolder().string(), pack));
    // An empty list would make the check report an empty pack and tell nothing about the data.
    ASSERT_FALSE(pack.files.empty());

    // The check is only worth something when the shipped data does reach the loads.
    const mods::PackLoads loads = mods::LoadWithAndWithoutPack(paths, pack, nullptr);
    // With no items on the game's side, those counted in the next line can only have come from the
    // pack.
    EXPECT_EQ(loads.withoutPack->data.items.Count(), 0u);
    EXPECT_GT(loads.withPack->data.items.Count(), 100u);
    EXPECT_FALSE(loads.withPack->creatures.empty());
    EXPECT_FALSE(loads.withPack->hordes.empty());
    EXPECT_FALSE(loads.withPack->dungeons.empty());

    const mods::CheckReport report = mods::RunModCheck(paths, pack);
    // Joins the report's lines so that a failed count prints the messages behind it, not just a
    // number.
    std::string shown;
    for (const mods::CheckReportLine& line : report.lines)
        shown += line.text + "\n";
    EXPECT_EQ(report.errorCount, 0u) << shown;
    EXPECT_EQ(report.warningCount, 0u) << shown;
    EXPECT_EQ(report.noteCount, 0u) << shown;
}

}  // namespace
