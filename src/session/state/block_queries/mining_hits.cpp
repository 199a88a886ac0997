/*
 * Counts hits on one block at a time; MiningHitsNeeded adds them and AgeMiningHits drops a count
 * left too long.
 */
#include "session/state/block_queries/mining_hits.h"

#include <algorithm>
#include <cmath>

#include "rules/mining_rules.h"

std::int32_t MiningHitsFor(const game::ItemDefinition* tool, BlockId block, const game::MiningRules& rules)
{
    const float grade = static_cast<float>(game::ToolGrade(tool));
    // The small subtraction keeps float error from adding a hit: hardness 4 at grade 2 gives 4 / 2
    // = 2 hits, and hardness 5 gives 2.5, so 3.
    return static_cast<std::int32_t>(std::ceil(rules.hardness[block] / (grade * 0.5f + 1.0f) - 0.0001f));
}

bool MiningHitsNeeded(MiningHitState& state, const game::ItemDefinition* tool, const Vector3i& target,
                      BlockId block, const game::MiningRules& rules, float swingCooldown)
{
    const std::int32_t needed = MiningHitsFor(tool, block, rules);
    if (needed <= 1) {
        state.hits = 0;
        return false;
    }
    if (state.hits == 0 || !(state.target == target)) {
        state.target = target;
        state.hits = 0;
    }
    state.hitsNeeded = needed;
    state.secondsSinceHit = 0.0f;
    // Slow swings get a longer window: a cooldown of 1 s gives 1.75 s, while 0.4 s stays at the 1
    // s minimum.
    state.resetSeconds = std::max(1.0f, 1.5f * swingCooldown + 0.25f);
    ++state.hits;
    // The need is worked out anew on each hit, so a better tool taken up midway can break the
    // block at once.
    if (state.hits < needed)
        return true;
    state.hits = 0;
    return false;
}

void AgeMiningHits(MiningHitState& state, float frameSeconds)
{
    state.secondsSinceHit += frameSeconds;
    if (state.secondsSinceHit > state.resetSeconds)
        state.hits = 0;
}
