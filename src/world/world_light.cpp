/*
 * Answers how bright a cell is, from the sky and from light-emitting blocks, and queues the
 * sections whose light an edit may change. Sky light is worked out on demand from each block
 * column's stored height, so UpdateHeightAt has to follow every block write that could move that
 * height. Block light is gathered from per-slot emitter lists, which are rebuilt when next read
 * after their valid flag is cleared. Edits and height changes both end in QueueRelightBox, which
 * puts column and slot pairs on one shared queue. The World methods at the end mostly pass their
 * own records to the free functions.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "world/light_table_bytes.h"
#include "world/world.h"

namespace {

// Sky light is full at or above the column height and falls by two for every
// ring step to the nearest open block column, up to 7 rings.
inline constexpr std::int32_t kSkyRingReach = 7;
inline constexpr std::int32_t kSkyRingStep = 2;
// Block light reaches 14 cells from an emitter (level 15 minus one per step).
inline constexpr std::int32_t kBlockLightReach = 14;
// 29 cells: the middle one and 14 on either side, so the middle cell has index 14 on each axis.
inline constexpr std::int32_t kLightCellBoxEdge = 2 * kBlockLightReach + 1;
// A height change relights the sections within this many cells.
inline constexpr std::int32_t kHeightRelightReach = 8;
// How near a lower sky neighbour must be for a change to touch sky light.
inline constexpr std::int32_t kSkyNeighbourReach = 7;

// Floors before the cast because a plain cast rounds towards zero: -0.5 must land in cell -1, not
// 0.
std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// The sky heights the rings round a block column of `column` (at cx, cz) read: the rings
// reach at most one chunk column further each way, from (firstX, firstZ), and each of those
// is looked up once, when first read.
struct RingHeights {
    // Good only for cells within the ring reach of the start cell. That window is 15 cells wide,
    // less than a 32-cell column, so it touches at most two columns on each axis and the index
    // below stays in 0..3.
    std::int32_t At(std::int32_t x, std::int32_t z)
    {
        const std::int32_t hx = ColumnOf(x);
        const std::int32_t hz = ColumnOf(z);
        if (hx == cx && hz == cz) return column.heights[LocalOf(x) + 32 * LocalOf(z)];
        const std::size_t near = static_cast<std::size_t>(2 * (hz - firstZ) + (hx - firstX));
        if (!looked[near]) {
            const auto found = store.columns.find(ColumnKey(hx, hz));
            holders[near] = found != store.columns.end() ? &found->second : nullptr;
            looked[near] = true;
        }
        return HeightFrom(holders[near], x, z, column, cx, cz);
    }

    const BlockStore& store;
    const ChunkColumn& column;
    std::int32_t cx, cz, firstX, firstZ;
    // A null holder is a remembered answer too, for a column that is not loaded, so the separate
    // flags tell it from one not looked up yet.
    std::array<const ChunkColumn*, 4> holders{};
    std::array<bool, 4> looked{};
};

}  // namespace

std::int32_t SkyLightAt(const BlockStore& store, const Vector3& position)
{
    const std::int32_t x = FloorToInt(position.x);
    const std::int32_t y = FloorToInt(position.y);
    const std::int32_t z = FloorToInt(position.z);
    const std::int32_t cx = ColumnOf(x);
    const std::int32_t cz = ColumnOf(z);
    auto found = store.columns.find(ColumnKey(cx, cz));
    // A column that is not loaded counts as open sky.
    if (found == store.columns.end()) return kMaxLightLevel;
    const ChunkColumn& column = found->second;
    // A stored height is the y just above the topmost block that is not see-through, so a cell
    // exactly at that height is already open.
    if (y >= column.heights[LocalOf(x) + 32 * LocalOf(z)]) return kMaxLightLevel;
    RingHeights heights{store, column, cx, cz, ColumnOf(x - kSkyRingReach), ColumnOf(z - kSkyRingReach)};
    const auto openAt = [&](std::int32_t px, std::int32_t pz) { return heights.At(px, pz) <= y; };
    for (std::int32_t i = 1; i <= kSkyRingReach; ++i) {
        for (std::int32_t j = -i; j <= i; ++j) {
            // Tests the four sides of the square ring at distance i. Rings grow outwards, so the
            // first hit is the nearest: an open column 3 across and 2 along is found on ring 3 and
            // gives 6 below full.
            if (openAt(x + j, z - i) || openAt(x + j, z + i) || openAt(x - i, z + j) || openAt(x + i, z + j)) {
                return kMaxLightLevel - kSkyRingStep * i;
            }
        }
    }
    return 0;
}

std::int32_t BlockLightAt(BlockStore& store, const WorldLight& light, const Vector3& position)
{
    if (!light.blockLightEnabled) return 0;
    const std::int32_t raw =
        BlockLightRaw(store, light, FloorToInt(position.x), FloorToInt(position.y), FloorToInt(position.z));
    // Adds back the one that BlockLightRaw takes off: a level 15 emitter 4 steps away gives raw 10
    // and 11 here. The clamp turns "no emitter" (-1) and the lower values of distant box corners
    // into 0.
    return std::clamp(raw + 1, 0, static_cast<std::int32_t>(kMaxLightLevel));
}

// Takes the strongest emitter by steps along the axes, with no regard to blocks in between;
// BlockLightCell is the one that spreads light through the cells. The result can fall below -1,
// since a box corner is 42 steps away: level 15 there gives -28.
std::int32_t BlockLightRaw(BlockStore& store, const WorldLight& light, std::int32_t x, std::int32_t y,
                           std::int32_t z)
{
    // One captured reference keeps the visitor inside std::function's own storage: sampling
    // the light allocates nothing, as the per-frame model lights need.
    struct Nearest {
        std::int32_t x, y, z;
        std::int32_t best = INT_MIN;
        bool found = false;
    } n{x, y, z};
    ForEachEmitterInBox(store, light, BoxAround(x, y, z, kBlockLightReach),
                        [&n](std::int32_t ex, std::int32_t ey, std::int32_t ez, std::int32_t level) {
                            const std::int32_t value =
                                level - std::abs(ex - n.x) - std::abs(ey - n.y) - std::abs(ez - n.z) - 1;
                            n.best = std::max(n.best, value);
                            n.found = true;
                        });
    return n.found ? n.best : -1;
}

// Keeps the column's height true after one cell became `id`, then queues relighting if sky light
// may have changed. The downward search starts below y, so it does not read the changed cell
// itself.
void UpdateHeightAt(WorldLight& light, const BlockStore& store, ChunkColumn& column, std::int32_t x, std::int32_t y,
                    std::int32_t z, BlockId id)
{
    std::int16_t& height = column.heights[LocalOf(x) + 32 * LocalOf(z)];
    std::int32_t newHeight = height;
    if (IsSeeThroughBlock(id)) {
        // Only the topmost blocker can lower the height. With the height at 71, clearing y 70
        // starts a search, and a blocker found at y 64 makes it 65; clearing y 60 leaves it at 71.
        if (y + 1 == height) {
            // The top blocker went: find the next one below, stopping at an unknown slot.
            newHeight = kMinBlockY;
            for (std::int32_t n = y - 1; n >= kMinBlockY; --n) {
                const SectionSlot& slot = column.slots[SlotOfY(n)];
                if (!slot.ready) {
                    // What the unready slot holds is unknown, so the height rests on its top cell
                    // as if that were solid.
                    newHeight = n + 1;
                    break;
                }
                if (!slot.section) {
                    // The loop's own decrement then steps into the top cell of the slot below.
                    n = SlotBottomY(SlotOfY(n));  // skip the rest of an all-air slot
                    continue;
                }
                if (!IsSeeThroughBlock(slot.section->blocks[SectionIndex(LocalOf(x), LocalOf(n), LocalOf(z))])) {
                    newHeight = n + 1;
                    break;
                }
            }
        }
    } else if (height < y + 1) {
        newHeight = y + 1;
    }

    const BlockBox box = BoxAround(x, y, z, kHeightRelightReach);
    if (newHeight != height) {
        height = static_cast<std::int16_t>(newHeight);
        QueueRelightBox(light, store, box);
        return;
    }
    // The height stayed, but a nearby open column may still see the change.
    const std::int32_t cx = ColumnOf(x);
    const std::int32_t cz = ColumnOf(z);
    for (std::int32_t dz = -kSkyNeighbourReach; dz <= kSkyNeighbourReach; ++dz) {
        for (std::int32_t dx = -kSkyNeighbourReach; dx <= kSkyNeighbourReach; ++dx) {
            const std::int32_t ring = std::max(std::abs(dx), std::abs(dz));
            // The nearer the column, the higher it may stand and still count: up to y + 7 on the
            // changed column itself, y + 4 on ring 3, and no higher than y on ring 7. One match is
            // enough to queue the whole box.
            if (HeightAt(store, x + dx, z + dz, column, cx, cz) <= y + kSkyNeighbourReach - ring) {
                QueueRelightBox(light, store, box);
                return;
            }
        }
    }
}

// Queues each slot that has a section and meets the box, bounds included. Columns that are not
// loaded and slots of plain air are passed over, as is the column of `skipKey` when given.
void QueueRelightBox(WorldLight& light, const BlockStore& store, const BlockBox& box,
                     std::optional<std::uint64_t> skipKey)
{
    const std::int32_t lowY = std::max(box.y0, kMinBlockY);
    const std::int32_t highY = std::min(box.y1, kMaxBlockY);
    // Clamping to the world's height leaves lowY above highY when the box lies wholly above or
    // below it.
    if (lowY > highY || box.x0 > box.x1 || box.z0 > box.z1) return;
    for (std::int32_t cx = ColumnOf(box.x0); cx <= ColumnOf(box.x1); ++cx) {
        for (std::int32_t cz = ColumnOf(box.z0); cz <= ColumnOf(box.z1); ++cz) {
            const std::uint64_t key = ColumnKey(cx, cz);
            if (skipKey && *skipKey == key) continue;
            auto found = store.columns.find(key);
            if (found == store.columns.end()) continue;
            for (std::int32_t s = SlotOfY(lowY); s <= SlotOfY(highY); ++s) {
                if (!found->second.slots[s].section) continue;
                const std::pair<std::uint64_t, std::int32_t> entry{key, s};
                // A linear search keeps entries unique, so overlapping boxes from many edits do
                // not queue a section twice.
                if (std::find(light.relightQueue.begin(), light.relightQueue.end(), entry) == light.relightQueue.end()) {
                    light.relightQueue.push_back(entry);
                }
            }
        }
    }
}

// Expects the new block to be in the store already, so `old` has to be passed in for the light
// that has just gone. Light arriving from other emitters counts as well, because the changed block
// may now stop it or let it through.
void QueueEditRelight(WorldLight& light, BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z,
                      BlockId old, BlockId id)
{
    if (!light.blockLightEnabled) return;
    const std::int32_t reach =
        std::max({BlockLightRaw(store, light, x, y, z), LightLevelOf(light, old) - 1, LightLevelOf(light, id) - 1});
    // Removing a level 15 emitter gives reach 14 and a box of 15 cells each way. A negative reach
    // means no light gets here before or after, and nothing is queued.
    if (reach >= 0) QueueRelightBox(light, store, BoxAround(x, y, z, reach + 1));
}

// Returns the slot's cached list, scanning the section only when the flag is clear. Whoever
// changes an emitting block or the light table must clear that flag, or a stale list is served.
// The reference points into the slot and its contents change at the next rebuild.
const std::vector<std::uint16_t>& EmittersOf(const WorldLight& light, SectionSlot& slot)
{
    if (slot.emittersValid) return slot.emitters;
    slot.emitters.clear();
    if (const ChunkSection* section = slot.section.get(); section != nullptr && section->nonAirCount > 0) {
        for (std::size_t index = 0; index < kSectionBlockCount; ++index) {
            if (LightLevelOf(light, section->blocks[index]) > 0) {
                slot.emitters.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    slot.emittersValid = 1;
    return slot.emitters;
}

// The visitor runs while a slot's list is being walked, so it must not change blocks or the light
// table.
void ForEachEmitterInBox(BlockStore& store, const WorldLight& light, const BlockBox& box,
                         const EmitterVisitor& visitor)
{
    const std::int32_t lowY = std::max(box.y0, kMinBlockY);
    const std::int32_t highY = std::min(box.y1, kMaxBlockY);
    if (lowY > highY || box.x0 > box.x1 || box.z0 > box.z1) return;
    for (std::int32_t cx = ColumnOf(box.x0); cx <= ColumnOf(box.x1); ++cx) {
        for (std::int32_t cz = ColumnOf(box.z0); cz <= ColumnOf(box.z1); ++cz) {
            auto found = store.columns.find(ColumnKey(cx, cz));
            if (found == store.columns.end()) continue;
            for (std::int32_t s = SlotOfY(lowY); s <= SlotOfY(highY); ++s) {
                SectionSlot& slot = found->second.slots[s];
                if (!slot.section) continue;
                for (const std::uint16_t index : EmittersOf(light, slot)) {
                    // An index packs x in the low five bits, then y, then z: 1095 is 1 * 1024 + 2
                    // * 32 + 7, so x 7, y 2, z 1 within the section.
                    const std::int32_t x = 32 * cx + (index & 31);
                    const std::int32_t y = SlotBottomY(s) + ((index >> 5) & 31);
                    const std::int32_t z = 32 * cz + (index >> 10);
                    if (!box.Contains(x, y, z)) continue;
                    visitor(x, y, z, LightLevelOf(light, slot.section->blocks[index]));
                }
            }
        }
    }
}

void SetLightTable(WorldLight& light, BlockStore& store, const BlockLightTable& table)
{
    LightTableToBytes(table, light.lightTable);
    for (auto& entry : store.columns) {
        // The lists name the blocks that emitted under the old table, so they are all dropped.
        // Nothing is queued for relighting here.
        for (SectionSlot& slot : entry.second.slots) slot.emittersValid = 0;
    }
}

// The World's calls, over the sub-records they read.

std::int32_t World::SkyLightAt(const Vector3& position) const { return ::SkyLightAt(blocks, position); }

// Not const, unlike the sky light call, because reading block light may rebuild a slot's emitter
// list.
std::int32_t World::BlockLightAt(const Vector3& position) { return ::BlockLightAt(blocks, light, position); }

std::int32_t World::BlockLightRaw(std::int32_t x, std::int32_t y, std::int32_t z)
{
    return ::BlockLightRaw(blocks, light, x, y, z);
}

// Finds one cell's block light by copying the blocks around it into a scratch grid and spreading
// light through that. The grid is shared storage in the light record, so calls on one world must
// not overlap.
std::int32_t World::BlockLightCell(std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsBlockYInRange(y)) return 0;
    const BlockBox box = BoxAround(x, y, z, kBlockLightReach);
    bool anyEmitter = false;
    ::ForEachEmitterInBox(blocks, light, box,
                          [&](std::int32_t, std::int32_t, std::int32_t, std::int32_t) { anyEmitter = true; });
    // Saves copying and flooding 24,389 cells where no emitter is in range.
    if (!anyEmitter) return 0;

    constexpr std::size_t kCells = static_cast<std::size_t>(kLightCellBoxEdge) * kLightCellBoxEdge * kLightCellBoxEdge;
    light.lightScratch.blocks.resize(kCells);
    light.lightScratch.levels.resize(kCells);
    std::size_t index = 0;
    for (std::int32_t dy = 0; dy < kLightCellBoxEdge; ++dy) {
        for (std::int32_t dz = 0; dz < kLightCellBoxEdge; ++dz) {
            for (std::int32_t dx = 0; dx < kLightCellBoxEdge; ++dx) {
                // Cells run along x first, then z, then y. The y is not clamped near the world's
                // top or bottom, which keeps the asked cell in the middle of the grid.
                light.lightScratch.blocks[index++] = BlockAt(blocks, box.x0 + dx, box.y0 + dy, box.z0 + dz);
            }
        }
    }
    PropagateBlockLight(light.lightScratch.blocks, kLightCellBoxEdge, kLightCellBoxEdge, kLightCellBoxEdge,
                        LightTableFromBytes(light.lightTable), light.lightScratch.levels, light.lightScratch.buckets);
    // Uses the same x, z, y order as the copy: 14 + 29 * (14 + 29 * 14) = 12194, the middle of the
    // grid.
    const std::size_t centre =
        kBlockLightReach + kLightCellBoxEdge * (kBlockLightReach + kLightCellBoxEdge * kBlockLightReach);
    return light.lightScratch.levels[centre];
}

void World::QueueRelightBox(std::int32_t x0, std::int32_t y0, std::int32_t z0, std::int32_t x1, std::int32_t y1,
                            std::int32_t z1, std::optional<std::uint64_t> skipKey)
{
    ::QueueRelightBox(light, blocks, BlockBox{x0, x1, y0, y1, z0, z1}, skipKey);
}

void World::ForEachEmitterInBox(const BlockBox& box,
                                const std::function<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)>& visitor)
{
    ::ForEachEmitterInBox(blocks, light, box, visitor);
}

void World::SetLightTable(const BlockLightTable& table) { ::SetLightTable(light, blocks, table); }

void World::SetBlockLightEnabled(bool on)
{
    const std::uint8_t value = on ? 1 : 0;
    if (value == light.blockLightEnabled) return;
    light.blockLightEnabled = value;
    // Waiting entries are dropped because the switch asks for every section to be meshed again
    // when columns are loaded.
    light.relightQueue.clear();
    // The columns that arrive later are meshed with the new light anyway.
    if (!blocks.columns.empty()) edits.remeshEverything = true;
}
