/*
 * Turns a held weapon's base values into the numbers an attack uses, reading the session without
 * changing it. UsableHeldItem decides whether the item counts at all; damage and cooldown then
 * combine the equipment totals with the skill bonuses, and BranchWeaponOf and ArrowDirection give
 * a bow its arrow count and spread.
 */
#include "session/weapons/weapon_values.h"

#include <algorithm>
#include <cmath>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/equipment_upgrades.h"
#include "rules/skill_trees.h"
#include "session/game_session.h"
#include "session/input/held_item.h"
#include "session/progression/evolution_path.h"

namespace {

constexpr float kMostDamageBonus = 4.0f;
constexpr float kMostSpeedFactor = 2.0f;
constexpr float kLeastSpeedFactor = 0.1f;
constexpr float kArrowFanRadians = 0.14f;

int SkillIndexOf(WeaponDamageKind kind)
{
    switch (kind) {
    case WeaponDamageKind::kMelee: return game::kSkillMeleeDamage;
    case WeaponDamageKind::kRanged: return game::kSkillRangedDamage;
    case WeaponDamageKind::kSpell: return game::kSkillSpellDamage;
    }
    return game::kSkillDamage;
}

}  // namespace

float HeldWeaponFactor(float rarityBonus, std::uint8_t upgradeLevel)
{
    return (1.0f + rarityBonus) * game::UpgradePower(upgradeLevel);
}

const game::ItemDefinition* UsableHeldItem(const GameSession& session)
{
    const game::ItemDefinition* item = HeldItem(session);
    if (item == nullptr) return nullptr;
    // The equipment recompute empties its copy of the held stack when the item lies above
    // the player's zone; it speaks for the stack it saw selected.
    const SessionProgression& progression = session.progression;
    const game::ItemStack& selected = SelectedStack(session);
    // Judged only when the last recompute saw this same item selected: heldForChanges then
    // matches, and a differing heldForStats means it was refused. Just after a change of slot the
    // item passes until the next recompute.
    if (progression.refreshed && progression.heldForChanges.item == selected.item &&
        progression.heldForStats.item != selected.item)
        return nullptr;
    return item;
}

float WeaponDamageFor(const GameSession& session, float base, WeaponDamageKind kind)
{
    const game::SkillEffects& skills = session.progression.skillBonuses;
    const float general = session.progression.totals.stats[game::StatId::kDamage] + skills[game::kSkillDamage];
    // The cap holds for the bonuses alone, not for the held-weapon or session factors. A kind
    // bonus of 0.5 and a general one of 1.0 give 1.5 × 2 = 3; with a general bonus of 2.0 the 4.5
    // is cut to 4.
    const float bonus = std::min(kMostDamageBonus, (1.0f + skills[SkillIndexOf(kind)]) * (1.0f + general));
    return base * session.weapons.heldWeaponFactor * session.combat.damageFactor * bonus;
}

float WeaponCooldownFor(const GameSession& session, float base, bool attackSpeedApplies)
{
    const float statSpeed = session.progression.totals.stats[game::StatId::kAttackSpeed];
    // The lower limit keeps the divisor above zero: an attack speed of -1 makes the cooldown ten
    // times as long.
    float cooldown = base / std::clamp(1.0f + statSpeed, kLeastSpeedFactor, kMostSpeedFactor);
    if (attackSpeedApplies) {
        const float skillSpeed = session.progression.skillBonuses[game::kSkillAttackSpeed];
        // The skill part has no upper limit, and is left out when it would divide by zero or a
        // negative number.
        if (1.0f + skillSpeed > 0.0f) cooldown /= 1.0f + skillSpeed;
    }
    return cooldown;
}

Vector3 ArrowDirection(const Vector3& base, std::uint32_t index)
{
    if (index == 0) return base;
    const float turns = static_cast<float>((index + 1) / 2);
    // Whole-number division pairs the arrows: 1 and 2 turn by 0.14 radians to either side, 3 and 4
    // by 0.28.
    const float angle = (index % 2 == 1 ? 1.0f : -1.0f) * turns * kArrowFanRadians;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Only x and z turn, so the arrow keeps its climb and its length.
    return {base.x * c - base.z * s, base.y, base.x * s + base.z * c};
}

HeldBranchWeapon BranchWeaponOf(const GameSession& session, const game::ItemDefinition& item)
{
    HeldBranchWeapon weapon;
    if (!item.hasAffinity || item.branch.empty()) return weapon;
    // The item's branch must be among the player's evolutions, else the defaults of one arrow and
    // no plunge stand.
    if (CountBranchMatches(session.character.state.evolutionNames, item.branch) <= 0) return weapon;
    weapon.present = true;
    // An item that lists no shots still fires one arrow.
    weapon.arrows = std::max<std::uint8_t>(1, item.shots);
    weapon.plunge = item.diveBonus;
    return weapon;
}
