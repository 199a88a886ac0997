/*
 * Forks to run the body, then decodes the wait status; a failed fork or wait returns the default
 * outcome.
 */
#include "child_process.h"

#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

ChildOutcome RunInChild(const std::function<int()>& body)
{
    // Unflushed stdio text would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const int code = body();
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors copied from the parent.
        _exit(code);
    }
    ChildOutcome outcome;
    if (child < 0)
        return outcome;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return outcome;
    }
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    return outcome;
}

}  // namespace testing_support
