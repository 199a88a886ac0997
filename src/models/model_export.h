#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writing every built-in model as a .vox file. The built-in models come with
// later work; until then there is nothing to write.

// The beginnings of the result lines, one line per model.
inline constexpr std::string_view kExportedLinePrefix = "exportado: ";
inline constexpr std::string_view kKeptLinePrefix = "ya existe, no se toca: ";
inline constexpr std::string_view kWriteErrorLinePrefix = "ERROR al escribir: ";

// Writes each built-in model into `modelsFolder` (a file that exists is kept)
// and appends one result line per model to `lines`.
void ExportBuiltinModels(const std::string& modelsFolder, std::vector<std::string>& lines);
