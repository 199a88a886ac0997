/*
 * Keeps the explored map: a grid of surface samples per chunk column, plus markers.
 * ExploreMapAround adds columns that the map lacks, and RefreshMapSample redoes one sample of a
 * column already there. Both go through ScanColumn, which looks down from the top for the first
 * block worth showing. Changes to samples are recorded through the changed keys, the dirty flag
 * and the revision, while markers use the dirty flag alone.
 */
#include "saves/world_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "world/world.h"

namespace {

// Blocks the surface scan looks through: air and small plants and pebbles on the ground.
constexpr std::array<BlockId, 12> kLookedThroughIds = {0, 9, 10, 17, 19, 27, 28, 32, 35, 84, 85, 86};
// Water and the water plants, all shown as water.
constexpr std::array<BlockId, 3> kWaterLikeIds = {8, 60, 61};

enum SurfaceClass : std::uint8_t { kSurfaceSolid = 0, kSurfaceLookThrough = 1, kSurfaceWater = 2 };

// Built at compile time. The array starts at zero, which is kSurfaceSolid, so a block id in
// neither list counts as solid ground.
constexpr std::array<std::uint8_t, 256> MakeSurfaceClasses()
{
    std::array<std::uint8_t, 256> classes {};
    for (BlockId id : kLookedThroughIds) classes[id] = kSurfaceLookThrough;
    for (BlockId id : kWaterLikeIds) classes[id] = kSurfaceWater;
    return classes;
}
constexpr std::array<std::uint8_t, 256> kSurfaceClasses = MakeSurfaceClasses();

constexpr std::int64_t kKindZeroSpacingSquared = 96 * 96;
constexpr std::int64_t kSameNameSpacingSquared = 8 * 8;
constexpr std::int32_t kRemoveNearBlocks = 2;

std::uint8_t ClampHeight(std::int32_t y) { return static_cast<std::uint8_t>(std::clamp(y, 0, 255)); }

// The block of a loaded column at local (lx, lz) and world y; air where no section is.
BlockId ColumnBlockAt(const ChunkColumn& column, std::int32_t lx, std::int32_t y, std::int32_t lz)
{
    const ChunkSection* section = column.slots[SlotOfY(y)].section.get();
    return section == nullptr ? BlockId {0} : section->blocks[SectionIndex(lx, LocalOf(y), lz)];
}

// The scan of one block column inside a loaded column. It reads the sections directly
// (an absent section is all air, as the world's block query answers), so a sample costs
// one column lookup instead of one per y.
MapSample ScanColumn(const ChunkColumn& column, std::int32_t lx, std::int32_t lz)
{
    // Slots and the blocks inside them are walked from the top down, so the first block that is
    // not looked through is the surface.
    for (int slot = kColumnSlotCount - 1; slot >= 0; --slot) {
        const ChunkSection* section = column.slots[slot].section.get();
        if (section == nullptr) continue;
        for (int ly = kSectionEdgeBlocks - 1; ly >= 0; --ly) {
            const BlockId block = section->blocks[SectionIndex(lx, ly, lz)];
            const std::uint8_t kind = kSurfaceClasses[block];
            if (kind == kSurfaceLookThrough) continue;
            const std::int32_t y = SlotBottomY(slot) + ly;
            if (kind == kSurfaceSolid) return {block, ClampHeight(y), 0};
            // The top water block counts as 1. Water at y 62, 61 and 60 over stone gives height 62
            // and depth 3, if the cap allows it. The count crosses section borders and stops at
            // the first block of another class.
            std::uint8_t depth = 1;
            for (std::int32_t below = y - 1; depth < kMapMaxWaterDepth && below >= kMinBlockY; --below) {
                if (kSurfaceClasses[ColumnBlockAt(column, lx, below, lz)] != kSurfaceWater) break;
                ++depth;
            }
            return {kMapWaterBlock, ClampHeight(y), depth};
        }
    }
    return {kMapNothingFoundBlock, 0, 0};
}

const ChunkColumn* FindColumn(const World& world, std::int32_t cx, std::int32_t cz)
{
    auto found = world.blocks.columns.find(ColumnKey(cx, cz));
    return found == world.blocks.columns.end() ? nullptr : &found->second;
}

void SampleWholeColumn(const ChunkColumn& column, MapColumn& out)
{
    for (std::int32_t sz = 0; sz < kMapSamplesPerSide; ++sz)
        for (std::int32_t sx = 0; sx < kMapSamplesPerSide; ++sx)
            out[sz * kMapSamplesPerSide + sx] = ScanColumn(column, 2 * sx, 2 * sz);
}

// floor(v) as a block coordinate, clamped into 32 bits in double first.
std::int32_t FloorToBlock(float v)
{
    const double floored = std::floor(static_cast<double>(v));
    // Only NaN differs from itself. It would pass through the clamp and make the cast undefined,
    // so it becomes block 0.
    if (!(floored == floored)) return 0;
    return static_cast<std::int32_t>(std::clamp(floored, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::uint64_t MapColumnKey(std::int32_t cx, std::int32_t cz) { return ColumnKey(cx, cz); }

MapSample SampleMapSurface(const World& world, std::int32_t x, std::int32_t z)
{
    const ChunkColumn* column = FindColumn(world, ColumnOf(x), ColumnOf(z));
    if (column == nullptr) return {kMapNothingFoundBlock, 0, 0};
    return ScanColumn(*column, LocalOf(x), LocalOf(z));
}

std::uint32_t ExploreMapAround(WorldMap& map, const World& world, const Vector3& position, std::int32_t radius,
                               std::uint32_t maxNew)
{
    const std::int32_t cx = ColumnOf(FloorToBlock(position.x));
    const std::int32_t cz = ColumnOf(FloorToBlock(position.z));
    std::uint32_t added = 0;
    // Goes outward in square rings, so a small maxNew is spent on the nearest columns first. A
    // negative radius or a maxNew of 0 adds nothing.
    for (std::int64_t r = 0; r <= radius && added < maxNew; ++r) {
        for (std::int64_t dz = -r; dz <= r; ++dz) {
            // Inner cells of the ring's middle rows are not on its border: only the two ends.
            const bool edgeRow = dz == -r || dz == r;
            // For r = 2 the two edge rows visit five cells each and the three middle rows only dx
            // -2 and 2, 16 in all. At r = 0 the step must be 1, as a step of 0 would never end.
            const std::int64_t step = edgeRow || r == 0 ? 1 : 2 * r;
            for (std::int64_t dx = -r; dx <= r; dx += step) {
                const auto columnX = static_cast<std::int32_t>(cx + dx);
                const auto columnZ = static_cast<std::int32_t>(cz + dz);
                const std::uint64_t key = MapColumnKey(columnX, columnZ);
                if (map.columns.count(key) != 0) continue;
                const ChunkColumn* column = FindColumn(world, columnX, columnZ);
                // A column that is not loaded is passed over before the map entry is created, so a
                // later call can still add it. It does not count towards maxNew.
                if (column == nullptr) continue;
                SampleWholeColumn(*column, map.columns[key]);
                map.changed.insert(key);
                map.dirty = true;
                ++map.revision;
                if (++added >= maxNew) return added;
            }
        }
    }
    return added;
}

void RefreshMapSample(WorldMap& map, const World& world, std::int32_t x, std::int32_t z)
{
    // The shifts round down for negatives as well. For x = -1 the sample is -1, the column -1 and
    // the place within it -1 + 16 = 15, and block -2 is scanned. For x = 70 they are 35, 2 and 3.
    const std::int32_t sx = x >> 1;
    const std::int32_t sz = z >> 1;
    const std::int32_t cx = sx >> 4;
    const std::int32_t cz = sz >> 4;
    const std::uint64_t key = MapColumnKey(cx, cz);
    auto found = map.columns.find(key);
    if (found == map.columns.end()) return;
    const std::int32_t index = (sz - 16 * cz) * kMapSamplesPerSide + (sx - 16 * cx);
    MapSample& sample = found->second[index];
    const MapSample fresh = SampleMapSurface(world, 2 * sx, 2 * sz);
    // The revision moves only when the sample really differs.
    if (fresh != sample)
        ++map.revision;
    sample = fresh;
    map.changed.insert(key);
    map.dirty = true;
}

// Refuses a marker too close to one of its own kind. Kind 0 ignores names and keeps more than 96
// blocks apart: offsets 90 and 30 give 9000, within 9216, so it is refused, while 90 and 40 give
// 9700 and it is added. Other kinds are refused only within 8 blocks of the same name.
bool AddMapMarker(WorldMap& map, const MapMarker& marker)
{
    for (const MapMarker& placed : map.markers) {
        if (placed.kind != marker.kind) continue;
        // Widened before subtracting, since the difference of two 32-bit coordinates may not fit
        // in 32 bits.
        const std::int64_t dx = static_cast<std::int64_t>(placed.x) - marker.x;
        const std::int64_t dz = static_cast<std::int64_t>(placed.z) - marker.z;
        const std::int64_t distanceSquared = dx * dx + dz * dz;
        if (marker.kind == 0) {
            if (distanceSquared <= kKindZeroSpacingSquared) return false;
        } else if (distanceSquared <= kSameNameSpacingSquared && placed.name == marker.name) {
            return false;
        }
    }
    map.markers.push_back(marker);
    map.dirty = true;
    return true;
}

void RemoveMapMarkersNear(WorldMap& map, std::uint8_t kind, std::int32_t x, std::int32_t z)
{
    // The area is a square of 5 by 5 blocks, not a circle: offsets 2 and 2 are removed, 3 and 0
    // stay.
    std::erase_if(map.markers, [&](const MapMarker& m) {
        return m.kind == kind && std::llabs(static_cast<std::int64_t>(m.x) - x) <= kRemoveNearBlocks &&
               std::llabs(static_cast<std::int64_t>(m.z) - z) <= kRemoveNearBlocks;
    });
    map.dirty = true;
}

std::uint32_t RemoveMapMarkersNamed(WorldMap& map, std::uint8_t kind, std::string_view suffix)
{
    // Compares the end of the name, case included. An empty suffix matches every marker of the
    // kind.
    const auto removed = std::erase_if(map.markers, [&](const MapMarker& m) {
        return m.kind == kind && std::string_view(m.name).ends_with(suffix);
    });
    if (removed > 0) map.dirty = true;
    return static_cast<std::uint32_t>(removed);
}
