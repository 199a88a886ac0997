// What the machine offers, for the log header and for sizing worker pools.
#pragma once

#include <cstdint>

namespace platform {

// Logical processors this process may run on (its affinity mask); at least 1.
unsigned LogicalProcessorCount();
// Total physical memory in bytes; 0 when it cannot be had.
std::uint64_t PhysicalMemoryBytes();
// The resident memory of this process in bytes (its working set); 0 when it cannot be read.
std::uint64_t ResidentMemoryBytes();
// Hands the memory the allocator keeps free back to the system, so the resident memory
// shrinks after a large release; nothing changes for the memory in use.
void ReturnFreeMemoryToSystem();
// This process's id.
long CurrentProcessId();

}  // namespace platform
