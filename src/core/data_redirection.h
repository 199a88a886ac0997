// How content packs reshape the data folder for the file layer: the interface the mods manager
// fills and the per-thread pointer that every read, existence test and listing consults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The calling thread's game-data redirection: content packs seen through the data
// folder. The mods manager installs one; without it every query answers "unchanged".
class DataRedirection {
public:
    virtual ~DataRedirection() = default;
    // False when the redirection hides the file; else the path to read (maybe unchanged).
    virtual bool RedirectPath(const std::string& path, std::string& out) const = 0;
    virtual bool IsRedirectedDirectory(const std::string& path) const = 0;
    virtual void MergeRedirectedFiles(const std::string& folder, std::string_view pattern,
                                      std::vector<std::string>& files) const = 0;
    virtual void MergeRedirectedFolders(const std::string& folder, std::vector<std::string>& folders) const = 0;
};

// The redirection active on this thread, or null. Not owned.
const DataRedirection* GetThreadDataRedirection();
// The Mods screen's pack view sets it once «Mods manager and pack checker» lands.
void SetThreadDataRedirection(const DataRedirection* redirection);

namespace mods {

// The per-thread view of the game's data folder with one pack put in: what the pack checker
// reads through. Without a scope on the calling thread every query answers "unchanged".
class RedirectScope {
public:
    explicit RedirectScope(const std::string& dataFolder);
    ~RedirectScope();
    RedirectScope(const RedirectScope&) = delete;
    RedirectScope& operator=(const RedirectScope&) = delete;

private:
    void* saved_ = nullptr;
};

// Building the view (an active scope on the thread is required).
void RedirectFile(const std::string& relativePath, const std::string& sourcePath);
void HideFile(const std::string& relativePath);

// Queries the file layer makes.
bool RedirectPath(const std::string& path, std::string& actualPath);
void MergeRedirectedFiles(const std::string& folder, std::string_view pattern, std::vector<std::string>& files);
void MergeRedirectedFolders(const std::string& folder, std::vector<std::string>& folders);
bool IsRedirectedDirectory(const std::string& path);
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace mods
