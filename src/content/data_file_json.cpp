/*
 * Reads a JSON object file in three steps, namely existence, text and parse, and turns a failure
 * into one problem line, except for a missing file, which stays silent.
 */
#include "content/data_file_json.h"

#include "core/file_read.h"

DataFileRead ReadJsonObjectFile(const std::string& path, std::string_view fileName, std::string_view fallback,
                                data::JsonValue& root, std::vector<std::string>& problems)
{
    if (!FileExists(path)) {
        return DataFileRead::kMissing;
    }
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(std::string(fileName) + ": no se pudo leer");
        return DataFileRead::kFailed;
    }
    data::JsonError error;
    const bool parsed = data::ParseJson(text, root, error);
    // The parser has already written `root`, so after kFailed it may hold an array, say; use it
    // only after kRead.
    if (!parsed || root.kind != data::kJsonObject) {
        const std::int32_t line = parsed ? 0 : error.line;
        const std::int32_t column = parsed ? 0 : error.column;
        problems.push_back(std::string(fileName) + ":" + std::to_string(line) + ":" + std::to_string(column) +
                           ": JSON inválido; " + std::string(fallback));
        return DataFileRead::kFailed;
    }
    return DataFileRead::kRead;
}
