/*
 * Wraps translation and file access so that the steps of the check pick their language, read files
 * and show paths the same way.
 */
#include "mods/check/check_findings.h"

#include "core/file_read.h"
#include "core/translation.h"
#include "mods/mod_files.h"
#include "mods/mod_paths.h"

namespace mods {

namespace {

constexpr std::uint8_t kEnglishLanguage = 1;

}  // namespace

bool InterfaceIsEnglish()
{
    return GetLanguage() == kEnglishLanguage;
}

std::string PickText(std::string_view spanish, std::string_view english)
{
    return std::string(InterfaceIsEnglish() ? english : spanish);
}

bool ReadPackText(const std::string& path, std::string& out)
{
    return ReadTextFile(path, out, kPackTextCapBytes);
}

std::string DisplayPath(std::string_view relativePath)
{
    return "mods/" + ShownPath(relativePath);
}

std::string ExistingFileIn(const std::string& folder, std::string_view relativePath)
{
    const std::string path = JoinPath(folder, ResolvePathCase(folder, std::string(relativePath)));
    // An empty string means no such file, so callers must test for it before reading.
    return FileExists(path) ? path : std::string();
}

bool IsJsonFilePath(std::string_view keyPath)
{
    constexpr std::string_view kExtension = ".json";
    // The name needs something before the extension: ".json" alone is refused, and so is "a.JSON",
    // as case counts.
    return keyPath.size() > kExtension.size() && keyPath.ends_with(kExtension);
}

}  // namespace mods
