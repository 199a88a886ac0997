#pragma once

#include <cstdint>
#include <string>

#include "content/item_registry.h"

// A small item registry for the inventory, crafting, kit and pouch tests, with
// the ids of its items as constants.
namespace inventory_test {

enum Item : std::uint16_t {
    kCopper,
    kSilver,
    kGold,
    kStone,       // block, stacks to 99
    kIronOre,     // material, a pouch item in the tests
    kStick,       // material, stacks to 99
    kPlanks,      // material, stacks to 99
    kPickaxe,     // tool, stacks to 1
    kHelmet,      // helmet, stacks to 4 so a carried stack of two exists
    kRing,        // ring
    kBackpack20,  // back, 20 slots, stacks to 4
    kBackpack10,  // back, 10 slots
    kPouch9,      // belt, 9 pouch slots
    kWorkbench,   // places the workbench block
    kGem,         // material, stacks to 1
    kItemCount,
};

inline game::ItemDefinition MakeItem(const char* id, game::ItemCategory category, std::uint16_t maxStack,
                                     game::EquipSlot slot = game::EquipSlot::kNone)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = std::string("Nombre de ") + id;
    item.category = category;
    item.maxStack = maxStack;
    item.slot = slot;
    return item;
}

// Registers the items of the enumeration above in its order; false when any was refused.
inline bool FillTestRegistry(game::ItemRegistry& registry)
{
    using game::EquipSlot;
    using game::ItemCategory;
    game::ItemDefinition items[kItemCount] = {
        MakeItem("copper_coin", ItemCategory::kMaterial, 999),
        MakeItem("silver_coin", ItemCategory::kMaterial, 999),
        MakeItem("gold_coin", ItemCategory::kMaterial, 999),
        MakeItem("stone", ItemCategory::kBlock, 99),
        MakeItem("iron_ore", ItemCategory::kMaterial, 99),
        MakeItem("stick", ItemCategory::kMaterial, 99),
        MakeItem("planks", ItemCategory::kMaterial, 99),
        MakeItem("pickaxe", ItemCategory::kTool, 1),
        MakeItem("helmet", ItemCategory::kEquipment, 4, EquipSlot::kHelmet),
        MakeItem("ring", ItemCategory::kEquipment, 1, EquipSlot::kRing),
        MakeItem("backpack20", ItemCategory::kEquipment, 4, EquipSlot::kBack),
        MakeItem("backpack10", ItemCategory::kEquipment, 1, EquipSlot::kBack),
        MakeItem("pouch9", ItemCategory::kEquipment, 1, EquipSlot::kBelt),
        MakeItem("workbench", ItemCategory::kBlock, 99),
        MakeItem("gem", ItemCategory::kMaterial, 1),
    };
    items[kBackpack20].backpack = 20;
    items[kBackpack10].backpack = 10;
    items[kPouch9].pouch = 9;
    items[kWorkbench].placesBlock = blocks::kWorkbench;
    for (game::ItemDefinition& item : items) {
        std::string message;
        if (registry.Register(std::move(item), message) == game::kNoItem) {
            return false;
        }
    }
    return registry.Count() == kItemCount;
}

}  // namespace inventory_test
