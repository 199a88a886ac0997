#include "mods/check/check_findings.h"

#include "core/file_read.h"
#include "core/translation.h"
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
    return "mods\\" + ShownPath(relativePath);
}

std::string NormalizedPath(std::string_view relativePath)
{
    std::string key(relativePath);
    for (char& c : key) {
        if (c == '\\') {
            c = '/';
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

}  // namespace mods
