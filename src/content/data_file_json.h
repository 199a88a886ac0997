// Reading one JSON object file of the data folder, as the world files do it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

enum class DataFileRead {
    kMissing,  // no file: nothing to read and no problem
    kFailed,   // unreadable, not JSON or not an object: one problem line was added
    kRead,     // `root` holds the file's object
};

// Reads the file at `path` whole under the 1 MB cap and parses it. Problem lines
// begin with `fileName`: ": no se pudo leer" for an unreadable file, else
// ":<line>:<column>: JSON inválido; " and `fallback` (line and column 0 when the text
// parsed but its top level is not an object).
DataFileRead ReadJsonObjectFile(const std::string& path, std::string_view fileName, std::string_view fallback,
                                data::JsonValue& root, std::vector<std::string>& problems);
