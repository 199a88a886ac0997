// The keys of world/incursions.json that the session reads beside the incursion events:
// how an incursion scales with the size of the group, its relic slots, and named lists of
// reward items.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

struct ItemRegistry;

struct IncursionGroupTuning {
    float groupHealth = 0.65f;
    float groupHealthMax = 5.55f;
    float groupRadius = 128.0f;
    std::int32_t relicSlots = 4;
    // Reward list name (as written) -> item ids, in file order.
    std::unordered_map<std::string, std::vector<std::uint16_t>> rewards;
};

// Reads the group keys of world/incursions.json under `dataFolder`. A file that is missing,
// unreadable or not a JSON object is passed over silently: the event reader reports it.
void LoadIncursionGroups(const std::string& dataFolder, const ItemRegistry& items, IncursionGroupTuning& tuning,
                         std::vector<std::string>& problems);

}  // namespace game
