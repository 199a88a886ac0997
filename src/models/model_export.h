// Writing every built-in model as a .vox file into a models folder, where the model library
// finds it before the built-in model of the same name. Files that exist are never touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The beginnings of the result lines, one line per model.
inline constexpr std::string_view kExportedLinePrefix = "exportado: ";
inline constexpr std::string_view kKeptLinePrefix = "ya existe, no se toca: ";
inline constexpr std::string_view kWriteErrorLinePrefix = "ERROR al escribir: ";

// Writes each built-in model, in table order, into `modelsFolder` (made when missing, with
// the sub-folders the names need) and appends one result line per model to `lines`. A file
// is written whole or not at all: through a temporary sibling that is moved into place only
// when nothing exists at its name by then.
void ExportBuiltinModels(const std::string& modelsFolder, std::vector<std::string>& lines);
