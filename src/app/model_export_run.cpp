/*
 * Builds one list of result lines and draws both the text shown to the user and the exit code from
 * it.
 */
#include "app/model_export_run.h"

#include "app/missing_data_folder.h"
#include "core/file_read.h"
#include "models/model_export.h"
#include "platform/console.h"
#include "platform/message_box.h"

int ModelExportExitCode(bool dataFolderFound, const std::vector<std::string>& lines)
{
    if (!dataFolderFound)
        return 1;
    for (const std::string& line : lines) {
        // Failure is recognised by the prefix alone: an error line that starts differently would
        // still give 0.
        if (line.starts_with(kWriteErrorLinePrefix))
            return 1;
    }
    return 0;
}

int RunModelExport(const std::string& dataFolder, const ModelExporter& exporter)
{
    std::vector<std::string> lines;
    if (dataFolder.empty())
        lines.emplace_back(kNoDataFolderProblem);
    else
        exporter(JoinPath(dataFolder, "models"), lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    if (platform::HasStandardOutput())
        platform::WriteStandardOutput(text);
    else
        platform::ShowMessageBox("Velk Orvane: exportar modelos", text, platform::MessageIcon::kInformation);
    // The missing-folder line needs no prefix, since the empty folder already gives 1. An exporter
    // that adds no lines gives 0.
    return ModelExportExitCode(!dataFolder.empty(), lines);
}
