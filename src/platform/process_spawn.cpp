/*
 * Starts other programs, or turns this process into one, from argument vectors. The detached
 * starts all end in SpawnDetachedProcessIn: SpawnOwnProgram goes through SpawnDetachedProcess,
 * which passes an empty folder to keep the current one. ReplaceProcessWith makes the same checks
 * but acts on this process itself.
 */
#include "platform/process_spawn.h"

#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/file_system.h"

extern char** environ;

namespace platform {
namespace {

constexpr int kFirstInheritedFileToClose = 3;  // after standard input, output and error
// The kernel's link to the running image; a child still has that same image when it resolves the
// link.
constexpr char kOwnProgramImage[] = "/proc/self/exe";

}  // namespace

bool SpawnDetachedProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    return SpawnDetachedProcessIn(program, arguments, std::string());
}

bool SpawnDetachedProcessIn(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder)
{
    // A zero byte inside a path would end it early at c_str() and name something else.
    if (program.empty() || program.find('\0') != std::string::npos || folder.find('\0') != std::string::npos)
        return false;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the caller's strings, so those must stay unchanged until the spawn
    // returns.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The system finds the end of the vector by this null, which is the extra slot reserved above.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    // The new process gets no file of ours: lock files, sockets and logs stay with us.
    posix_spawn_file_actions_addclosefrom_np(&actions, kFirstInheritedFileToClose);
    // A folder that cannot be entered fails the start, as a missing program does.
    if (!folder.empty() && posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    pid_t child = 0;
    // The path is used as given, with no search of PATH. Failure comes back as an error number in
    // the result, not through errno.
    const int result = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

void ReplaceProcessWith(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& folder)
{
    if (program.empty() || program.find('\0') != std::string::npos || folder.find('\0') != std::string::npos)
        return;
    // The folder changes before execv, so a relative program path is resolved from the new folder.
    if (!folder.empty() && chdir(folder.c_str()) != 0)
        return;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
}

bool SpawnOwnProgram(const std::vector<std::string>& arguments)
{
    if (ProgramPath().empty())
        return false;
    return SpawnDetachedProcess(kOwnProgramImage, arguments);
}

}  // namespace platform
