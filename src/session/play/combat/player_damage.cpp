/*
 * Turns race, skills, gear and the state of the fight into attack numbers in two stages.
 * PlayerAttackFactorsOf copies what matters out of the session into a plain struct, and the damage
 * and cooldown formulas then work from that struct alone. PlayerSkillEffects adds up the skill
 * trees afresh, whereas the struct takes the sums stored in the progression. Hazard damage and the
 * hit-stop stand apart and write straight into the player's stats and the combat state.
 */
#include "session/play/combat/player_damage.h"

#include <algorithm>

#include "content/combat_juice.h"
#include "rules/race_traits.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"

namespace {

constexpr float kMostDamageBonus = 4.0f;
constexpr float kLeastEquipmentFactor = 0.1f;
constexpr float kLeastSpeedFactor = 0.1f;
constexpr float kMostSpeedFactor = 2.0f;
constexpr float kDodgeRollGraceSeconds = 0.38f;

}  // namespace

game::SkillEffects PlayerSkillEffects(const AppContext& app, const SessionCharacter& character)
{
    game::SkillEffects total{};
    if (app.skillTrees == nullptr) return total;
    for (const auto& [name, ranks] : character.skills.byTree) {
        const game::SkillTree* tree = game::FindSkillTree(*app.skillTrees, name);
        if (tree == nullptr) continue;
        const game::SkillEffects effects = game::SumSkillEffects(*tree, ranks);
        // Effects of different trees add up rather than multiply: 0.10 and 0.05 for the same
        // effect make 0.15. A tree name that the table lacks was skipped above and adds nothing.
        for (std::size_t i = 0; i < total.size(); ++i) total[i] += effects[i];
    }
    return total;
}

PlayerAttackFactors PlayerAttackFactorsOf(const AppContext& app, const SessionCharacter& character,
                                          const SessionProgression& progression, const SessionCombat& combat,
                                          const game::CombatStats& player, bool night)
{
    PlayerAttackFactors factors;
    factors.sessionDamageFactor = combat.damageFactor;
    if (app.races != nullptr) {
        // An unknown race is the neutral one: every factor 1, no traits.
        const game::RaceTraits& race = *game::FindRace(*app.races, character.hero.race);
        factors.raceDamage = race.damage;
        factors.raceLowHealthBonus = race.traits[game::kTraitBattleThirst];
        factors.raceNightBonus = race.traits[game::kTraitNightVigor];
        factors.raceAttackSpeedBonus = race.traits[game::kTraitRangedCooldown];
    }
    // The skills and the worn gear as the last refresh of the player summed them.
    factors.skills = progression.skillBonuses;
    factors.equipmentDamage = progression.totals.stats[game::StatId::kDamage];
    factors.equipmentAttackSpeed = progression.totals.stats[game::StatId::kAttackSpeed];
    factors.health = player.health;
    factors.maxHealth = player.maxHealth;
    factors.night = night;
    return factors;
}

float ConditionalDamageFactor(const PlayerAttackFactors& factors)
{
    // A maximum of 0 counts as full health, which avoids the division and gives no thirst. With 25
    // of 100 health and a low-health bonus of 0.4, three quarters are missing and thirst is 1.3; a
    // night bonus of 0.1 makes it 1.43. The clamp keeps health above the maximum from lowering the
    // damage.
    const float share = factors.maxHealth != 0.0f ? factors.health / factors.maxHealth : 1.0f;
    const float thirst = 1.0f + std::clamp(1.0f - share, 0.0f, 1.0f) * factors.raceLowHealthBonus;
    return thirst * (1.0f + (factors.night ? factors.raceNightBonus : 0.0f));
}

float PlayerDamage(const PlayerAttackFactors& factors, float base, std::size_t skillSlot)
{
    // A slot past the end of the array simply gives no bonus of its own. Passing kSkillDamage as
    // the slot would count that bonus twice.
    const float slotBonus = skillSlot < factors.skills.size() ? factors.skills[skillSlot] : 0.0f;
    // With a slot bonus of 0.5, a general one of 0.2 and equipment at 0.5 this is 1.5 × 1.2 × 1.5
    // = 2.7; equipment at 2.0 would make 5.4 and is cut to 4. The session, race and conditional
    // factors multiply outside this limit.
    const float bonus =
        std::min(kMostDamageBonus, (1.0f + slotBonus) * (1.0f + factors.skills[game::kSkillDamage]) *
                                       std::max(kLeastEquipmentFactor, 1.0f + factors.equipmentDamage));
    return base * factors.sessionDamageFactor * factors.raceDamage * bonus * ConditionalDamageFactor(factors);
}

float PlayerAttackCooldown(const PlayerAttackFactors& factors, float base, bool racial)
{
    // The floor guards the equipment part alone, the ceiling the product. Equipment at 0.5 and
    // skills at 0.2 give 1.8, so a base of 0.9 s becomes 0.5 s. The racial division comes after
    // the ceiling and can go beyond it.
    const float speed = std::min(kMostSpeedFactor, std::max(kLeastSpeedFactor, 1.0f + factors.equipmentAttackSpeed) *
                                                       (1.0f + factors.skills[game::kSkillAttackSpeed]));
    const float cooldown = base / speed;
    return racial ? cooldown / (1.0f + factors.raceAttackSpeedBonus) : cooldown;
}

game::DamageResult ApplyHazardDamageToPlayer(game::CombatStats& player, const game::IncomingHit& hit,
                                             float secondsSinceDodgeRoll, const game::CombatRules& rules)
{
    const float grace = player.graceTimer;
    const bool rollGrace =
        secondsSinceDodgeRoll < kDodgeRollGraceSeconds && grace > 0.0f && grace <= kDodgeRollGraceSeconds;
    if (rollGrace) player.graceTimer = 0.0f;
    const game::DamageResult result = game::TakeDamage(player, hit, rules);
    // The saved grace goes back whatever TakeDamage left in the timer, so the roll keeps its
    // remaining protection against other hits.
    if (rollGrace) player.graceTimer = grace;
    return result;
}

void StartHitStop(SessionCombat& combat, const game::CombatJuice& juice)
{
    // Taking the larger value means that several hits at once don't add up, and a longer stop
    // already running isn't cut short.
    if (juice.enabled) combat.hitStopSeconds = std::max(combat.hitStopSeconds, juice.hitstopSeconds);
}
