#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/hash.h"
#include "world/chunk_section.h"
#include "worldgen/generation_access.h"
#include "worldgen/world_generator.h"

// A column of 24 freshly allocated sections, cleared to air with their headers set,
// as the chunk workers hand them to the generator.
struct TestColumn {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> slots{};

    // Allocates slots [firstSlot, lastSlot].
    explicit TestColumn(std::int32_t cx = 0, std::int32_t cz = 0, int firstSlot = kSlotOfYZero,
                        int lastSlot = kColumnSlotCount - 1)
    {
        for (int s = firstSlot; s <= lastSlot; ++s) {
            owned[s] = std::make_unique<ChunkSection>();
            owned[s]->cx = cx;
            owned[s]->sy = s - kSlotOfYZero;
            owned[s]->cz = cz;
            slots[s] = owned[s].get();
        }
    }

    ColumnView Origin() const { return ColumnOrigin(slots.data()); }

    BlockId At(int x, std::int32_t y, int z) const
    {
        const ChunkSection* section = slots[(y - kMinBlockY) >> 5];
        return section != nullptr ? section->blocks[SectionIndex(x, y & 31, z)] : blocks::kAir;
    }

    // FNV-1a over every present section's blocks and header counts, in slot order.
    std::uint64_t Fingerprint() const
    {
        std::uint64_t hash = kFnv64Offset;
        for (const ChunkSection* section : slots) {
            if (section == nullptr) {
                hash = Fnv1a64("-", 1, hash);
                continue;
            }
            hash = Fnv1a64(&section->nonAirCount, sizeof section->nonAirCount, hash);
            hash = Fnv1a64(section->blocks.data(), section->blocks.size(), hash);
        }
        return hash;
    }
};

// Restores the calling thread's generation bounds when a test ends.
struct GenerationStateGuard {
    GenerationThreadState saved = threadGeneration;
    ~GenerationStateGuard() { threadGeneration = saved; }
};

using ColumnList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Every column of the list generated whole, in list order, each fingerprint mixed with its
// place: the same blocks in another column do not pass.
inline std::uint64_t FingerprintOfColumns(WorldGenerator& generator, const ColumnList& columns)
{
    std::uint64_t hash = kFnv64Offset;
    for (const auto& [cx, cz] : columns) {
        TestColumn column(cx, cz, 0);
        generator.GenerateColumn(cx, cz, column.slots);
        hash = Fnv1a64(&cx, sizeof cx, hash);
        hash = Fnv1a64(&cz, sizeof cz, hash);
        hash ^= column.Fingerprint();
        hash *= 0x100000001B3ull;
    }
    return hash;
}
