// What a death takes out of the inventory: the share of the listed items (the coins) and,
// at the medium level, a few plain backpack stacks fall where the player died; at the hard
// levels everything goes into the grave, each stack with the slot it came from.
#pragma once

#include <cstdint>
#include <vector>

#include "content/inventory.h"
#include "content/item_stack.h"

namespace game {
struct DeathRules;
}

// Death-loss levels, as the difficulties number them.
inline constexpr std::uint8_t kDeathKeepsAll = 0;
inline constexpr std::uint8_t kDeathLosesShare = 1;
inline constexpr std::uint8_t kDeathLosesShareAndItems = 2;
inline constexpr std::uint8_t kDeathLeavesGrave = 3;
inline constexpr std::uint8_t kDeathLostForGood = 4;

// The grave index of a piece taken from the equipment.
inline constexpr std::uint16_t kWornGraveIndex = 0xFFFF;

struct DeathDrops {
    std::vector<game::ItemStack> dropped;  // fall at the death spot
    std::vector<game::ItemStack> grave;    // go into the grave, in order
    std::vector<std::uint16_t> graveSlots;  // the slot of each grave stack; kWornGraveIndex for worn pieces
    bool lostForGood = false;
};

// The level in force: the world's difficulty, raised to the hero's own unless the server
// forces its difficulty.
std::uint8_t DeathLossLevel(std::uint8_t worldDifficulty, std::uint8_t heroDifficulty, bool forced);

// Takes from the 117 slots and the equipment what a death at `level` costs. `random` is the
// session's draw state (a zero state starts from 0x9E3779B9).
DeathDrops BuildDeathDrops(std::uint8_t level, game::Inventory& inventory, const game::DeathRules& rules,
                           std::uint32_t& random);
