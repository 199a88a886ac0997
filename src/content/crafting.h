// Crafting with an inventory: whether a recipe can be made, how many times, and making it.
// Changes only the inventory it is handed; the crafting panel and the session call it.
#pragma once

#include <cstdint>
#include <functional>

#include "content/inventory.h"
#include "content/recipe_book.h"

namespace game {

// Status of one craft, for the crafting panel's button.
enum class CraftStatus : std::uint8_t {
    kCanCraft = 0,
    kNoStation = 1,
    kNoMaterials = 2,
    kNoRoom = 3,
};

// Optional: given every crafted item as a stack of one before it is added (the
// session rolls a rarity for the new copy). An empty function means none.
using CraftFinisher = std::function<void(ItemStack&)>;

// How many times the plain stacks held pay for the recipe's ingredients.
std::uint32_t TimesCraftable(const Recipe& recipe, const Inventory& inventory);
// Adds n items of a result; true when all fitted. With a finisher, one stack at a time.
bool AddCraftedItems(Inventory& inventory, std::uint16_t item, std::uint32_t count, const ItemRegistry& registry,
                     const CraftFinisher& finisher);
// Consumes and produces `crafts` times; the inventory changes only on true.
bool Craft(const Recipe& recipe, std::uint32_t crafts, Inventory& inventory, const ItemRegistry& registry,
           const CraftFinisher& finisher);
// Produces only (creative mode); the inventory changes only on true.
bool CraftWithoutMaterials(const Recipe& recipe, std::uint32_t crafts, Inventory& inventory,
                           const ItemRegistry& registry, const CraftFinisher& finisher);
// Bit s of the station mask is set when station s is available; hand recipes need bit 0 too.
CraftStatus CheckCraft(const Recipe& recipe, const Inventory& inventory, const ItemRegistry& registry,
                       std::uint32_t stationMask, bool creative);
// The largest number of crafts that both the materials and the room allow.
std::uint32_t MaxCraftBatch(const Recipe& recipe, const Inventory& inventory, const ItemRegistry& registry,
                            std::uint32_t stationMask, bool creative);

}  // namespace game
