// The numbers a weapon in the hand works with: its factor from rarity and upgrade, the
// damage and cooldown the player's stats make of the weapon's base values, and the fan
// of a bow's arrows. It reads what it is given and changes nothing.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct PlayerAttackFactors;
struct SessionCharacter;
struct SessionProgression;

namespace game {
struct ItemDefinition;
struct ItemStack;
enum class WeaponKind : std::uint8_t;
}

// The damage kinds the player's bonuses tell apart.
enum class WeaponDamageKind : std::uint8_t {
    kMelee = 4,
    kRanged = 5,  // hitscan, rockets and bows
    kSpell = 6,   // staff spells
};

// (1 + the rarity's damage bonus) × the upgrade factor of the level.
float HeldWeaponFactor(float rarityBonus, std::uint8_t upgradeLevel);

// The held item (`held`, of the `selected` stack) as the hand uses it: null for an empty
// hand, an unknown item, or a weapon or piece of a zone above the player's (which counts as
// nothing held).
const game::ItemDefinition* UsableHeldItem(const game::ItemDefinition* held, const game::ItemStack& selected,
                                           const SessionProgression& progression);

// The player's damage with this weapon: the held-weapon factor times what race, skills,
// gear, health and hour make of the base, with the kind's skill bonus.
float WeaponDamageFor(const PlayerAttackFactors& factors, float heldWeaponFactor, float base, WeaponDamageKind kind);
// The weapon's cooldown over the attack speed of gear and skills; a ranged weapon also
// gets the race's ballistic discipline.
float WeaponCooldownFor(const PlayerAttackFactors& factors, float base, bool ranged);
// Rifles, rocket launchers and bows: the weapons the race's attack-speed trait speeds up.
bool IsRangedWeapon(game::WeaponKind kind);

// Arrow i of a fan turns the base direction about the vertical: 0 for the first, then
// ((i + 1) / 2) × 0.14 radians, to one side for odd i and the other for even i.
Vector3 ArrowDirection(const Vector3& base, std::uint32_t index);

// The arrow count of the held branch weapon (at least 1) and whether it plunges; 1 and
// false when the item carries no branch weapon of one of the player's branches.
struct HeldBranchWeapon {
    bool present = false;
    std::uint8_t arrows = 1;
    bool plunge = false;
};
HeldBranchWeapon BranchWeaponOf(const SessionCharacter& character, const game::ItemDefinition& item);
