// The game program from its command line to its exit code: start-up in its
// fixed order, then the dedicated server, the test bot or the menu loop.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char kWindowTitle[] = "Velk Orvane";
inline constexpr char kErrorBoxTitle[] = "Velk Orvane Error";

// The program's exit code: 0 normal end, 1 start-up or the server's world
// failed, 2 the test bot's host never answered.
int RunProgram(int argc, char** argv);

// The data root: the override when given, else the folder that holds the data
// folder, else the program's own folder ("." when that cannot be had).
std::string ChooseDataRoot(const std::string& saveDirOverride, const std::string& dataFolder);
// The language text: the option, else the environment's (null when unset), else the setting.
std::string ChooseLanguageText(const std::string& option, const char* environment, const std::string& setting);
// The device named as the log names it.
const char* BackendLogName(std::uint8_t kind);
