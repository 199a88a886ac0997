#pragma once

#include <cstdint>
#include <string>

#include "content/item_registry.h"
#include "rules/rarity_rules.h"

// A small item registry for the save-file tests: a stackable block, armour for
// two slots, a ring, and rarity rules with three rarities and two affixes.
namespace hero_test {

enum Item : std::uint16_t {
    kStone,   // block, stacks to 99
    kHelmet,  // helmet, armour
    kBoots,   // boots, armour
    kRing,    // ring
    kItemCount,
};

inline game::ItemDefinition MakeItem(const char* id, game::ItemCategory category, std::uint16_t maxStack,
                                     game::EquipSlot slot = game::EquipSlot::kNone)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.category = category;
    item.maxStack = maxStack;
    item.slot = slot;
    if (slot != game::EquipSlot::kNone)
        item.equipStats[game::StatId::kArmor] = 2.0f;
    return item;
}

inline game::RarityRules MakeRarityRules()
{
    game::RarityRules rules;
    for (const char* id : {"common", "rare", "epic"}) {
        game::Rarity rarity;
        rarity.id = id;
        rules.rarities.push_back(rarity);
    }
    for (const char* id : {"armor", "health"}) {
        game::AffixProperty affix;
        affix.id = id;
        rules.affixes.push_back(affix);
    }
    return rules;
}

// Registers the items above in their order; false when any was refused.
inline bool FillRegistry(game::ItemRegistry& registry)
{
    using game::EquipSlot;
    using game::ItemCategory;
    game::ItemDefinition items[kItemCount] = {
        MakeItem("stone", ItemCategory::kBlock, 99),
        MakeItem("helmet", ItemCategory::kEquipment, 1, EquipSlot::kHelmet),
        MakeItem("boots", ItemCategory::kEquipment, 1, EquipSlot::kBoots),
        MakeItem("ring", ItemCategory::kEquipment, 1, EquipSlot::kRing),
    };
    for (std::uint16_t i = 0; i < kItemCount; ++i) {
        std::string message;
        if (registry.Register(std::move(items[i]), message) != i)
            return false;
    }
    return true;
}

}  // namespace hero_test
