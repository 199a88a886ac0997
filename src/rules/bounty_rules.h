// The hunting boards' tuning, read from "world/bounties.json": how many contracts a
// board shows and for how long, what a contract pays in coins, ore and experience, and
// which items are the coins. Every value has a default, so a missing file is no fault.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/rule_values.h"

namespace game {

struct ItemRegistry;

// Ore added to the payment of contracts up to `maxLevel`.
struct OreTier {
    std::int32_t maxLevel = 1;
    std::uint16_t item = 0xFFFF;
    std::uint16_t count = 1;
};

struct BountyRules {
    std::int32_t offers = 3;     // contracts one board shows
    std::int32_t pool = 6;       // candidates kept before the shuffle; never below `offers`
    std::int32_t maxActive = 3;  // contracts a player holds at once
    float refreshDays = 3.0f;    // game days one offer list lasts
    float copperBase = 30.0f;    // copper of a level-1 contract
    float copperExp = 1.45f;     // the level's exponent in the copper formula
    float xpKills = 2.0f;        // experience as kills of the contract's level
    std::int32_t coinRatio = 100;  // copper per silver and silver per gold
    std::uint16_t copperItem = 0xFFFF;
    std::uint16_t silverItem = 0xFFFF;
    std::uint16_t goldItem = 0xFFFF;
    std::vector<OreTier> oreTiers;         // ascending `maxLevel`
    std::vector<std::string> neverRandom;  // species ids never offered
};

inline constexpr const char* kBountyRulesFile = "world/bounties.json";

// Resets `rules` to the defaults, then reads the file at `path`. Each fault adds one line
// that opens with "world/bounties.json" and keeps that value's default; true when none did.
bool LoadBountyRules(const std::string& path, const ItemRegistry& registry, BountyRules& rules,
                     ProblemList& problems);

}  // namespace game
