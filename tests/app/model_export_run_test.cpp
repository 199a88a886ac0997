/*
 * Checks how a model export reports its outcome, both as an exit code computed from its lines and
 * as text on standard output. The exit code is tested directly with a table, while the whole run
 * happens in a child process whose output is redirected to a file. The exporter is passed in as a
 * function that fills a list of lines, so no real model is written.
 */
#include "app/model_export_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

TEST(ModelExport, ExitCodeIsOneOnlyForAWriteErrorOrNoDataFolder)
{
    struct Case {
        bool found;
        std::vector<std::string> lines;
        int code;
    };
    // An error counts only when the line starts with the error text: the fourth row has it after
    // "exportado: " and still gives 0. In the third row the error is not the last line, so every
    // line has to be looked at.
    const Case cases[] = {
        {true, {}, 0},
        {true, {"exportado: a.vox", "ya existe, no se toca: b.vox"}, 0},
        {true, {"exportado: a.vox", "ERROR al escribir: c.vox", "exportado: d.vox"}, 1},
        {true, {"exportado: ERROR al escribir: raro.vox"}, 0},
        {false, {"No se encontró la carpeta 'mods' junto al ejecutable ni en la carpeta padre"}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelExportExitCode(c.found, c.lines), c.code) << (c.lines.empty() ? "" : c.lines.back());
}

// The export prints on standard output; the child's goes to a file the test reads.
std::string ExportInChild(const std::string& dataFolder, const ModelExporter& exporter, int& code)
{
    testing_support::TempFolder folder;
    const std::string outputPath = folder.File("salida.txt");
    std::string seenFolder;
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([&] {
        // Redirecting inside the child leaves the test runner's own output alone. The code 99
        // differs from the export's 0 and 1, so a failed redirection cannot pass for a result.
        if (std::freopen(outputPath.c_str(), "w", stdout) == nullptr)
            return 99;
        return RunModelExport(dataFolder, exporter);
    });
    // A child that did not exit normally gives -1, which matches no expected code.
    code = outcome.exited ? outcome.exitCode : -1;
    return testing_support::ReadBytes(outputPath);
}

TEST(ModelExport, PrintsEveryLineAndReportsAWriteErrorInTheExitCode)
{
    int code = -1;
    const std::string output = ExportInChild(
        "/datos/mods",
        [](const std::string& folder, std::vector<std::string>& lines) {
            // The folder received already ends in /models, added by RunModelExport to the data
            // folder, as the expected output shows.
            lines.push_back("exportado: " + folder + "/a.vox");
            lines.push_back("ERROR al escribir: " + folder + "/b.vox");
        },
        code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, "exportado: /datos/mods/models/a.vox\nERROR al escribir: /datos/mods/models/b.vox\n");
}

TEST(ModelExport, WithoutADataFolderNothingIsExported)
{
    int code = -1;
    bool called = false;
    const std::string output =
        ExportInChild("", [&](const std::string&, std::vector<std::string>&) { called = true; }, code);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(called);
    EXPECT_EQ(output, "No se encontró la carpeta 'mods' junto al ejecutable ni en la carpeta padre\n");
}

}  // namespace
