/*
 * Works out the usability, damage, cooldown and arrow fan of the held weapon from the values
 * passed in. HeldWeaponFactor gives the factor that WeaponDamageFor multiplies onto the player's
 * own damage, and BranchWeaponOf gives the arrow count whose indices go to ArrowDirection. Nothing
 * is stored between calls.
 */
#include "session/play/weapons/weapon_values.h"

#include <algorithm>
#include <cmath>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/equipment_upgrades.h"
#include "rules/skill_trees.h"
#include "session/play/combat/player_damage.h"
#include "session/play/progression/evolution_path.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"

namespace {

constexpr float kArrowFanRadians = 0.14f;

std::size_t SkillIndexOf(WeaponDamageKind kind)
{
    switch (kind) {
    case WeaponDamageKind::kMelee: return game::kSkillMeleeDamage;
    case WeaponDamageKind::kRanged: return game::kSkillRangedDamage;
    case WeaponDamageKind::kSpell: return game::kSkillSpellDamage;
    }
    // Reached only by a value outside the three kinds, which then falls back to kSkillDamage.
    return game::kSkillDamage;
}

}  // namespace

float HeldWeaponFactor(float rarityBonus, std::uint8_t upgradeLevel)
{
    return (1.0f + rarityBonus) * game::UpgradePower(upgradeLevel);
}

// Hides the item only when the recompute saw this same item selected and its stats copy holds
// another. Before the first refresh, or just after a switch to a different item, the held item
// passes unchanged.
const game::ItemDefinition* UsableHeldItem(const game::ItemDefinition* held, const game::ItemStack& selected,
                                           const SessionProgression& progression)
{
    if (held == nullptr) return nullptr;
    // The equipment recompute empties its copy of the held stack when the item lies above
    // the player's zone; it speaks for the stack it saw selected.
    if (progression.refreshed && progression.heldForChanges.item == selected.item &&
        progression.heldForStats.item != selected.item)
        return nullptr;
    return held;
}

float WeaponDamageFor(const PlayerAttackFactors& factors, float heldWeaponFactor, float base, WeaponDamageKind kind)
{
    return heldWeaponFactor * PlayerDamage(factors, base, SkillIndexOf(kind));
}

float WeaponCooldownFor(const PlayerAttackFactors& factors, float base, bool ranged)
{
    return PlayerAttackCooldown(factors, base, ranged);
}

bool IsRangedWeapon(game::WeaponKind kind)
{
    return kind == game::WeaponKind::kHitscan || kind == game::WeaponKind::kRocket || kind == game::WeaponKind::kBow;
}

Vector3 ArrowDirection(const Vector3& base, std::uint32_t index)
{
    if (index == 0) return base;
    // Integer division pairs the arrows: indices 1 and 2 give one turn, 3 and 4 give two, so the
    // angles run 0, +0.14, -0.14, +0.28, -0.28.
    const float turns = static_cast<float>((index + 1) / 2);
    const float angle = (index % 2 == 1 ? 1.0f : -1.0f) * turns * kArrowFanRadians;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {base.x * c - base.z * s, base.y, base.x * s + base.z * c};
}

HeldBranchWeapon BranchWeaponOf(const SessionCharacter& character, const game::ItemDefinition& item)
{
    HeldBranchWeapon weapon;
    const std::optional<BranchBonus> bonus = BranchBonusOfItem(item, character.state.evolutionNames);
    if (!bonus) return weapon;
    weapon.present = true;
    // A bonus with zero shots still gives one arrow, so a bow never fires nothing.
    weapon.arrows = std::max<std::uint8_t>(1, bonus->shots);
    weapon.plunge = bonus->diveBonus;
    return weapon;
}
