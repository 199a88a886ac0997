#include "core/file_read.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/data_redirection.h"
#include "core/text_case.h"
#include "core/translation_overlay.h"
#include "platform/file_system.h"

namespace {

constexpr std::string_view kDataFolderName = "mods";

// Files read so far, for the loading screen's bar; only ever grows.
std::atomic<std::uint32_t> gFileReadPulses {0};

// The loading screen's hook, installed and removed by the start-up.
struct LoadingProgressHook {
    LoadingProgressCallback callback = nullptr;
    void* context = nullptr;
    std::thread::id thread;
};
std::mutex gHookMutex;
LoadingProgressHook gHook;

bool EntryExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path), error);
}

// The exact name when something exists there; else the first entry of the same
// folder whose name matches without regard to ASCII case; else the path unchanged.
std::string ResolveDataFilePath(const std::string& path)
{
    if (path.empty() || EntryExists(path))
        return path;
    const std::string folder = ParentPath(path);
    const std::string wanted = LowerAscii(path.substr(folder.empty() ? 0 : folder.size() + 1));
    if (wanted.empty())
        return path;
    std::vector<std::string> matches;
    std::error_code error;
    const std::filesystem::path searched = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    for (std::filesystem::directory_iterator it(searched, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (LowerAscii(name) == wanted)
            matches.push_back(folder.empty() ? name : folder + "/" + name);
    }
    if (matches.empty())
        return path;
    SortByUtf16CodeUnits(matches);
    return matches.front();
}

// The path to open for a read: redirected, then resolved by case. False when hidden.
bool PathToRead(const std::string& path, std::string& out)
{
    std::string redirected;
    if (!mods::RedirectPath(path, redirected))
        return false;
    out = ResolveDataFilePath(redirected);
    return true;
}

}  // namespace

std::string FindDataFolderForProgram(const std::string& programPath)
{
    if (programPath.empty())
        return {};
    // Joined by hand so a program in the root folder still looks in "/mods".
    const std::string programFolder = ParentPath(programPath);
    const std::string beside = programFolder + "/" + std::string(kDataFolderName);
    if (FolderExists(beside))
        return beside;
    const std::string inParent = ParentPath(programFolder) + "/" + std::string(kDataFolderName);
    if (FolderExists(inParent))
        return inParent;
    return {};
}

std::string FindDataFolder()
{
    return FindDataFolderForProgram(platform::ProgramPath());
}

std::string GetGameFolder(const std::string& path)
{
    if (!path.empty())
        return ParentPath(path);
    const std::string program = platform::ProgramPath();
    if (program.empty())
        return ".";
    return ParentPath(program);
}

bool ReadTextFile(const std::string& path, std::string& out, std::uint64_t capBytes)
{
    CountLoadingPulse();
    out.clear();
    std::string source;
    if (!PathToRead(path, source))
        return false;
    if (!platform::ReadRegularFile(source, capBytes, out))
        return false;
    // The overlay is keyed on the data file's own path, not on a pack copy it was redirected to.
    ApplyTranslationOverlay(path, out);
    return true;
}

bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& out, std::uint64_t capBytes)
{
    out.clear();
    std::string source;
    if (!PathToRead(path, source))
        return false;
    return platform::ReadRegularFile(source, capBytes, out);
}

bool FileExists(const std::string& path)
{
    std::string source;
    if (path.empty() || !PathToRead(path, source))
        return false;
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(source), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool FolderExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(path), error))
        return true;
    return mods::IsRedirectedDirectory(path);
}

std::vector<std::uint8_t> MakeByteVector(const std::uint8_t* first, const std::uint8_t* last)
{
    return std::vector<std::uint8_t>(first, last);
}

std::vector<std::uint8_t> MakeByteVector(const char* first, const char* last)
{
    return std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(first),
                                     reinterpret_cast<const std::uint8_t*>(last));
}

std::uint64_t GetFileReadPulses()
{
    return gFileReadPulses.load();
}

void SetLoadingProgressHook(LoadingProgressCallback callback, void* context)
{
    std::lock_guard<std::mutex> lock(gHookMutex);
    gHook.callback = callback;
    gHook.context = context;
    gHook.thread = std::this_thread::get_id();
}

void CountLoadingPulse()
{
    gFileReadPulses.fetch_add(1);
    LoadingProgressHook hook;
    {
        std::lock_guard<std::mutex> lock(gHookMutex);
        hook = gHook;
    }
    // Called outside the lock, so a hook that reads a file does not wait on itself.
    if (hook.callback != nullptr && hook.thread == std::this_thread::get_id())
        hook.callback(hook.context);
}
