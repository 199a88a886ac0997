#pragma once

#include <cstdint>

#include "worldgen/world_generator.h"

// A fingerprint of everything a planned road or dungeon site depends on besides its cell:
// spawn and cradle, `lowHeight`, the legacy cells, the content overrides and the
// world-generation settings. A plan cache remembers the fingerprint it was filled under
// and is emptied when the generator's inputs no longer match it, so a changed option
// never hands out a plan made for other inputs.
std::uint64_t PlanInputsFingerprint(const WorldGenerator& generator);

// Empties `cache` when `filledUnder` differs from the current fingerprint, then records it.
template <typename Value>
void MatchPlanCacheToInputs(const WorldGenerator& generator, PlanCache<Value>& cache, std::uint64_t& filledUnder)
{
    const std::uint64_t now = PlanInputsFingerprint(generator);
    if (now != filledUnder) {
        cache.clear();
        filledUnder = now;
    }
}
