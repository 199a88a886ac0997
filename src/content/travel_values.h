// The costs and pauses of travelling between menhirs. The first four come from the
// "travel" object of progression/xp.json; the rest are fixed.
#pragma once

#include <string>

namespace game {

struct TravelRules {
    float base = 0.15f;
    float per100 = 0.01f;
    float max = 0.5f;
    float cooldownSeconds = 300.0f;
    float chargeSeconds = 1.5f;
    float combatMemorySeconds = 10.0f;
    float combatDistance = 8.0f;
};

// Reads the "travel" object of the experience file at `path`, clamping each number to its
// range; any fault leaves the values as they were, and nothing is ever reported.
void LoadTravelValues(const std::string& path, TravelRules& travel);

}  // namespace game
