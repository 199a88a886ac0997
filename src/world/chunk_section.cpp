/*
 * Keeps a section's air count in step with its blocks and derives what a column needs from them:
 * the ready mask, the all-air slots and the sky heights.
 */
#include "world/chunk_section.h"

void ChunkSection::Set(int lx, int ly, int lz, BlockId id)
{
    // Cast to unsigned, a negative coordinate becomes huge, so one comparison rejects both sides
    // of 0..31.
    if (static_cast<unsigned>(lx) > 31u || static_cast<unsigned>(ly) > 31u || static_cast<unsigned>(lz) > 31u) return;
    BlockId& cell = blocks[SectionIndex(lx, ly, lz)];
    if (cell == 0 && id != 0) ++nonAirCount;
    if (cell != 0 && id == 0) --nonAirCount;
    cell = id;
    dirty = 1;
}

std::uint32_t ChunkColumn::ReadyMask() const
{
    std::uint32_t mask = 0;
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if (slots[s].ready) mask |= 1u << s;
    }
    return mask;
}

std::uint32_t DropAllAirSections(ColumnSections& sections)
{
    std::uint32_t dropped = 0;
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if (!sections[s] || sections[s]->nonAirCount != 0) continue;
        sections[s].reset();
        dropped |= 1u << s;
    }
    return dropped;
}

namespace {

std::int16_t SkyHeightOf(const ChunkColumn& column, int lx, int lz)
{
    for (int s = kColumnSlotCount - 1; s >= 0; --s) {
        const SectionSlot& slot = column.slots[s];
        // Unknown contents count as a blocker filling the slot: unready slot 13 (y -32..-1) gives
        // 32 * 0 = 0, one above its top.
        if (!slot.ready) return static_cast<std::int16_t>(32 * (s - 13));
        const ChunkSection* section = slot.section.get();
        if (section == nullptr || section->nonAirCount == 0) continue;
        for (int ly = 31; ly >= 0; --ly) {
            if (!IsSeeThroughBlock(section->blocks[SectionIndex(lx, ly, lz)])) {
                return static_cast<std::int16_t>(SlotBottomY(s) + ly + 1);
            }
        }
    }
    // Nothing blocks the sky here, so the world's lowest y stands for an open block column.
    return kNoSkyBlocker;
}

}  // namespace

void ComputeColumnHeights(ChunkColumn& column)
{
    for (int lz = 0; lz < 32; ++lz) {
        for (int lx = 0; lx < 32; ++lx) {
            column.heights[lx + 32 * lz] = SkyHeightOf(column, lx, lz);
        }
    }
}
