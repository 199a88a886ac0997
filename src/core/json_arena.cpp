#include "core/json_arena.h"

#include <algorithm>
#include <new>

namespace data {

struct JsonArenaBlock {
    JsonArenaBlock* previous;
};

namespace {

// The block header is padded so the first allocation keeps the alignment.
constexpr std::size_t kBlockHeaderBytes = RoundUpToArenaAlignment(sizeof(JsonArenaBlock));
constexpr std::size_t kArenaHeaderBytes = RoundUpToArenaAlignment(sizeof(JsonArena));
constexpr std::size_t kSmallestBlockBytes = 4096;

void AddBlock(JsonArena& arena, std::size_t bytes)
{
    char* memory = static_cast<char*>(::operator new(kBlockHeaderBytes + bytes));
    auto* block = new (memory) JsonArenaBlock{arena.blocks};
    arena.blocks = block;
    arena.cursor = memory + kBlockHeaderBytes;
    arena.end = arena.cursor + bytes;
    arena.blockBytes += bytes;
}

}  // namespace

JsonArena* CreateJsonArena(std::size_t firstBlockBytes)
{
    // The arena's own record sits at the start of its first block: one allocation.
    const std::size_t bytes = RoundUpToArenaAlignment(std::max(firstBlockBytes, kSmallestBlockBytes));
    char* memory = static_cast<char*>(::operator new(kArenaHeaderBytes + bytes));
    auto* arena = new (memory) JsonArena();
    arena->cursor = memory + kArenaHeaderBytes;
    arena->end = arena->cursor + bytes;
    arena->blockBytes = bytes;
    return arena;
}

void DestroyJsonArena(JsonArena* arena) noexcept
{
    if (arena == nullptr) {
        return;
    }
    JsonArenaBlock* block = arena->blocks;
    while (block != nullptr) {
        JsonArenaBlock* previous = block->previous;
        ::operator delete(block);
        block = previous;
    }
    arena->~JsonArena();
    ::operator delete(arena);
}

void* AllocateFromJsonArenaSlow(JsonArena& arena, std::size_t bytes)
{
    // Each block is twice all earlier ones together: a large document takes a
    // few allocations only, and the last block is most of the memory, which
    // lets the C library keep it for the next document instead of giving it
    // back to the system and faulting it in again.
    AddBlock(arena, RoundUpToArenaAlignment(std::max({bytes, 2 * arena.blockBytes, kSmallestBlockBytes})));
    void* result = arena.cursor;
    arena.cursor += bytes;
    return result;
}

}  // namespace data
