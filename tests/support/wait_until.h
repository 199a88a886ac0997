#pragma once

#include <chrono>
#include <thread>

// Waiting for another thread or process in a test. The bound only turns a hang into a
// failure that says what was awaited: it lies far beyond what a working program takes on a
// loaded machine under the sanitizers, and inside the test runner's own limit. A test never
// reads speed from it; speed belongs to the benchmarks.
namespace testing_support {

inline constexpr std::chrono::seconds kHangBound{300};

// Calls `condition` until it holds, `poll` apart, for at most `bound`; gives whether it held.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds poll = std::chrono::milliseconds(1),
               std::chrono::steady_clock::duration bound = kHangBound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(poll);
    }
    return true;
}

}  // namespace testing_support
