/*
 * Picks a hold style by falling through three sources: the item's style text, then its weapon
 * kind, then words in its id and its equipment slot. Melee weapons take a second look at their own
 * style and id. The first match wins, so the order of the tests decides items that fit several.
 */
#include "models/assets/held_item_style.h"

#include "content/item_definition.h"

namespace {

std::uint8_t Style(game::WeaponStyle style)
{
    return static_cast<std::uint8_t>(style);
}

bool Contains(std::string_view id, std::string_view word)
{
    return id.find(word) != std::string_view::npos;
}

std::uint8_t MeleeHoldStyle(const game::ItemDefinition& item)
{
    using game::WeaponStyle;
    const std::string_view id = item.id;
    // A heavy or thrusting melee style beats any word in the id, so a heavy axe is held as heavy.
    if (item.style == game::MeleeStyle::kHeavy)
        return Style(WeaponStyle::kHeavy);
    if (item.style == game::MeleeStyle::kThrust)
        return Style(WeaponStyle::kThrust);
    if (Contains(id, "scythe"))
        return Style(WeaponStyle::kScythe);
    if (Contains(id, "dagger") || Contains(id, "knife"))
        return Style(WeaponStyle::kDagger);
    if (id.size() < 3 || !Contains(id, "axe"))
        return Style(WeaponStyle::kSword);
    // A pickaxe swings like a sword; any other axe as an axe.
    return Contains(id, "pickaxe") ? Style(WeaponStyle::kSword) : Style(WeaponStyle::kAxe);
}

}  // namespace

std::uint8_t HeldItemStyle(const game::ItemDefinition& item)
{
    using game::WeaponKind;
    using game::WeaponStyle;
    if (!item.styleText.empty()) {
        // Names are listed from style 1, hence i + 1: "axe" at index 1 gives 2. Text that matches
        // no name is ignored and the weapon kind decides.
        for (std::size_t i = 0; i < kHoldStyleNames.size(); ++i) {
            if (item.styleText == kHoldStyleNames[i])
                return static_cast<std::uint8_t>(i + 1);
        }
    }
    switch (item.weaponKind) {
    case WeaponKind::kHitscan: return Style(WeaponStyle::kHitscan);
    case WeaponKind::kRocket: return Style(WeaponStyle::kRocket);
    case WeaponKind::kStaff: return Style(WeaponStyle::kStaff);
    case WeaponKind::kBow: return Style(WeaponStyle::kBow);
    case WeaponKind::kMelee: return MeleeHoldStyle(item);
    case WeaponKind::kNone: break;
    }
    const std::string_view id = item.id;
    // "pick" has to be tested before "axe", because "pickaxe" contains both.
    if (Contains(id, "pick"))
        return Style(WeaponStyle::kPick);
    if (Contains(id, "axe"))
        return Style(WeaponStyle::kAxe);
    if (item.slot == game::EquipSlot::kOffhand)
        return Style(WeaponStyle::kShield);
    return kPlainHoldStyle;
}
