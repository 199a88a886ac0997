#include "launcher/server_launch.h"

#include "platform/message_box.h"
#include "platform/process_spawn.h"

namespace {

constexpr int kStarted = 0;
constexpr int kFailed = 1;

}  // namespace

std::string LauncherFolder(std::string_view ownPath)
{
    const std::size_t separator = ownPath.find_last_of("/\\");
    return separator == std::string_view::npos ? std::string() : std::string(ownPath.substr(0, separator + 1));
}

bool PlanServerLaunch(std::string_view ownPath, const std::vector<std::string>& ownArguments, ServerLaunch& out)
{
    if (ownPath.empty() || ownPath.size() >= kOwnPathLimitBytes)
        return false;
    out.folder = LauncherFolder(ownPath);
    out.program = out.folder + kGameProgramName;
    out.arguments = {out.program, kServerOption};
    out.arguments.insert(out.arguments.end(), ownArguments.begin(), ownArguments.end());
    return true;
}

std::string LaunchFailureText(std::string_view program)
{
    return "No se encontró " + std::string(program) + "\nservidor tiene que estar junto a VelkOrvane.";
}

int RunServerLauncher(std::string_view ownPath, const std::vector<std::string>& ownArguments)
{
    ServerLaunch launch;
    if (!PlanServerLaunch(ownPath, ownArguments, launch))
        return kFailed;
    // Typed at a terminal, the server must keep it for its first-run questions and its
    // orders: a process left behind would lose it to the shell once the launcher ended.
    if (platform::StandardInputIsTerminal())
        platform::ReplaceProcessWith(launch.program, launch.arguments, launch.folder);
    else if (platform::SpawnDetachedProcessIn(launch.program, launch.arguments, launch.folder))
        return kStarted;
    // Replacing the process only comes back when the program could not be started.
    platform::ShowMessageBox(kLauncherTitle, LaunchFailureText(launch.program), platform::MessageIcon::kError);
    return kFailed;
}
