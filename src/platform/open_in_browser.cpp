/*
 * Hands an address or a folder to the desktop's opener. Both calls check their input, search PATH
 * afresh and pass the value to SpawnDetachedProcess as a single argument. A true result means the
 * opener started, not that a page or folder was shown.
 */
#include "platform/open_in_browser.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/process_spawn.h"

namespace platform {
namespace {

constexpr char kOpenerName[] = "xdg-open";

// The opener's full path from PATH, as posix_spawn needs one; empty when none is found.
std::string FindOpener()
{
    const char* path = std::getenv("PATH");
    // The default list stands in only for an unset PATH; one that is set but empty has no folders,
    // so nothing is found.
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // With "/usr/bin:bin:/bin" the loop tries /usr/bin, skips bin, then tries /bin; the last
        // entry has no colon and empties the list, which ends the loop.
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/')
            continue;  // a relative entry would depend on the current folder
        std::string candidate(folder);
        candidate += '/';
        candidate += kOpenerName;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

}  // namespace

bool IsOpenableUrl(const std::string& url)
{
    if (url.empty() || url.front() == '-')
        return false;
    for (const char c : url) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Spaces, control characters and bytes outside ASCII fail, so "é" must come
        // percent-encoded.
        if (byte <= 0x20 || byte >= 0x7F)
            return false;
    }
    return true;
}

bool OpenUrlInBrowser(const std::string& url)
{
    if (!IsOpenableUrl(url))
        return false;
    const std::string opener = FindOpener();
    if (opener.empty())
        return false;
    return SpawnDetachedProcess(opener, {kOpenerName, url});
}

bool OpenFolderInFileBrowser(const std::string& folder)
{
    if (folder.empty() || folder.find('\0') != std::string::npos)
        return false;
    std::error_code error;
    // An absolute path starts with "/", so a folder named "-x" cannot be read as an option.
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(folder), error);
    if (error)
        return false;
    const std::string opener = FindOpener();
    if (opener.empty())
        return false;
    return SpawnDetachedProcess(opener, {kOpenerName, absolute.string()});
}

}  // namespace platform
