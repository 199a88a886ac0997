/*
 * Fills an item definition from each table row and checks the hold style that HeldItemStyle
 * derives from the weapon kind, the melee style, the style text, the slot and words in the id.
 * Several rows match more than one rule, so the table also fixes which rule wins.
 */
#include "models/assets/held_item_style.h"

#include <gtest/gtest.h>

#include <string>

#include "content/item_definition.h"

namespace {

using game::EquipSlot;
using game::ItemCategory;
using game::MeleeStyle;
using game::WeaponKind;
using game::WeaponStyle;

TEST(HeldItemStyle, FirstMatchingRuleGivesTheHoldStyle)
{
    // The id alone does not decide: iron_pickaxe is 1 as a melee weapon but 15 with no weapon
    // kind. short_bow_axe gives 7 because its bow kind comes before the word axe. battle_axe gives
    // 2, while the shorter ax falls back to 1, the same as long_sword.
    const struct {
        const char* id;
        WeaponKind kind;
        MeleeStyle melee;
        const char* styleText;
        EquipSlot slot;
        std::uint8_t expected;
    } cases[] = {
        {"iron_pickaxe", WeaponKind::kMelee, MeleeStyle::kSlash, "", EquipSlot::kNone, 1},
        {"iron_pickaxe", WeaponKind::kNone, MeleeStyle::kSlash, "", EquipSlot::kNone, 15},
        {"round_shield", WeaponKind::kNone, MeleeStyle::kSlash, "", EquipSlot::kOffhand, 16},
        {"torch", WeaponKind::kNone, MeleeStyle::kSlash, "", EquipSlot::kNone, 17},
        {"war_hammer", WeaponKind::kMelee, MeleeStyle::kHeavy, "heavy", EquipSlot::kNone, 4},
        {"pike", WeaponKind::kMelee, MeleeStyle::kThrust, "thrust", EquipSlot::kNone, 5},
        {"bone_scythe", WeaponKind::kMelee, MeleeStyle::kSlash, "", EquipSlot::kNone, 6},
        {"hunting_knife", WeaponKind::kMelee, MeleeStyle::kSlash, "", EquipSlot::kNone, 3},
        {"ax", WeaponKind::kMelee, MeleeStyle::kSlash, "", EquipSlot::kNone, 1},
        {"battle_axe", WeaponKind::kMelee, MeleeStyle::kSlash, "", EquipSlot::kNone, 2},
        {"long_sword", WeaponKind::kMelee, MeleeStyle::kSlash, "", EquipSlot::kNone, 1},
        {"rifle", WeaponKind::kHitscan, MeleeStyle::kSlash, "", EquipSlot::kNone, 11},
        {"bazooka", WeaponKind::kRocket, MeleeStyle::kSlash, "", EquipSlot::kNone, 12},
        {"oak_staff", WeaponKind::kStaff, MeleeStyle::kSlash, "", EquipSlot::kNone, 8},
        {"short_bow_axe", WeaponKind::kBow, MeleeStyle::kSlash, "", EquipSlot::kNone, 7},
        {"stone_axe", WeaponKind::kNone, MeleeStyle::kSlash, "", EquipSlot::kNone, 2},
        {"whip_of_x", WeaponKind::kMelee, MeleeStyle::kSlash, "whip", EquipSlot::kNone, 14},
    };
    for (const auto& c : cases) {
        // A new definition per row, so no field carries over from the row before.
        game::ItemDefinition item;
        item.id = c.id;
        item.category = c.kind == WeaponKind::kNone ? ItemCategory::kTool : ItemCategory::kWeapon;
        item.weaponKind = c.kind;
        item.style = c.melee;
        item.styleText = c.styleText;
        item.slot = c.slot;
        EXPECT_EQ(HeldItemStyle(item), c.expected) << c.id << " " << c.styleText;
    }
    // The table uses plain numbers; this ties one of them, the shield's 16, to the enum, so
    // renumbering that entry is noticed.
    EXPECT_EQ(static_cast<std::uint8_t>(WeaponStyle::kShield), 16);
}

}  // namespace
