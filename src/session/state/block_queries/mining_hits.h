// How many hits a hard block takes before it breaks, and the hits counted so far per target
// block for the hand's mining. Touches only its own record.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_ids.h"

namespace game {
struct ItemDefinition;
struct MiningRules;
}  // namespace game

// How many hits a hard block takes before it breaks, counted per target block.
struct MiningHitState {
    std::int32_t hits = 0;  // counted on the current target
    Vector3i target;
    std::int32_t hitsNeeded = 0;       // shown on the breaking bar
    float secondsSinceHit = 0.0f;
    float resetSeconds = 1.0f;         // the count starts over after this long without a hit
};

// hardness / (grade x 0.5 + 1), rounded up; the grade counts only for a tool.
std::int32_t MiningHitsFor(const game::ItemDefinition* tool, BlockId block, const game::MiningRules& rules);

// Counts one hit on the block: true while the block stays, false on the hit that
// breaks it (and for a block of one hit or none).
bool MiningHitsNeeded(MiningHitState& state, const game::ItemDefinition* tool, const Vector3i& target,
                      BlockId block, const game::MiningRules& rules, float swingCooldown);

// Each frame: past the reset window without a hit, the count returns to 0.
void AgeMiningHits(MiningHitState& state, float frameSeconds);
