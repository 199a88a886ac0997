#include "core/data_redirection.h"

namespace {

// Each thread sees its own redirection, so a pack check on one thread never
// changes what another thread reads.
thread_local const DataRedirection* gThreadRedirection = nullptr;

}  // namespace

const DataRedirection* GetThreadDataRedirection()
{
    return gThreadRedirection;
}

void SetThreadDataRedirection(const DataRedirection* redirection)
{
    gThreadRedirection = redirection;
}

namespace mods {

// Stand-ins until the per-thread view lands (same change): no view, every path unchanged.
RedirectScope::RedirectScope(const std::string&) {}
RedirectScope::~RedirectScope() = default;
void RedirectFile(const std::string&, const std::string&) {}
void HideFile(const std::string&) {}
bool RedirectPath(const std::string& path, std::string& actualPath)
{
    actualPath = path;
    return true;
}
void MergeRedirectedFiles(const std::string&, std::string_view, std::vector<std::string>&) {}
void MergeRedirectedFolders(const std::string&, std::vector<std::string>&) {}
bool IsRedirectedDirectory(const std::string&) { return false; }
bool WildcardMatch(std::string_view, std::string_view) { return false; }

}  // namespace mods
