#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

constexpr int kBelowNormalNiceStep = 5;
constexpr int kLowestNice = 19;

// On Linux a thread id addresses one thread for getpriority and setpriority.
id_t CurrentThreadId() { return static_cast<id_t>(syscall(SYS_gettid)); }

}  // namespace

int CurrentThreadNiceValue()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, CurrentThreadId());
    return errno == 0 ? nice : 0;
}

bool LowerCurrentThreadPriority()
{
    const int target = std::min(CurrentThreadNiceValue() + kBelowNormalNiceStep, kLowestNice);
    return setpriority(PRIO_PROCESS, CurrentThreadId(), target) == 0;
}

}  // namespace platform
