/*
 * Carves a sphere out of the world in one pass over its cells, then repairs what the hole affects.
 * Loaded cells become air at once, while cells in slots that are not ready are set aside by
 * column. Flooding follows, then column heights and relighting, which rely on the finished crater.
 * Last, the columns set aside are generated in scratch sections, only to learn which of their
 * cells need an air edit. Block changes go into the edit record, and the touched sections are
 * handed on there for meshing.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "world/section_touch.h"
#include "world/world.h"

namespace {

// Blasts never reach the bottom row of the world.
inline constexpr std::int32_t kLowestBlastY = kMinBlockY + 1;
// Crater cells at or below this height fill from neighbouring water.
inline constexpr std::int32_t kFloodMaxY = 64;
// Relighting margins around the crater: for the sky, and for emitters that may light it.
inline constexpr std::int32_t kBlastSkyRelightMargin = 8;
inline constexpr std::int32_t kBlastEmitterReach = 14;
// One burst for every third broken cell, two small particles each.
inline constexpr int kBurstEvery = 3;
inline constexpr int kBurstAmount = 2;
inline constexpr float kBurstSize = 1.0f;

// Air must be on this list: a ready slot without a section reads as air, so such a cell is skipped
// before anything dereferences the null section.
bool SurvivesBlast(BlockId id)
{
    switch (id) {
        case blocks::kAir:
        case blocks::kWater:
        case blocks::kChest:
        case blocks::kFurniture:
        case blocks::kFurnitureLight:
        case blocks::kLockedGate:
            return true;
        default:
            return false;
    }
}

// Water, kelp and sea grass: what a crater floods from.
bool IsFloodSource(BlockId id) { return IsWaterBlock(id); }

}  // namespace

void World::BlastSphere(const Vector3& centre, float radius, const BurstEmitter& particles)
{
    // Rounding up keeps the loops wide enough for a fractional radius, and the squared distance
    // trims the corners. With radius 2.5 the loops run from -3 to 3; offset (2, 1, 1) gives 6,
    // within 6.25, while (2, 2, 0) gives 8 and is left out.
    const std::int32_t reach = static_cast<std::int32_t>(std::ceil(radius));
    const std::int32_t cx0 = static_cast<std::int32_t>(std::floor(centre.x));
    const std::int32_t cy0 = static_cast<std::int32_t>(std::floor(centre.y));
    const std::int32_t cz0 = static_cast<std::int32_t>(std::floor(centre.z));
    const float radiusSquared = radius * radius;

    SectionKeyList touched;
    std::vector<Vector3i> floodCandidates;
    std::unordered_map<std::uint64_t, std::vector<Vector3i>, Fnv1aKeyHash> unloadedCells;
    bool brokeAny = false;
    std::int32_t maxLevel = 0;

    for (std::int32_t dy = -reach; dy <= reach; ++dy) {
        for (std::int32_t dz = -reach; dz <= reach; ++dz) {
            for (std::int32_t dx = -reach; dx <= reach; ++dx) {
                if (static_cast<float>(dx * dx + dy * dy + dz * dz) > radiusSquared) continue;
                const std::int32_t x = cx0 + dx;
                const std::int32_t y = cy0 + dy;
                const std::int32_t z = cz0 + dz;
                if (y < kLowestBlastY || y > kMaxBlockY) continue;
                const bool isProtected = std::any_of(marks.protectedBoxes.begin(), marks.protectedBoxes.end(),
                                                     [&](const BlockBox& box) { return box.Contains(x, y, z); });
                const std::uint64_t key = ColumnKey(ColumnOf(x), ColumnOf(z));
                auto found = blocks.columns.find(key);
                SectionSlot* slot = found == blocks.columns.end() ? nullptr : &found->second.slots[SlotOfY(y)];
                // A loaded column may still have slots that are not ready, so these cells wait
                // along with those of absent columns.
                if (slot == nullptr || !slot->ready) {
                    if (!isProtected) unloadedCells[key].push_back({x, y, z});
                    continue;
                }
                ChunkSection* section = slot->section.get();
                const BlockId id =
                    section == nullptr ? blocks::kAir : section->blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))];
                // Inside a protected box only cracked walls break.
                if (SurvivesBlast(id) || (isProtected && id != blocks::kCrackedWall)) continue;

                if (id == blocks::kCrop) {
                    RemovedCrop removed;
                    // The crop record is taken out of the world and passed on with its position,
                    // so no record outlives the plant.
                    if (TakeCropAt(x, y, z, removed.record)) {
                        removed.position = {x, y, z};
                        edits.removedCrops.push_back(removed);
                    }
                }
                if (particles && (dx + dy + dz) % kBurstEvery == 0) {
                    particles(Vector3(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                      static_cast<float>(z) + 0.5f),
                              BaseBlockOf(id), kBurstAmount, kBurstSize);
                }
                section->Set(LocalOf(x), LocalOf(y), LocalOf(z), blocks::kAir);
                if (y <= kFloodMaxY) floodCandidates.push_back({x, y, z});
                AppendBlockEdit(edits, {x, y, z}, id, blocks::kAir, BlockEditCause::kBlast, true);
                slot->emittersValid = 0;
                AppendSectionWithBorders(touched, x, y, z);
                // The brightest broken emitter is remembered here because the later emitter search
                // no longer finds it in the world.
                maxLevel = std::max(maxLevel, LightLevelOf(light, id));
                brokeAny = true;
            }
        }
    }

    // Flooding: pass after pass, a crater cell touching water becomes water.
    bool changed = true;
    // Water spreads from above and from the four sides, never from below, and only into cells this
    // blast broke. Passes repeat until one changes nothing, since a cell flooded late can feed one
    // already checked. Each flooded cell leaves the list, so the loop must end.
    while (changed && !floodCandidates.empty()) {
        changed = false;
        for (std::size_t i = 0; i < floodCandidates.size();) {
            const Vector3i cell = floodCandidates[i];
            bool floods = IsFloodSource(GetBlock(cell.x, cell.y + 1, cell.z));
            if (!floods) {
                floods = IsFloodSource(GetBlock(cell.x + 1, cell.y, cell.z)) ||
                         IsFloodSource(GetBlock(cell.x - 1, cell.y, cell.z)) ||
                         IsFloodSource(GetBlock(cell.x, cell.y, cell.z + 1)) ||
                         IsFloodSource(GetBlock(cell.x, cell.y, cell.z - 1));
            }
            if (!floods) {
                ++i;
                continue;
            }
            // Both lookups are sure to succeed: candidates come only from ready slots whose
            // section held the broken block.
            ChunkColumn& column = blocks.columns.find(ColumnKey(ColumnOf(cell.x), ColumnOf(cell.z)))->second;
            column.slots[SlotOfY(cell.y)].section->Set(LocalOf(cell.x), LocalOf(cell.y), LocalOf(cell.z),
                                                       blocks::kWater);
            AppendBlockEdit(edits, cell, blocks::kAir, blocks::kWater, BlockEditCause::kBlast, false);
            // The last candidate takes the freed place, so the index stays put and that cell is
            // checked next.
            floodCandidates[i] = floodCandidates.back();
            floodCandidates.pop_back();
            changed = true;
        }
    }

    // Sorting removes repeats and puts sections of one column side by side, so the loop below
    // computes each column's heights once. It runs after the flooding so that heights see the
    // water as well.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::uint64_t lastKey = 0;
    bool haveLast = false;
    for (const auto& entry : touched) {
        if (haveLast && entry.first == lastKey) continue;
        lastKey = entry.first;
        haveLast = true;
        auto found = blocks.columns.find(entry.first);
        if (found != blocks.columns.end()) ComputeColumnHeights(found->second);
    }

    if (brokeAny) {
        const BlockBox sky = BoxAround(cx0, cy0, cz0, reach + kBlastSkyRelightMargin);
        QueueRelightBox(sky.x0, sky.y0, sky.z0, sky.x1, sky.y1, sky.z1);
    }
    edits.sectionsNow.insert(edits.sectionsNow.end(), touched.begin(), touched.end());
    if (light.blockLightEnabled && brokeAny) {
        // Light loses a level per block, so an emitter of level 14 reaches 13 cells. With a reach
        // of 3 and no brighter emitter nearby, the box extends 13 + 3 + 1 = 17 from the centre.
        // Surviving emitters count too, as their light may now enter the hole. Without any emitter
        // the value is -1 and nothing is queued.
        std::int32_t widest = maxLevel - 1;
        ForEachEmitterInBox(BoxAround(cx0, cy0, cz0, reach + kBlastEmitterReach),
                            [&](std::int32_t, std::int32_t, std::int32_t, std::int32_t level) {
                                widest = std::max(widest, level - 1);
                            });
        if (widest >= 0) {
            const BlockBox lit = BoxAround(cx0, cy0, cz0, widest + reach + 1);
            QueueRelightBox(lit.x0, lit.y0, lit.z0, lit.x1, lit.y1, lit.z1);
        }
    }

    // Cells in columns that are not here yet: what the generator put there is gone
    // too, so those that held something solid keep an air edit.
    if (generator) {
        for (auto& [key, cells] : unloadedCells) {
            const std::int32_t cx = ColumnKeyX(key);
            const std::int32_t cz = ColumnKeyZ(key);
            std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
            std::array<ChunkSection*, kColumnSlotCount> sections{};
            for (int s = 0; s < kColumnSlotCount; ++s) {
                // Every slot gets a section, so the reads below need no null check.
                owned[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
                sections[s] = owned[s].get();
            }
            generator->GenerateColumn(cx, cz, sections);
            // Pending edits must reach the lists before they are applied to the scratch column;
            // otherwise a block already removed this session would be judged by what the generator
            // put there.
            RecordEditsForSaving(edits, blocks.editLists);
            ApplyEditsToColumn(blocks.editLists, cx, cz, sections);
            for (const Vector3i& cell : cells) {
                const BlockId id = sections[SlotOfY(cell.y)]->blocks[SectionIndex(LocalOf(cell.x), LocalOf(cell.y),
                                                                                   LocalOf(cell.z))];
                // Cells already air or water get no edit, which keeps the saved lists free of
                // needless entries.
                if (id != blocks::kAir && id != blocks::kWater) {
                    AppendBlockEdit(edits, cell, id, blocks::kAir, BlockEditCause::kBlast, false);
                }
            }
        }
    }
}
