// The block allocator behind a parsed JSON document: one arena per document, freed all at once.
// Only the JSON value, its parser and its lists take memory from it.
#pragma once

#include <cstddef>

namespace data {

struct JsonArenaBlock;

// The storage of one JSON document: the element arrays of its values and its
// member names, taken from a few large blocks in order and freed all at once
// by the value that owns the document. Destroying the elements is the
// owner's job; the arena only hands out and frees memory.
struct JsonArena {
    // The free part of the newest block; both ends are aligned.
    char* cursor = nullptr;
    char* end = nullptr;
    JsonArenaBlock* blocks = nullptr;
    // Bytes of all blocks so far; the next block holds twice as many.
    std::size_t blockBytes = 0;
};

// An arena whose first block holds `firstBlockBytes`.
JsonArena* CreateJsonArena(std::size_t firstBlockBytes);
void DestroyJsonArena(JsonArena* arena) noexcept;
// Takes `bytes` (a multiple of the alignment) from a new block.
void* AllocateFromJsonArenaSlow(JsonArena& arena, std::size_t bytes);

inline constexpr std::size_t kJsonArenaAlignment = alignof(std::max_align_t);

inline constexpr std::size_t RoundUpToArenaAlignment(std::size_t bytes)
{
    return (bytes + kJsonArenaAlignment - 1) & ~(kJsonArenaAlignment - 1);
}

// Room for `count` objects of `elementBytes` each, aligned for any of them.
inline void* AllocateFromJsonArena(JsonArena& arena, std::size_t count, std::size_t elementBytes)
{
    const std::size_t bytes = RoundUpToArenaAlignment(count * elementBytes);
    if (static_cast<std::size_t>(arena.end - arena.cursor) < bytes) {
        return AllocateFromJsonArenaSlow(arena, bytes);
    }
    void* result = arena.cursor;
    arena.cursor += bytes;
    return result;
}

// Grows the allocation that ends at `allocationEnd` when it is the last one
// taken: by `wantedBytes`, or by what is left of its block when that is less
// (both multiples of the alignment). Returns the bytes added, possibly 0.
inline std::size_t ExtendJsonArenaAllocation(JsonArena& arena, const char* allocationEnd, std::size_t wantedBytes)
{
    if (allocationEnd != arena.cursor) {
        return 0;
    }
    const auto left = static_cast<std::size_t>(arena.end - arena.cursor);
    const std::size_t added = wantedBytes < left ? wantedBytes : left;
    arena.cursor += added;
    return added;
}

}  // namespace data
