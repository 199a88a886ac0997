#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "world/world.h"

namespace world_testing {

using BlockFill = std::function<BlockId(std::int32_t x, std::int32_t y, std::int32_t z)>;

// Fresh all-air sections for the slots of a mask, as a generator receives them.
inline std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> NewSections(std::int32_t cx, std::int32_t cz,
                                                                            std::uint32_t mask = 0xFFFFFFu)
{
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> sections;
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if (mask & (1u << s)) sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
    }
    return sections;
}

inline std::array<ChunkSection*, kColumnSlotCount> Pointers(
    const std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount>& sections)
{
    std::array<ChunkSection*, kColumnSlotCount> out{};
    for (int s = 0; s < kColumnSlotCount; ++s) out[s] = sections[s].get();
    return out;
}

// Whether a fill given to AddColumn writes blocks: nullptr and an empty std::function do not.
template <typename Fill>
bool WritesBlocks(const Fill& fill)
{
    if constexpr (std::is_null_pointer_v<Fill>) return false;
    else if constexpr (std::is_constructible_v<bool, const Fill&>) return static_cast<bool>(fill);
    else return true;
}

// A new section of the slot, its cells from fill; scenes build tens of columns of 32,768 cells a
// slot in unoptimised test code, so the fill is called directly and written straight in. A fill of
// y alone (a callable of one height: floors, layers) is called once a row and copied along it.
template <typename Fill>
std::unique_ptr<ChunkSection> FilledSection(std::int32_t cx, int slot, std::int32_t cz, const Fill& fill)
{
    auto section = std::make_unique<ChunkSection>(cx, slot - kSlotOfYZero, cz);
    BlockId* cell = section->blocks.data();
    std::int32_t nonAir = 0;
    const std::int32_t bottomY = SlotBottomY(slot);
    if constexpr (std::is_invocable_v<const Fill&, std::int32_t>) {
        std::array<BlockId, 32> rows{};
        std::int32_t nonAirRows = 0;
        for (int ly = 0; ly < 32; ++ly) {
            rows[ly] = fill(bottomY + ly);
            nonAirRows += rows[ly] != 0;
        }
        for (int lz = 0; lz < 32; ++lz) {
            for (int ly = 0; ly < 32; ++ly, cell += 32) std::fill_n(cell, 32, rows[ly]);
        }
        nonAir = nonAirRows * 32 * 32;
    } else {
        for (int lz = 0; lz < 32; ++lz) {
            for (int ly = 0; ly < 32; ++ly) {
                for (int lx = 0; lx < 32; ++lx) {
                    const BlockId id = fill(32 * cx + lx, bottomY + ly, 32 * cz + lz);
                    *cell++ = id;
                    nonAir += id != 0;
                }
            }
        }
    }
    section->nonAirCount = nonAir;
    return section;
}

// Puts a column into the store: the slots of readyMask are ready, filled by fill (a callable of
// x, y and z or of y alone, or nullptr or {} for none), all-air sections dropped; heights computed.
template <typename Fill = BlockFill>
ChunkColumn& AddColumn(World& world, std::int32_t cx, std::int32_t cz, const Fill& fill,
                       std::uint32_t readyMask = 0xFFFFFFu)
{
    ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if ((readyMask & (1u << s)) == 0) continue;
        column.slots[s].ready = 1;
        if constexpr (!std::is_null_pointer_v<Fill>) {
            if (!WritesBlocks(fill)) continue;
            auto section = FilledSection(cx, s, cz, fill);
            if (section->nonAirCount > 0) column.slots[s].section = std::move(section);
        }
    }
    ComputeColumnHeights(column);
    return column;
}

// Writes one block into a loaded column, creating its section when needed.
inline void PutBlock(World& world, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    ChunkColumn& column = world.blocks.columns[ColumnKey(ColumnOf(x), ColumnOf(z))];
    SectionSlot& slot = column.slots[SlotOfY(y)];
    slot.ready = 1;
    if (!slot.section) slot.section = std::make_unique<ChunkSection>(ColumnOf(x), SlotOfY(y) - kSlotOfYZero, ColumnOf(z));
    slot.section->Set(LocalOf(x), LocalOf(y), LocalOf(z), id);
}

// How many cells the block simulations would be woken at now; takes them.
inline std::size_t TakeWakingCellCount(World& world)
{
    std::vector<Vector3i> cells;
    world.TakeChangedBlocks(cells);
    return cells.size();
}

// A terrain source answering from callbacks.
class FakeColumnSource : public ColumnSource {
public:
    BlockFill fill;
    std::function<TerrainSample(std::int32_t, std::int32_t)> sample;
    SpawnSearchShape shape;
    mutable int samplesTaken = 0;

    void GenerateColumn(std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        for (ChunkSection* section : sections) {
            if (section == nullptr) continue;
            for (int lz = 0; lz < 32; ++lz)
                for (int ly = 0; ly < 32; ++ly)
                    for (int lx = 0; lx < 32; ++lx)
                        section->Set(lx, ly, lz, fill(32 * cx + lx, 32 * section->sy + ly, 32 * cz + lz));
        }
    }
    TerrainSample SampleTerrain(std::int32_t x, std::int32_t z) override
    {
        ++samplesTaken;
        return sample(x, z);
    }
    SpawnSearchShape SpawnShape() const override { return shape; }
};

}  // namespace world_testing
