#pragma once

// The count of heap allocations of a benchmark program: including this header replaces the
// program's global operator new and delete, so it goes into the one source file of a bench.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_allocations {
inline std::atomic<std::uint64_t> count{0};
}  // namespace bench_allocations

void* operator new(std::size_t size)
{
    bench_allocations::count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
