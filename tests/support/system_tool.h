// Runs a program of the system (an archiver, a checker) the way a player's tools would, for
// tests that hold our files against what other programs make of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The program's full path found along PATH; empty when it is not installed.
std::filesystem::path FindSystemTool(const std::string& name);

// Runs the program in `workingFolder` with its output thrown away and waits for it; its exit
// code, or -1 when it could not be started or did not exit normally.
int RunSystemTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingFolder);

}  // namespace testing_support
