#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct GameSession;

namespace game {
struct ItemDefinition;
}

// The numbers a weapon in the hand works with: its factor from rarity and upgrade, the
// damage and cooldown the player's stats make of the weapon's base values, and the fan
// of a bow's arrows.

// The damage kinds the player's bonuses tell apart.
enum class WeaponDamageKind : std::uint8_t {
    kMelee = 4,
    kRanged = 5,  // hitscan, rockets and bows
    kSpell = 6,   // staff spells
};

// (1 + the rarity's damage bonus) × the upgrade factor of the level.
float HeldWeaponFactor(float rarityBonus, std::uint8_t upgradeLevel);

// The held item as the hand uses it: null for an empty hand, an unknown item, or a weapon
// or piece of a zone above the player's (which counts as nothing held).
const game::ItemDefinition* UsableHeldItem(const GameSession& session);

// base × the held-weapon factor × the session's damage factor × min(4, (1 + the kind's
// bonus) × (1 + the general damage bonus)).
float WeaponDamageFor(const GameSession& session, float base, WeaponDamageKind kind);
// base / min(2, 1 + the equipment's attack speed), and also / (1 + the skills' attack
// speed) when attack speed applies.
float WeaponCooldownFor(const GameSession& session, float base, bool attackSpeedApplies);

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
HeldBranchWeapon BranchWeaponOf(const GameSession& session, const game::ItemDefinition& item);
