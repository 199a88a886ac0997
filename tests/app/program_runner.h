#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/wait_until.h"

// Runs the built game program as a child process, the way a player or a script
// starts it, with its output captured.
namespace testing_support {

struct ProgramRun {
    bool exited = false;
    int exitCode = -1;
    bool timedOut = false;
    std::string standardOutput;
    std::string standardError;
    // A sanitizer reported an error or a leak (its exit code alone could pass for the program's own).
    bool sanitizerReport = false;
};

// The game program next to this test program.
std::filesystem::path GameProgramPath();

// The environment of a child is this process's with each named variable
// replaced; a variable given an empty value is removed.
using Environment = std::vector<std::pair<std::string, std::string>>;
// What a headless run gets: no display, as on a server.
Environment HeadlessEnvironment();

// A running child with its output going to files, on two of this process's processors as on
// the two-core test machine; killed on destruction when still running.
class RunningProgram {
public:
    RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const Environment& environment = HeadlessEnvironment());
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    int Pid() const { return pid_; }
    // Waits for the end (killing the child after `timeout`) and collects the output.
    ProgramRun Wait(std::chrono::seconds timeout = kHangBound);
    void Kill();

private:
    int pid_ = -1;
    std::filesystem::path outputFolder_;
};

// Starts the program with standard input at its end, waits at most `timeout`.
ProgramRun RunGameProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const Environment& environment = HeadlessEnvironment(),
                          std::chrono::seconds timeout = kHangBound);

}  // namespace testing_support
