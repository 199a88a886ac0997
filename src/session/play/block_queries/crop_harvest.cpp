/*
 * Works out what breaking a crop yields without changing the world or the records. Both public
 * functions look the crop up through FindCrop, and a block without a usable definition is neither
 * ripe nor yields items. The random numbers come from the caller, so equal inputs give an equal
 * plan.
 */
#include "session/play/block_queries/crop_harvest.h"

#include <algorithm>
#include <cmath>

#include "content/farming.h"

namespace {

// Kept below 1 so that a roll cannot pass the upper count.
constexpr float kRandomMax = 0.9999f;
constexpr std::uint8_t kRegrowParticles = 3;

struct FoundCrop {
    const CropRecord* record = nullptr;
    const game::CropDefinition* definition = nullptr;
    std::uint32_t index = 0;
};

// The pointers lead into the book and the records, so they hold only while those are unchanged.
FoundCrop FindCrop(const game::CropBook& book, const CropRecords& records, const Vector3i& block)
{
    FoundCrop found;
    const auto it = records.find(MakeBlockPosKey(block.x, block.y, block.z));
    if (it == records.end())
        return found;
    found.record = &it->second;
    // The crop index is the low 16 bits; an index beyond the book leaves the definition null.
    found.index = it->second.crop & 0xFFFFu;
    if (found.index < book.crops.size())
        found.definition = &book.crops[found.index];
    return found;
}

std::uint16_t RolledCount(std::uint16_t low, std::uint16_t high, float r)
{
    // For 1 to 3 the span is 3: r = 0.5 gives 1 + 1 = 2, and r = 1, clamped to 0.9999, gives 1 + 2
    // = 3. A high below low makes the span 0, which yields low.
    const float span = static_cast<float>(std::max<std::int32_t>(0, high - low + 1));
    return static_cast<std::uint16_t>(low + static_cast<std::int32_t>(std::floor(span * std::clamp(r, 0.0f, kRandomMax))));
}

}  // namespace

bool IsCropRipe(const game::CropBook& book, const CropRecords& records, const Vector3i& block)
{
    const FoundCrop crop = FindCrop(book, records, block);
    return crop.definition != nullptr && crop.record->growth >= crop.definition->minutes;
}

CropHarvestPlan PlanCropHarvest(const game::CropBook& book, const CropRecords& records, const Vector3i& block,
                                float r1, float r2)
{
    CropHarvestPlan plan;
    const FoundCrop crop = FindCrop(book, records, block);
    if (crop.definition == nullptr)
        return plan;
    const game::CropDefinition& definition = *crop.definition;
    plan.cropIndex = crop.index;
    plan.seedItem = definition.seedItem;
    // Returning here keeps clearBlock true, so an unripe crop is removed even if its kind regrows.
    if (crop.record->growth < definition.minutes) {
        plan.seedCount = 1;  // an unripe crop gives back its seed
        return plan;
    }
    plan.produceItem = definition.produceItem;
    plan.produceCount = RolledCount(definition.yieldMin, definition.yieldMax, r1);
    plan.seedCount = RolledCount(definition.seedsMin, definition.seedsMax, r2);
    if (definition.regrowPhase < 0)
        return plan;
    plan.clearBlock = false;
    plan.regrowStage = definition.regrowPhase;
    // Growth is set to the start of the regrow phase: 30 minutes in 4 phases with regrow phase 2
    // gives 30 / 3 * 2 = 20. Fewer than 2 phases would divide by zero or less, so growth restarts
    // at 0.
    plan.regrownGrowth = definition.phases < 2 ? 0.0f
                                               : definition.minutes / static_cast<float>(definition.phases - 1) *
                                                     static_cast<float>(definition.regrowPhase);
    plan.particles = kRegrowParticles;
    return plan;
}
