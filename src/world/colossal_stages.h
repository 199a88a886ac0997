#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/colossal_footprint.h"
#include "world/block_edit_types.h"

// Colossal structures that change stage by stage: the stage of each plan, shared
// read-only with the chunk workers, and the queue of loaded sections still to be
// carved again after a stage change.

struct ColossalStageEntry {
    std::uint64_t planId = 0;
    std::uint8_t stage = 0;
};

// Never changed once shared: a stage change builds a new list.
using ColossalStageList = std::vector<ColossalStageEntry>;

struct StageRegeneration {
    ColossalFootprintRef plan;
    std::int32_t stage = 0;
    SectionKeyList sections;  // still to carve, highest slot first
    std::uint64_t next = 0;   // index of the next pair to process
};

// Sections carved again per frame.
inline constexpr int kStageSectionsPerFrame = 3;

// The stage paired with a plan id in a list; 0 without a list or a pair.
std::int32_t FindColossalStage(const ColossalStageList* stages, std::uint64_t planId);
