/*
 * Answers queries about blocks, columns, surface heights and edits, largely by handing the world's
 * own stores to free functions. A column is found by the key of its x and z, and an absent one
 * yields a fallback or false rather than being loaded. A few members write too: block states, the
 * streaming centre and the crop records.
 */
#include "world/world.h"

#include <algorithm>

namespace {

// Ground for the surface query: solid, and neither foliage nor a trunk.
bool IsGroundBlock(BlockId id) { return !IsPassableBlock(id) && !IsLeavesBlock(id) && !IsTreeLogBlock(id); }

inline constexpr BlockId kForgeId = blocks::kForge;

}  // namespace

BlockId World::GetBlock(std::int32_t x, std::int32_t y, std::int32_t z) const { return BlockAt(blocks, x, y, z); }

bool World::HasColumn(std::int32_t x, std::int32_t z) const
{
    return blocks.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z))) != blocks.columns.end();
}

bool World::IsSectionReady(std::int32_t x, std::int32_t y, std::int32_t z) const
{
    // The leading :: is required, because inside the class the member of the same name hides the
    // free function.
    return ::IsSectionReady(blocks, x, y, z);
}

// Walks down from the top slot and returns the height just above the first ground block: ground at
// ly 5 in a slot whose bottom is 64 gives 70. An absent column and one without ground both give
// the fallback, so callers cannot tell them apart.
std::int32_t World::GetSurfaceY(std::int32_t x, std::int32_t z) const
{
    auto found = blocks.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == blocks.columns.end()) return kSurfaceFallbackY;
    const int lx = LocalOf(x);
    const int lz = LocalOf(z);
    for (int s = kColumnSlotCount - 1; s >= 0; --s) {
        const ChunkSection* section = found->second.slots[s].section.get();
        if (section == nullptr || section->nonAirCount == 0) continue;
        for (int ly = 31; ly >= 0; --ly) {
            if (IsGroundBlock(section->blocks[SectionIndex(lx, ly, lz)])) return SlotBottomY(s) + ly + 1;
        }
    }
    return kSurfaceFallbackY;
}

std::int32_t World::HeightAt(std::int32_t x, std::int32_t z, const ChunkColumn& column, std::int32_t cx,
                             std::int32_t cz) const
{
    return ::HeightAt(blocks, x, z, column, cx, cz);
}

void World::SetViewRadius(std::int32_t radius)
{
    const std::int32_t clamped = std::clamp(radius, kMinViewRadius, kMaxViewRadius);
    if (clamped == streaming.viewRadius) return;
    streaming.viewRadius = clamped;
    // The remembered centre belongs to the old radius; until it is known again, streaming does not
    // count as settled.
    streaming.centreCx = kUnknownCentre;
    streaming.centreCz = kUnknownCentre;
}

void World::RecountMeshTotals() { ::RecountMeshTotals(meshes, blocks); }

bool World::FindForgePartner(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& outX,
                             std::int32_t& outZ) const
{
    const int facing = GetBlockState(x, y, z) & kStateFacingMask;
    // Tries the side axis of the facing, then that of the next facing, wrapping 3 to 0, both ways
    // along each. Only a forge with the second-half bit matches, and the outputs stay untouched on
    // failure.
    for (int turn = 0; turn < 2; ++turn) {
        const FacingStep step = kFacingSideStep[(facing + turn) & 3];
        for (int distance : {1, -1}) {
            const std::int32_t px = x + step.dx * distance;
            const std::int32_t pz = z + step.dz * distance;
            if (GetBlock(px, y, pz) == kForgeId && (GetBlockState(px, y, pz) & kStateSecondHalf) != 0) {
                outX = px;
                outZ = pz;
                return true;
            }
        }
    }
    return false;
}

std::uint8_t World::GetBlockState(std::int32_t x, std::int32_t y, std::int32_t z) const
{
    return BlockStateAt(blocks, x, y, z);
}

void World::StoreBlockState(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t state)
{
    ::StoreBlockState(blocks, x, y, z, state);
}

bool World::FindEditedBlock(std::int32_t x, std::int32_t y, std::int32_t z, BlockId& id) const
{
    // Unsaved edits are asked first, so a newer change wins over the lists already recorded for
    // saving.
    return FindUnsavedEdit(edits, {x, y, z}, id) || FindEditInLists(blocks.editLists, x, y, z, id);
}

bool World::TakeCropAt(std::int32_t x, std::int32_t y, std::int32_t z, CropRecord& record)
{
    auto found = marks.cropRecords.find(MakeBlockPosKey(x, y, z));
    if (found == marks.cropRecords.end()) return false;
    record = found->second;
    marks.cropRecords.erase(found);
    return true;
}
