// The dedicated-server launcher: starts the game program beside its own file with
// --server and its own arguments, from that folder, and does not wait for it. Run from a
// terminal it becomes that program instead, so the server keeps the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kGameProgramName[] = "VelkOrvane";
inline constexpr char kServerOption[] = "--server";
inline constexpr char kLauncherTitle[] = "Velk Orvane · Servidor";
// An own path this long or longer counts as cut short (the platform's path limit).
inline constexpr std::size_t kOwnPathLimitBytes = 4096;

struct ServerLaunch {
    std::string folder;                  // the launcher's folder with its last separator; may be empty
    std::string program;                 // folder + the game program's name
    std::vector<std::string> arguments;  // the program, --server, then the launcher's own arguments unchanged
};

// The own path up to and including its last '/' or '\\'; empty when it holds neither.
std::string LauncherFolder(std::string_view ownPath);
// False when the own path is empty or cut short.
bool PlanServerLaunch(std::string_view ownPath, const std::vector<std::string>& ownArguments, ServerLaunch& out);
// The error shown when the game program could not be started.
std::string LaunchFailureText(std::string_view program);

// One whole run: 0 once the game program's process exists, 1 when the own path could not
// be had (nothing shown) or the start failed (after the error box was closed). From a
// terminal a start that works never comes back: this process is the game program then.
int RunServerLauncher(std::string_view ownPath, const std::vector<std::string>& ownArguments);
