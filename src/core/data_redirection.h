// The per-thread view of the game's data folder that the pack check reads through: some files
// read from elsewhere, some hidden, and folders that exist only because redirected files lie
// in them. The file layer consults it on every path; without a scope on the calling thread
// every query answers "unchanged", so nothing else the program does is affected.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mods {

// One relative path the view changes.
struct RedirectEntry {
    std::string relativePath;  // as given, '\' turned into '/', case kept: listings take names from here
    std::string sourcePath;    // the file read in its place; empty: hidden, absent from the view
};

// The view of one scope. Keys are relative paths in key form.
struct GameDataRedirect {
    std::string dataFolderKey;  // trailing separators dropped, key form; empty matches nothing
    std::map<std::string, RedirectEntry> entries;

    // The path's key relative to the data folder ("" for the folder itself); none outside it.
    std::optional<std::string> RelativeKey(std::string_view path) const;
};

// Key form: '\' and '/' both become '/', A-Z become a-z, every other byte stays.
std::string RedirectKey(std::string_view path);

// Makes a new, empty view of the data folder current on this thread until it ends; an inner
// scope's view replaces the outer one whole. Ends on the thread that began it.
class RedirectScope {
public:
    explicit RedirectScope(const std::string& dataFolder);
    ~RedirectScope();
    RedirectScope(const RedirectScope&) = delete;
    RedirectScope& operator=(const RedirectScope&) = delete;

private:
    GameDataRedirect* saved_ = nullptr;
};

// Building the view (an active scope on the thread is required). A later setting of a path
// replaces an earlier one, whatever its case or separators.
void RedirectFile(const std::string& relativePath, const std::string& sourcePath);
void HideFile(const std::string& relativePath);

// The queries the file layer makes. RedirectPath: false when the view hides the file; else
// the path to open (maybe outside the data folder).
bool RedirectPath(const std::string& path, std::string& actualPath);
// A sorted listing of the folder's files (or sub-folders) turned into the view's listing.
void MergeRedirectedFiles(const std::string& folder, std::string_view pattern, std::vector<std::string>& files);
void MergeRedirectedFolders(const std::string& folder, std::vector<std::string>& folders);
// True when some file of the view lies below the path.
bool IsRedirectedDirectory(const std::string& path);
// '*' any run, '?' any one character, other characters equal but for ASCII case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace mods
