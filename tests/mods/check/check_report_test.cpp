#include "mods/check/check_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/translation.h"
#include "content_load/content_set.h"
#include "mods/check/load_check.h"
#include "mods/install_record.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "support/temp_folder.h"

namespace {

using mods::ReportLineKind;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Sets the interface language for one test and puts the old one back.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(std::uint8_t language) : saved_(GetLanguageTable().language)
    {
        GetLanguageTable().language = language;
    }
    ~InterfaceLanguage() { GetLanguageTable().language = saved_; }

private:
    std::uint8_t saved_;
};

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
    const std::vector<K> kinds = {K::ErrorSummary, K::Error, K::Hint, K::Error, K::Hint, K::Error, K::Error, K::Hint};
    ASSERT_EQ(KindsOf(report), kinds);
    EXPECT_EQ(report.lines[1].text, findings.errors[0]);
    EXPECT_TRUE(report.lines[2].text.starts_with("Ese ingrediente no existe.")) << report.lines[2].text;
    EXPECT_TRUE(report.lines[4].text.starts_with("Ese nombre de bloque no existe.")) << report.lines[4].text;
    EXPECT_TRUE(report.lines[7].text.starts_with("Ese id ya lo usa el juego")) << report.lines[7].text;
}

TEST(BuildCheckReport, ListsSixtyErrorsAndCountsTheRest)
{
    for (const std::size_t errorCount : {std::size_t{60}, std::size_t{61}, std::size_t{75}}) {
        const mods::ModCheckFindings findings{Numbered("mods\\recipes\\r.json: material desconocido", errorCount),
                                              {"un aviso"}, {"una nota"}};
        const mods::CheckReport report = mods::BuildCheckReport(findings);
        EXPECT_EQ(report.errorCount, errorCount);
        std::size_t errorLines = 0;
        std::size_t hintLines = 0;
        for (const mods::CheckReportLine& line : report.lines) {
            errorLines += line.kind == ReportLineKind::Error ? 1 : 0;
            hintLines += line.kind == ReportLineKind::Hint ? 1 : 0;
        }
        EXPECT_EQ(errorLines, 60u);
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
        EXPECT_EQ(report.lines[report.lines.size() - 2].text, "un aviso");
        EXPECT_EQ(report.lines.back().text, "una nota");
    }
}

TEST(BuildCheckReport, SpeaksEnglishWhenTheInterfaceDoes)
{
    const InterfaceLanguage english(1);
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
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        files[relative] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("<folder>");
    }
    return files;
}

std::size_t CountLogLinesStartingWith(const std::vector<std::string>& lines, std::string_view start)
{
    std::size_t count = 0;
    for (const std::string& line : lines)
        count += line.find(start) != std::string::npos ? 1 : 0;
    return count;
}

TEST(RunModCheck, AnEmptyPackIsOneErrorAndTheLogSaysSo)
{
    TempFolder root;
    const mods::ModPaths paths = mods::ModsFolders(root.File("mods"));
    mods::ModInfo pack;
    pack.id = "vacio_de_prueba";
    pack.name = "Vacío de prueba";
    pack.folder = root.File("mis_mods/vacio");
    std::filesystem::create_directories(root.Path() / "mis_mods/vacio/mods");

    const mods::CheckReport report = mods::RunModCheck(paths, pack);
    EXPECT_EQ(report.errorCount, 1u);
    ASSERT_EQ(report.lines.size(), 2u);
    EXPECT_EQ(report.lines[0].kind, ReportLineKind::ErrorSummary);
    EXPECT_EQ(report.lines[1].text, "La carpeta mods del mod está vacía: no hay nada que poner en el juego.");
    EXPECT_GE(report.seconds, 0.0);

    const std::vector<std::string> log = GetRecentLogLines();
    EXPECT_EQ(CountLogLinesStartingWith(log, "Mods: revisado «Vacío de prueba» en "), 1u);
    EXPECT_EQ(CountLogLinesStartingWith(log, "s: 1 error(es), 0 aviso(s), 0 nota(s)"), 1u);
    EXPECT_EQ(CountLogLinesStartingWith(log, "Mods:   La carpeta mods del mod está vacía"), 1u);
}

TEST(RunModCheck, WritesNothingInTheGameThePackOrTheRecords)
{
    TempFolder root;
    const mods::ModPaths paths = mods::ModsFolders(root.File("mods"));
    WriteBytes(root.Path() / "mods/items/base.json", R"([{"id":"tabla","name":"Tabla"}])");
    WriteBytes(root.Path() / "mods/items/espada.json", R"([{"id":"espada","name":"Espada instalada"}])");
    WriteBytes(root.Path() / "mods/recipes/base.json", R"([{"id":"tabla","result":"tabla","ingredients":[]}])");
    WriteBytes(root.Path() / "mis_mods/activo/mods/items/espada.json", R"([{"id":"espada","name":"Espada","model":"no_hay"}])");
    WriteBytes(root.Path() / "mis_mods/activo/mods/recipes/base.json", R"([{"id":"tabla","result":"nada","ingredients":[]}])");
    WriteBytes(root.Path() / "mis_mods/activo/mods/dungeons/d.json", R"({"id":"d","faction":"nadie","boss":"nadie"})");
    WriteBytes(root.Path() / "mods_instalados/activo/respaldo/recipes/base.json", "[]");

    mods::ModInfo pack;
    pack.id = "activo";
    pack.name = "Activo";
    pack.folder = root.File("mis_mods/activo");
    pack.files = {"dungeons/d.json", "items/espada.json", "recipes/base.json"};
    pack.state = mods::ModStateKind::Active;
    mods::InstallRecord record;
    record.id = pack.id;
    record.name = pack.name;
    record.folder = pack.folder;
    record.added = {"items/espada.json"};
    record.replaced = {"recipes/base.json"};
    ASSERT_TRUE(mods::WriteInstallRecord(paths, record));

    const auto gameBefore = FolderSnapshot(root.Path() / "mods");
    const auto packBefore = FolderSnapshot(root.Path() / "mis_mods");
    const auto recordsBefore = FolderSnapshot(root.Path() / "mods_instalados");
    const mods::CheckReport report = mods::RunModCheck(paths, pack);
    EXPECT_GT(report.errorCount, 0u) << "the pack's faults should be found";
    EXPECT_EQ(FolderSnapshot(root.Path() / "mods"), gameBefore);
    EXPECT_EQ(FolderSnapshot(root.Path() / "mis_mods"), packBefore);
    EXPECT_EQ(FolderSnapshot(root.Path() / "mods_instalados"), recordsBefore);
}

// The shipped data checked as a pack against an empty game: everything it brings must load
// cleanly, so the report has nothing to say.
TEST(RunModCheck, TheShippedDataAsAPackHasNoFindings)
{
    TempFolder root;
    std::filesystem::create_directories(root.Path() / "mods");
    const mods::ModPaths paths = mods::ModsFolders(root.File("mods"));
    mods::ModInfo pack;
    ASSERT_TRUE(mods::ReadModInfo(testing_support::SourceFolder().string(), pack));
    ASSERT_FALSE(pack.files.empty());

    // The check is only worth something when the shipped data does reach the loads.
    const mods::PackLoads loads = mods::LoadWithAndWithoutPack(paths, pack, nullptr);
    EXPECT_EQ(loads.withoutPack->data.items.Count(), 0u);
    EXPECT_GT(loads.withPack->data.items.Count(), 100u);
    EXPECT_FALSE(loads.withPack->creatures.empty());
    EXPECT_FALSE(loads.withPack->hordes.empty());
    EXPECT_FALSE(loads.withPack->dungeons.empty());

    const mods::CheckReport report = mods::RunModCheck(paths, pack);
    std::string shown;
    for (const mods::CheckReportLine& line : report.lines)
        shown += line.text + "\n";
    EXPECT_EQ(report.errorCount, 0u) << shown;
    EXPECT_EQ(report.warningCount, 0u) << shown;
    EXPECT_EQ(report.noteCount, 0u) << shown;
}

}  // namespace
