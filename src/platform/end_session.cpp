#include "platform/end_session.h"

#include <signal.h>

#include <atomic>
#include <mutex>

namespace platform {
namespace {

// Set from the signal handler: a lock-free atomic is async-signal-safe.
std::atomic<bool> endSessionRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnEndSessionSignal(int)
{
    endSessionRequested.store(true, std::memory_order_relaxed);
}

}  // namespace

void InstallEndSessionHandlers()
{
    // Process-wide, as signal handlers are: installed once, whichever session asks first.
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action = {};
        action.sa_handler = OnEndSessionSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
            sigaction(signal_number, &action, nullptr);
        }
    });
}

bool IsEndSessionRequested()
{
    return endSessionRequested.load(std::memory_order_relaxed);
}

bool TakeEndSessionRequest()
{
    return endSessionRequested.exchange(false, std::memory_order_relaxed);
}

}  // namespace platform
