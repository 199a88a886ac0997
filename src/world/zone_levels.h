#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/colossal_footprint.h"
#include "world/colossal_stages.h"
#include "world/danger_bands.h"
#include "world/column_source.h"

// The zone rules of a world: the danger settings its zone levels come from, the
// stages of its colossal structures with the sections still to carve again, and the
// colossal structure the player stands in with the extra slots it keeps loaded.
struct WorldZones {
    const DangerBandTable* dangerCache = nullptr;  // the process-wide danger settings; none without

    std::shared_ptr<const ColossalStageList> colossalStages;
    std::vector<StageRegeneration> regenerationQueue;
    ColossalFootprintRef currentColossal;
    std::int32_t firstExtraSlot = 0;
    std::int32_t lastExtraSlot = -1;
    std::int32_t extraSlotCount = 0;
    std::vector<ColossalFootprintRef> colossalCandidates;
};

// The danger settings of the zones; no bands without them.
const DangerBandTable& DangerBandsOf(const WorldZones& zones);
