#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "rules/bounty_rules.h"

// What a hunting board offers and what a contract pays. The offers are a pure function of
// the species table, the board's danger and place and the day, so every player who looks
// at one board in one refresh period sees the same contracts without anything being saved.

namespace game {

struct CreatureSpecies;
struct ItemRegistry;

struct BountyReward {
    std::uint32_t gold = 0;
    std::uint32_t silver = 0;
    std::uint32_t copper = 0;
    std::uint16_t oreItem = 0xFFFF;
    std::uint16_t oreCount = 0;
};

// The refresh period of a day: day / max(refreshDays, 0.25) in single precision, truncated.
std::uint32_t BountyPeriod(const BountyRules& rules, std::uint32_t day);

// At most `offers` species indices, the uniques nearest the board's level in a shuffle
// seeded by the period and the board, in ascending base level.
std::vector<std::int32_t> BuildBountyOffers(const std::vector<CreatureSpecies>& species, std::int32_t boardLevel,
                                            const Vector3i& board, std::uint32_t day, const BountyRules& rules);

BountyReward ComputeBountyReward(std::int32_t level, const BountyRules& rules);

// "2 de oro, 5 de plata y 40 de cobre"; "nada" when no coin is paid.
std::string FormatBountyCoins(const BountyReward& reward);

// The coins, then " · <ore name> x<count>" when the ore names an item.
std::string FormatBountyReward(std::int32_t level, const BountyRules& rules, const ItemRegistry& items);

}  // namespace game
