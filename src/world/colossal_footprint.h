#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "world/world_coords.h"

struct DungeonPlan;

// What the World reads of a colossal structure's plan. The plans are made by the
// structure planners in a layer above; they hand the World this view of one.
struct ColossalFootprint {
    std::uint64_t id = 0;
    // Bounding box in blocks (inclusive) and the height of the structure's top.
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxZ = 0;
    std::int32_t topHeight = 0;
    // The colossal details; without them the plan is a plain dungeon plan.
    bool hasDetails = false;
    std::uint8_t shapeCode = 0;
    std::int32_t referenceHeight = 0;
    float axisX = 0.0f;
    float axisZ = 0.0f;
    // Blocks from the axis the structure reaches in each section slot; 0 or less is none.
    std::array<std::int16_t, kColumnSlotCount> slotReach{};
    std::int32_t overallReach = 0;  // 0 or less is none
    std::uint32_t slotMask = 0;     // slots kept within the overall reach
    // The plan the view was taken of, which the stage blocks read; null for a bare view.
    std::shared_ptr<const DungeonPlan> plan;
};

using ColossalFootprintRef = std::shared_ptr<const ColossalFootprint>;
