// The "--export-models" run: every built-in model written as a .vox file into
// the data folder's "models" folder, one result line per model, and nothing
// else of start-up (no log is opened).
#pragma once

#include <functional>
#include <string>
#include <vector>

using ModelExporter = std::function<void(const std::string& modelsFolder, std::vector<std::string>& lines)>;

// 0 when the export ran and every model was written or kept; 1 when there was
// no data folder or any model could not be written.
int ModelExportExitCode(bool dataFolderFound, const std::vector<std::string>& lines);

// Runs the export for the data folder (empty: none found) and prints the lines
// on standard output, or shows them in a box when there is none. Returns the
// exit code above.
int RunModelExport(const std::string& dataFolder, const ModelExporter& exporter);
