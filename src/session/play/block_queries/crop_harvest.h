// What breaking a crop block gives, decided from its growth record and definition;
// the caller drops and shares the items, counts the harvest goal, sets the block and
// sends the change.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/placed_furniture.h"

namespace game {
struct CropBook;
}

inline constexpr std::uint16_t kCropParticleBlock = 188;

struct CropHarvestPlan {
    bool clearBlock = true;       // false: the crop stays at its regrow stage
    std::uint16_t produceItem = 0xFFFF;
    std::uint16_t produceCount = 0;  // also counted by the "harvest" goal
    std::uint16_t seedItem = 0xFFFF;
    std::uint16_t seedCount = 0;
    float regrownGrowth = 0.0f;   // the growth the staying crop keeps
    std::int8_t regrowStage = -1;
    std::uint32_t cropIndex = 0;
    std::uint8_t particles = 4;   // crop-coloured particles at the block's centre
};

// The crop at the block exists, has a definition and has grown its whole growing time.
bool IsCropRipe(const game::CropBook& book, const CropRecords& records, const Vector3i& block);

// r1 and r2 are the session's random numbers for the harvest and seed counts (clamped to 0..0.9999).
CropHarvestPlan PlanCropHarvest(const game::CropBook& book, const CropRecords& records, const Vector3i& block,
                                float r1, float r2);
