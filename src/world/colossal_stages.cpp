/*
 * Moves colossal structures from stage to stage and tracks which one a position stands in. A stage
 * change publishes a new stage list to the World, its generator and the chunk workers, then queues
 * the loaded sections it touches. A per-frame step carves those sections again a few at a time and
 * asks for new meshes. The regeneration queue links the two, so the change has to be queued before
 * the step can find work.
 */
#include "world/colossal_stages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/world.h"

namespace {

constexpr std::int32_t kMaxStage = 255;
constexpr std::uint8_t kShapeAroundReferenceHeight = 14;
constexpr std::uint8_t kShapeWithoutRecarving = 15;
constexpr std::int32_t kBelowReference = 64;
constexpr std::int32_t kAboveReference = 76;
constexpr std::int32_t kRecarveBelowY = 128;
constexpr std::int32_t kTopClearance = 4;
constexpr std::int32_t kExtraSlotsBelow = 6;
constexpr std::int32_t kExtraSlotsAbove = 5;
constexpr std::int32_t kSlotsKeptAnyway = 2;

// Whether a slot whose lowest y is `bottom` is carved again when the plan changes stage.
bool SlotIsRecarved(const ColossalFootprint& plan, std::int32_t bottom)
{
    if (!plan.hasDetails) return bottom < kRecarveBelowY;
    // With a reference height of 100 the bottom must lie in 37..176, which picks the slots
    // starting at y 64, 96, 128 and 160.
    if (plan.shapeCode == kShapeAroundReferenceHeight) {
        return bottom > plan.referenceHeight - kBelowReference && bottom <= plan.referenceHeight + kAboveReference;
    }
    if (plan.shapeCode == kShapeWithoutRecarving) return false;
    return bottom < kRecarveBelowY;
}

// floor(v) as a block coordinate; false when it is no number or lies outside the int32 blocks.
bool BlockOf(float v, std::int32_t& block)
{
    // Widened to double because a float cannot hold the largest int32 exactly. The range test is
    // written as a negated "inside", so a NaN, which fails both comparisons, is rejected before
    // the cast.
    const double floored = std::floor(static_cast<double>(v));
    if (!(floored >= std::numeric_limits<std::int32_t>::min() && floored <= std::numeric_limits<std::int32_t>::max()))
        return false;
    block = static_cast<std::int32_t>(floored);
    return true;
}

}  // namespace

std::int32_t FindColossalStage(const ColossalStageList* stages, std::uint64_t planId)
{
    if (stages == nullptr) return 0;
    for (const ColossalStageEntry& entry : *stages) {
        if (entry.planId == planId) return entry.stage;
    }
    return 0;
}

std::int32_t World::ColossalStage(std::uint64_t planId) const { return FindColossalStage(zones.colossalStages.get(), planId); }

void World::SetColossalStage(const ColossalFootprintRef& plan, std::int32_t stage)
{
    if (!plan) return;
    stage = std::clamp(stage, 0, kMaxStage);
    // A plan without an entry counts as stage 0, so setting 0 on an unlisted plan also ends here
    // and adds nothing.
    if (stage == ColossalStage(plan->id)) return;

    // A new list every time: workers that copied the old one keep it intact.
    GenerationParams params;
    {
        // The parameters are copied whole, so the seed, spawn and other settings go back to the
        // workers unchanged with the new list.
        std::lock_guard<std::mutex> lock(streaming.jobPool.mutex);
        params = streaming.jobPool.params;
    }
    auto list = params.colossalStages ? std::make_shared<ColossalStageList>(*params.colossalStages)
                                      : std::make_shared<ColossalStageList>();
    auto entry = std::find_if(list->begin(), list->end(),
                              [&plan](const ColossalStageEntry& e) { return e.planId == plan->id; });
    if (entry != list->end()) {
        entry->stage = static_cast<std::uint8_t>(stage);
    } else {
        list->push_back({plan->id, static_cast<std::uint8_t>(stage)});
    }
    // The World's lookups, its own generator and the workers get the same list, so they agree on
    // every plan's stage.
    zones.colossalStages = list;
    params.colossalStages = list;
    if (generator) generator->SetColossalStages(list);
    SetChunkJobGenerationParams(streaming.jobPool, params);

    // Columns generated or parked with the old stage must not be installed.
    streaming.centreCx = kUnknownCentre;
    streaming.centreCz = kUnknownCentre;
    streaming.parkedColumns.clear();

    StageRegeneration record;
    record.plan = plan;
    record.stage = stage;
    for (const auto& [key, column] : blocks.columns) {
        const std::int32_t x0 = 32 * ColumnKeyX(key);
        const std::int32_t z0 = 32 * ColumnKeyZ(key);
        // The plan's bounds are inclusive and the column covers x0..x0 + 31: for column 0, a minX
        // of 31 still overlaps (32 > 31) while a minX of 32 does not.
        if (!(x0 + 32 > plan->minX && x0 <= plan->maxX && z0 + 32 > plan->minZ && z0 <= plan->maxZ)) continue;
        for (int s = 0; s < kColumnSlotCount; ++s) {
            const SectionSlot& slot = column.slots[s];
            if (slot.ready && slot.section && SlotIsRecarved(*plan, SlotBottomY(s))) record.sections.emplace_back(key, s);
        }
    }
    // Highest slot first over all the columns together, not column by column; the key breaks ties,
    // so the order does not depend on how the columns were visited.
    std::sort(record.sections.begin(), record.sections.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });

    // A plan has at most one record. An unfinished one for an earlier stage can go even if partly
    // carved, because the new record lists the loaded sections afresh.
    zones.regenerationQueue.erase(std::remove_if(zones.regenerationQueue.begin(), zones.regenerationQueue.end(),
                                           [&plan](const StageRegeneration& r) { return r.plan && r.plan->id == plan->id; }),
                            zones.regenerationQueue.end());
    zones.regenerationQueue.push_back(std::move(record));
}

// Works on the front record alone, so plans finish in queue order. Pairs that are skipped count
// towards the per-frame limit too.
void World::AdvanceStageRegeneration()
{
    if (zones.regenerationQueue.empty()) return;
    StageRegeneration& record = zones.regenerationQueue.front();
    for (int done = 0; done < kStageSectionsPerFrame && record.next < record.sections.size(); ++done) {
        // The index moves on before the checks, so a section whose column has been unloaded since
        // the record was made is passed over and not tried again.
        const auto [key, s] = record.sections[record.next++];
        auto found = blocks.columns.find(key);
        if (found == blocks.columns.end()) continue;
        SectionSlot& slot = found->second.slots[static_cast<std::size_t>(s)];
        if (!slot.ready || !slot.section || !generator || !record.plan) continue;
        ChunkSection& section = *slot.section;
        const std::int32_t ox = 32 * section.cx;
        const std::int32_t oy = 32 * section.sy;
        const std::int32_t oz = 32 * section.cz;
        bool changed = false;
        for (int ly = 0; ly < 32; ++ly) {
            for (int lz = 0; lz < 32; ++lz) {
                for (int lx = 0; lx < 32; ++lx) {
                    const BlockId current = section.blocks[SectionIndex(lx, ly, lz)];
                    const BlockId next =
                        generator->ColossalStageBlockAt(*record.plan, record.stage, ox + lx, oy + ly, oz + lz, current);
                    // Unchanged cells are not written, so a section the stage leaves alone is not
                    // marked dirty and gets no new mesh.
                    if (next == current) continue;
                    section.Set(lx, ly, lz, next);
                    changed = true;
                }
            }
        }
        if (!changed) continue;
        streaming.pendingMeshRequests.emplace_back(key, s);
        // A mesh job reads the sections below and above its own, so both neighbours in the column
        // are meshed again as well.
        if (s > 0) streaming.pendingMeshRequests.emplace_back(key, s - 1);
        if (s < kColumnSlotCount - 1) streaming.pendingMeshRequests.emplace_back(key, s + 1);
    }
    if (record.next >= record.sections.size()) zones.regenerationQueue.erase(zones.regenerationQueue.begin());
}

void World::UpdateCurrentColossal(const Vector3& position)
{
    // Reset before any early return, so "in no structure" always reads as no plan, the empty slot
    // range 0..-1 and a count of 0.
    zones.currentColossal.reset();
    zones.firstExtraSlot = 0;
    zones.lastExtraSlot = -1;
    zones.extraSlotCount = 0;
    if (!generator) return;
    std::int32_t x = 0, y = 0, z = 0;
    // A position outside the int32 blocks (or not a number) stands in no structure.
    if (!BlockOf(position.x, x) || !BlockOf(position.y, y) || !BlockOf(position.z, z)) return;
    generator->CollectColossalsNear(x, z, 0, zones.colossalCandidates);
    for (const ColossalFootprintRef& candidate : zones.colossalCandidates) {
        if (!candidate || !candidate->hasDetails) continue;
        const ColossalFootprint& plan = *candidate;
        if (x < plan.minX || x > plan.maxX || z < plan.minZ || z > plan.maxZ) continue;
        if (y < plan.minY || y > plan.topHeight - kTopClearance) continue;
        // For y = 70 the slot e is 2 + 14 = 16, giving the range 10..21. The count below then
        // leaves out 14..18, which are within two slots of e, and those the structure does not
        // reach.
        const std::int32_t e = std::clamp(ColumnOf(y) + kSlotOfYZero, 0, kColumnSlotCount - 1);
        zones.currentColossal = candidate;
        zones.firstExtraSlot = std::max(e - kExtraSlotsBelow, 0);
        zones.lastExtraSlot = std::min(e + kExtraSlotsAbove, kColumnSlotCount - 1);
        for (std::int32_t i = zones.firstExtraSlot; i <= zones.lastExtraSlot; ++i) {
            if (plan.slotReach[static_cast<std::size_t>(i)] > 0 && std::abs(i - e) > kSlotsKeptAnyway) ++zones.extraSlotCount;
        }
        return;
    }
}
