// The upgrade probe's runs on a copy of the item of the first inventory slot: the needed jewel
// or the repair material is held on the pointer for each click, as a player would, until the
// copy reaches +20, breaks or 3000 attempts are spent. Every rule the clicks break is logged
// with "(mal)". The pointer's own stack is kept aside and given back; the slot is untouched.
#pragma once

#include <cstdint>

struct CommandWorld;
struct ProgressionWorld;
namespace game {
struct ItemStack;
}

inline constexpr std::uint32_t kUpgradeProbeAttempts = 3000;
inline constexpr std::uint16_t kUpgradeProbeMaterial = 200;  // held for each repair click
inline constexpr std::uint8_t kUpgradeProbeRepairWear = 6;     // cracks at which the probe repairs
inline constexpr std::uint32_t kProbeForgeStation = 1u << 2;  // the station mask of a forge at hand

// What the runs came to, as the closing log line tells it.
struct UpgradeProbeTally {
    std::uint32_t attempts = 0;
    std::uint32_t risen = 0;
    std::uint32_t failed = 0;  // the level did not rise, or the item broke
    std::uint32_t cracksRepaired = 0;
    bool broke = false;
    std::uint8_t level = 0;  // where the copy ended
    std::uint8_t wear = 0;
};

// A fresh stack of `count` of `item`: whatever the stack held before (level, rarity, affixes,
// sculpt, wear) is gone, so each click starts from a plain pile.
void SetProbeStack(game::ItemStack& stack, std::uint16_t item, std::uint16_t count);

// The runs, their log lines and the equipment recomputed at the end.
UpgradeProbeTally RunUpgradeProbe(const ProgressionWorld& world, const CommandWorld& chat);
