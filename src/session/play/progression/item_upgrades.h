// Raising an item's level with jewels and taking its cracks off with its repair material:
// a click with the jewel or the material on the cursor, and the tooltip lines of the next step.
// Both work on the stacks they are given; the session commits them and tells the player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "world/block_ids.h"

namespace game {
struct ItemRegistry;
struct PriceBook;
struct RecipeBook;
}  // namespace game

// What the upgrade step reads: the registry, and the recipes and price book that name
// an item's repair material (either may be null).
struct UpgradeTables {
    const game::ItemRegistry& items;
    const game::RecipeBook* recipes = nullptr;
    const game::PriceBook* prices = nullptr;
};

inline constexpr std::uint8_t kCracksThatBreak = 8;
inline constexpr std::uint8_t kNoFallFromLevel = 15;    // from here a failure keeps the level
inline constexpr std::uint8_t kAnnouncedFromLevel = 15; // upgrades this high are told to everyone

// The first ingredient of the first recipe that makes the item, else the ingot of the
// item's zone; 0xFFFF when that does not exist.
std::uint16_t RepairMaterial(const UpgradeTables& tables, std::uint16_t item);
// The item of the jewel of kind 1-3; 0xFFFF for another kind or when the content lacks it.
std::uint16_t JewelItem(const game::ItemRegistry& items, std::uint8_t kind);
// The display name of the jewel of kind 1-3; "joya" otherwise.
std::string JewelName(const game::ItemRegistry& items, std::uint8_t kind);
// A forge, an anvil, a runic or elven forge, a titan anvil or the creation altar within reach.
bool NearForgeOrAnvil(std::uint32_t stationMask);
// Units of the material one crack costs at this level.
std::uint32_t RepairCost(std::uint8_t level);

// What one click did, for the session to show, hear, log and share.
struct UpgradeClick {
    bool handled = false;        // false: an ordinary inventory click
    bool changed = false;        // the item changed: the equipment is recomputed
    std::string message;         // the HUD line, Spanish; empty for none
    std::string logLine;
    std::string chatLine;        // told to everyone in a network game; empty for none
    const char* sound = nullptr; // none when null
    float volume = 0.0f;
    BlockId burstBlock = blocks::kAir;
    int burstCount = 0;
};

// A click on `target` with `cursor`: an upgrade when the cursor holds a jewel, else a
// repair when it holds the target's material. `random` is the session's upgrade draw.
UpgradeClick RunUpgradeClick(const UpgradeTables& tables, game::ItemStack& target, game::ItemStack& cursor,
                             std::uint32_t stationMask, std::uint32_t& random);

// The tooltip lines of the next upgrade or repair of `target` with `cursor`; possibly none.
std::vector<std::string> DescribeUpgradeRequirements(const UpgradeTables& tables, const game::ItemStack& target,
                                                     const game::ItemStack& cursor, std::uint32_t stationMask);
