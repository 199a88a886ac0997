/*
 * Keeps a per-thread table that maps relative paths in the data folder to replacement files or to
 * nothing, and answers the file layer's queries from it. A scope makes an empty table current,
 * RedirectFile and HideFile fill it through one shared insert, and the queries turn an incoming
 * path into a key before they look it up. Keys are compared in lower case with '/', while listings
 * show names in the case they were given. With no table on the calling thread, or for a path
 * outside the data folder, the caller's path and lists stay as they are.
 */
#include "core/data_redirection.h"

#include <algorithm>
#include <cassert>

#include "core/file_read.h"

namespace mods {
namespace {

// Each thread sees its own view, so a pack check on one thread never changes what another
// thread reads; no lock is needed. Owned by the scope that made it current.
thread_local GameDataRedirect* tCurrentRedirect = nullptr;

constexpr char kKeySeparator = '/';

bool IsKeySeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string_view LastComponent(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view KeyParent(std::string_view key)
{
    const std::size_t slash = key.find_last_of(kKeySeparator);
    return slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
}

// The folder's relative key followed by the separator, or "" for the data folder itself.
std::string ChildPrefix(const std::string& folderKey)
{
    // The closing separator keeps siblings apart: "units/" does not match "units2/a.json". The
    // empty prefix matches every key.
    return folderKey.empty() ? std::string() : folderKey + kKeySeparator;
}

void SetEntry(const std::string& relativePath, const std::string& sourcePath)
{
    assert(tCurrentRedirect != nullptr && "building a view needs an active RedirectScope");
    if (tCurrentRedirect == nullptr)
        return;
    RedirectEntry entry;
    // The map key loses its case but the entry keeps it: "Units\A.json" is stored under
    // "units/a.json" with relativePath "Units/A.json". Both forms swap byte for byte, so offsets
    // in one are valid in the other.
    entry.relativePath = relativePath;
    for (char& c : entry.relativePath)
        if (IsKeySeparator(c))
            c = kKeySeparator;
    entry.sourcePath = sourcePath;
    tCurrentRedirect->entries.insert_or_assign(RedirectKey(relativePath), std::move(entry));
}

// The folder's relative key under the current view, or none when the view does not apply.
std::optional<std::string> FolderKey(const std::string& folder)
{
    if (tCurrentRedirect == nullptr)
        return std::nullopt;
    return tCurrentRedirect->RelativeKey(folder);
}

}  // namespace

std::string RedirectKey(std::string_view path)
{
    std::string key(path);
    for (char& c : key) {
        if (IsKeySeparator(c))
            c = kKeySeparator;
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

std::optional<std::string> GameDataRedirect::RelativeKey(std::string_view path) const
{
    if (dataFolderKey.empty())
        return std::nullopt;
    const std::string key = RedirectKey(path);
    if (key == dataFolderKey)
        return std::string();
    // Demands a separator right after the folder: with "/game/mods", the path "/game/mods/a.json"
    // gives "a.json" but "/game/mods2/a.json" gives none. The test is on text alone, so "." and
    // ".." parts are not resolved.
    if (key.size() > dataFolderKey.size() && key.starts_with(dataFolderKey) &&
        key[dataFolderKey.size()] == kKeySeparator)
        return key.substr(dataFolderKey.size() + 1);
    return std::nullopt;
}

RedirectScope::RedirectScope(const std::string& dataFolder) : saved_(tCurrentRedirect)
{
    std::string_view folder = dataFolder;
    // RelativeKey expects the folder key without a closing separator, so "/game/mods//" becomes
    // "/game/mods". A path made only of separators ends up empty and matches nothing.
    while (!folder.empty() && IsKeySeparator(folder.back()))
        folder.remove_suffix(1);
    auto* redirect = new GameDataRedirect;
    redirect->dataFolderKey = RedirectKey(folder);
    tCurrentRedirect = redirect;
}

RedirectScope::~RedirectScope()
{
    // Deletes whatever view is current, not a remembered one, so scopes must end in the reverse of
    // the order they began.
    delete tCurrentRedirect;
    tCurrentRedirect = saved_;
}

void RedirectFile(const std::string& relativePath, const std::string& sourcePath)
{
    SetEntry(relativePath, sourcePath);
}

void HideFile(const std::string& relativePath)
{
    SetEntry(relativePath, std::string());
}

bool RedirectPath(const std::string& path, std::string& actualPath)
{
    // Set first, so both early returns below mean "open the path as given".
    actualPath = path;
    const std::optional<std::string> key = FolderKey(path);
    if (!key)
        return true;
    const auto found = tCurrentRedirect->entries.find(*key);
    if (found == tCurrentRedirect->entries.end())
        return true;
    actualPath = found->second.sourcePath;
    return !actualPath.empty();
}

void MergeRedirectedFiles(const std::string& folder, std::string_view pattern, std::vector<std::string>& files)
{
    const std::optional<std::string> folderKey = FolderKey(folder);
    if (!folderKey)
        return;
    const auto& entries = tCurrentRedirect->entries;
    std::vector<std::string> merged;
    std::vector<std::string> takenNames;
    const auto isTaken = [&takenNames](const std::string& name) {
        return std::find(takenNames.begin(), takenNames.end(), name) != takenNames.end();
    };
    for (std::string& path : files) {
        if (const std::optional<std::string> key = tCurrentRedirect->RelativeKey(path)) {
            const auto found = entries.find(*key);
            // Only hidden files drop out. A file on disk that is redirected stays listed under its
            // own path, and RedirectPath swaps the source when it is opened.
            if (found != entries.end() && found->second.sourcePath.empty())
                continue;
        }
        takenNames.push_back(RedirectKey(LastComponent(path)));
        merged.push_back(std::move(path));
    }
    for (const auto& [key, entry] : entries) {
        // Only direct children count: for the folder "units", the key "units/a.json" is taken and
        // "units/tanks/b.json" is not.
        if (entry.sourcePath.empty() || KeyParent(key) != *folderKey)
            continue;
        const std::string_view name = LastComponent(entry.relativePath);
        std::string nameKey = RedirectKey(name);
        if (!WildcardMatch(pattern, name) || isTaken(nameKey))
            continue;
        takenNames.push_back(std::move(nameKey));
        // Built on the folder as the caller wrote it, not on the source path, so a later read of
        // this path finds the entry again.
        merged.push_back(folder + kKeySeparator + std::string(name));
    }
    SortByUtf16CodeUnits(merged);
    files = std::move(merged);
}

void MergeRedirectedFolders(const std::string& folder, std::vector<std::string>& folders)
{
    const std::optional<std::string> folderKey = FolderKey(folder);
    if (!folderKey)
        return;
    std::vector<std::string> takenNames;
    // Folders already listed are all kept, even one whose files are all hidden by the view.
    for (const std::string& path : folders)
        takenNames.push_back(RedirectKey(LastComponent(path)));
    const std::string prefix = ChildPrefix(*folderKey);
    bool changed = false;
    for (const auto& [key, entry] : tCurrentRedirect->entries) {
        if (entry.sourcePath.empty() || !key.starts_with(prefix))
            continue;
        // The prefix was measured on the key but is cut from the cased path, which has the same
        // length. With the prefix "units/", "Units/Tanks/A.json" leaves "Tanks/A.json" and so
        // yields the folder "Tanks".
        const std::string_view rest = std::string_view(entry.relativePath).substr(prefix.size());
        const std::size_t slash = rest.find(kKeySeparator);
        // No further separator means a file directly in this folder, not a sub-folder.
        if (slash == std::string_view::npos)
            continue;
        const std::string_view name = rest.substr(0, slash);
        std::string nameKey = RedirectKey(name);
        if (std::find(takenNames.begin(), takenNames.end(), nameKey) != takenNames.end())
            continue;
        takenNames.push_back(std::move(nameKey));
        folders.push_back(folder + kKeySeparator + std::string(name));
        changed = true;
    }
    if (changed)
        SortByUtf16CodeUnits(folders);
}

bool IsRedirectedDirectory(const std::string& path)
{
    const std::optional<std::string> key = FolderKey(path);
    if (!key)
        return false;
    const std::string prefix = ChildPrefix(*key);
    // A file's own path does not count as a folder: "units/a.json" looks for keys that begin with
    // "units/a.json/".
    for (const auto& [entryKey, entry] : tCurrentRedirect->entries)
        if (!entry.sourcePath.empty() && entryKey.starts_with(prefix))
            return true;
    return false;
}

bool WildcardMatch(std::string_view pattern, std::string_view name)
{
    return MatchesWildcard(name, pattern);
}

}  // namespace mods
