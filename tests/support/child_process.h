#pragma once

#include <functional>

namespace testing_support {

// How a child process ended.
struct ChildOutcome {
    bool exited = false;  // ended through exit with exitCode
    int exitCode = -1;
    int signal = 0;       // the signal that killed it, or 0
};

// Runs `body` in a forked copy of this process and waits for it. For tests that need
// fresh process-wide state (the log) or that crash on purpose. The child ends with
// the body's return value and writes no core file; its output goes where the parent's does.
ChildOutcome RunInChild(const std::function<int()>& body);

}  // namespace testing_support
