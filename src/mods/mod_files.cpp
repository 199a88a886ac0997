#include "mods/mod_files.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/hash.h"
#include "mods/mod_paths.h"

namespace mods {

namespace {

constexpr std::string_view kEveryFile = "*";
// Archivers made on macOS put their resource forks here; the name is matched exactly.
constexpr std::string_view kMacArchiveFolder = "__MACOSX";

// Lower-cased names of the files file managers and office programs leave behind.
constexpr std::string_view kLitterNames[] = {"thumbs.db", "desktop.ini"};
constexpr std::string_view kLitterPrefixes[] = {".", "~$"};
constexpr std::string_view kLitterSuffix = ".tmp";

bool IsLitterFile(const std::string& name)
{
    const std::string lowered = LowerPath(name);
    if (lowered.empty() || lowered.ends_with(kLitterSuffix))
        return true;
    for (std::string_view litter : kLitterNames) {
        if (lowered == litter)
            return true;
    }
    for (std::string_view prefix : kLitterPrefixes) {
        if (lowered.starts_with(prefix))
            return true;
    }
    return false;
}

// Asks the real disk, never the redirected view: a link there is not followed.
bool IsSymbolicLink(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(std::filesystem::path(path), error));
}

// A file spelled exactly so in this thread's view of the data folder. The file layer's own test
// would also take a name differing in case, which is what the caller is resolving.
bool IsFileSpelledSo(const std::string& path)
{
    std::string actual;
    if (!RedirectPath(path, actual))
        return false;
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(actual), error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string JoinRelative(const std::string& relative, const std::string& name)
{
    return relative.empty() ? name : relative + "/" + name;
}

// The entry of `folder` whose name matches `component` without regard to case, or empty.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& component, bool filesToo)
{
    std::vector<std::string> entries = ListFolders(folder);
    if (filesToo) {
        std::vector<std::string> files = ListFiles(folder, kEveryFile);
        entries.insert(entries.end(), files.begin(), files.end());
    }
    const std::string wanted = LowerPath(component);
    for (const std::string& entry : entries) {
        std::string name = FileNameOf(entry);
        if (LowerPath(name) == wanted)
            return name;
    }
    return {};
}

}  // namespace

void WalkModFiles(const std::string& base, const std::string& relative, std::vector<std::string>& out)
{
    const std::string folder = relative.empty() ? base : JoinPath(base, relative);
    for (const std::string& path : ListFiles(folder, kEveryFile)) {
        const std::string name = FileNameOf(path);
        if (IsLitterFile(name) || IsSymbolicLink(path))
            continue;
        out.push_back(JoinRelative(relative, name));
    }
    for (const std::string& path : ListFolders(folder)) {
        const std::string name = FileNameOf(path);
        if (name == kMacArchiveFolder || IsSymbolicLink(path))
            continue;
        WalkModFiles(base, JoinRelative(relative, name), out);
    }
}

std::string ResolvePathCase(const std::string& base, const std::string& relative)
{
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start < relative.size()) {
        std::size_t end = start;
        while (end < relative.size() && !IsPathSeparator(relative[end]))
            ++end;
        components.push_back(relative.substr(start, end - start));
        start = end + 1;
    }

    std::string result;
    std::string current = base;
    // Once a component is not found nothing below it can exist: the rest is kept as written.
    bool matching = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        std::string component = components[i];
        const bool last = i + 1 == components.size();
        if (matching && !component.empty()) {
            const std::string full = JoinPath(current, component);
            const bool found = IsFolderOfView(full) || (last && IsFileSpelledSo(full));
            if (!found) {
                std::string onDisk = FindEntryIgnoringCase(current, component, last);
                matching = !onDisk.empty();
                if (matching)
                    component = std::move(onDisk);
            }
        }
        if (!result.empty())
            result.push_back('/');
        result += component;
        current += "/" + component;
    }
    return result;
}

std::string ContentHash(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return {};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Fnv1a64(bytes)));
    return text;
}

bool SameFileBytes(const std::string& a, const std::string& b)
{
    std::string first;
    std::string second;
    return ReadWholeFile(a, first) && ReadWholeFile(b, second) && first == second;
}

bool IsFolderOfView(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path), error) || IsRedirectedDirectory(path);
}

}  // namespace mods
