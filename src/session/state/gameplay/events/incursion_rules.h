// The part of world/incursions.json that drives incursions: how often a check period comes,
// its chance, where the boss lands, how long it stays, which species never come and which
// escorts and level ranges go with a boss.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "session/state/rules/item_levels.h"

namespace game {

inline constexpr char kIncursionRulesFile[] = "world/incursions.json";
inline constexpr std::size_t kMaxIncursionEscorts = 6;

// One element of the boss list: the boss species, its levels and its own escort.
struct IncursionBossEntry {
    std::string boss;
    std::int32_t levelMin = 1;
    std::int32_t levelMax = 500;
    std::vector<std::string> escort;  // at most six ids
};

struct IncursionRules {
    float checkMinutes = 8.0f;
    float chance = 0.35f;
    float distanceMin = 45.0f;
    float distanceMax = 70.0f;
    float chaseRange = 160.0f;
    float retreatMinutes = 6.0f;
    std::vector<std::string> neverRandom;
    std::int32_t zonesBelow = 0;
    // Boss species id -> escort species ids (at most six each).
    std::unordered_map<std::string, std::vector<std::string>> escorts;
    std::vector<IncursionBossEntry> bosses;
};

// Resets `rules` to the defaults, then reads the file at `path`. Every problem becomes one
// line that starts with the file's name. True when the file is missing or was read whole;
// false when it could not be read, did not parse, was no object or had a boss without 'boss'
// (everything else it held still applies in that last case).
bool LoadIncursions(const std::string& path, IncursionRules& rules, std::vector<std::string>& problems);

// The boss list as the item book reads it: each boss with the first of its levels.
std::vector<IncursionLevel> IncursionBossLevels(std::span<const IncursionBossEntry> bosses);

}  // namespace game
