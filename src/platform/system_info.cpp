/*
 * Asks the scheduler, sysconf and /proc for the process's and machine's figures, afresh on each
 * call. Failures become plain values: 0 for memory, 1 for the processor count.
 */
#include "platform/system_info.h"

#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace platform {

unsigned LogicalProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // A process pinned to 4 of 16 processors gets 4. The call fails when the kernel's mask is
    // larger than cpu_set_t, and the hardware count below takes over.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return static_cast<unsigned>(count);
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    // The standard library may answer 0 for "unknown".
    return hardware > 0 ? hardware : 1u;
}

std::uint64_t PhysicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Both factors are widened first, so the product does not overflow a 32-bit long.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::uint64_t ResidentMemoryBytes()
{
    // statm: total program size, then the resident set, both in pages.
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr)
        return 0;
    unsigned long long total = 0;
    unsigned long long resident = 0;
    const int read = std::fscanf(file, "%llu %llu", &total, &resident);
    std::fclose(file);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (read != 2 || pageSize <= 0)
        return 0;
    // For example, 2560 resident pages of 4096 bytes give 10485760 bytes.
    return static_cast<std::uint64_t>(resident) * static_cast<std::uint64_t>(pageSize);
}

long CurrentProcessId() { return static_cast<long>(::getpid()); }

void ReturnFreeMemoryToSystem()
{
    malloc_trim(0);
}

}  // namespace platform
