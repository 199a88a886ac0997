// Every number of the damage model, read once from combat/rules.json (and again
// when the content is reloaded); the creature stats, hits and area hits read it.
// Without the file the defaults below are the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/rule_values.h"

namespace game {

// One rank's multipliers of a creature's stats.
struct RankMultipliers {
    float health = 1.0f;
    float damage = 1.0f;
    float armor = 1.0f;
};

// Ranks by number: 0 normal, 1 veteran, 2 elite, 3 champion, 4 legendary.
inline constexpr std::size_t kRankCount = 5;
// The rank number that names no rank.
inline constexpr std::uint8_t kNoRank = 5;
// The one table of rank names, indexed by rank.
inline constexpr std::array<std::string_view, kRankCount> kRankNames = {"normal", "veteran", "elite", "champion",
                                                                        "legendary"};

struct CombatRules {
    float armorConstant = 100.0f;
    float armorScaling = 1.0f;
    float levelStep = 0.03f;
    float levelMin = 0.2f;
    float levelMax = 3.0f;
    float levelGrowth = 0.08f;
    std::array<RankMultipliers, kRankCount> ranks = {{
        {1.0f, 1.0f, 1.0f},
        {1.6f, 1.2f, 1.2f},
        {2.5f, 1.5f, 1.5f},
        {4.0f, 1.8f, 2.0f},
        {8.0f, 2.5f, 3.0f},
    }};
    float safeFallSpeed = 13.0f;       // blocks per second that do no harm
    float fallDamagePerSpeed = 0.05f;  // share of maximum health per unit of speed above it
    float regenDelay = 5.0f;           // seconds without damage before health regenerates
    float respawnGrace = 3.0f;         // seconds of protection after a respawn (applied by the session)
    float chillSlow = 0.6f;
    float chillSeconds = 3.0f;
    std::int32_t chillsToFreeze = 3;  // 0: chills never freeze
    float freezeSeconds = 2.0f;
    float poisonSeconds = 4.0f;
    float lifesteal = 0.3f;
    float bloomHeal = 0.05f;
    float timeStopSeconds = 4.0f;
    float critMultiplier = 1.5f;
    float critChanceMax = 0.75f;
    float dodgeMax = 0.6f;
    float resistMax = 0.8f;
};

// The rank of an exactly matching name (case-sensitive), kNoRank for any other text.
std::uint8_t RankFromName(std::string_view name);

// Writes every default, then reads `path` (the data folder and "combat/rules.json")
// over them; each fault keeps its default and appends one line opening with `path`.
void LoadCombatRules(const std::string& path, CombatRules& rules, ProblemList& problems);

}  // namespace game
