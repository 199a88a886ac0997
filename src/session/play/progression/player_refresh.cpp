/*
 * Turns base stats, race modifiers, skill effects and equipment totals into the player's combat
 * record, vitals maxima and movement values. RefreshPlayer gathers the inputs from the session,
 * ComputePlayerRefresh does the arithmetic on them alone, and RefreshPlayer then writes the result
 * to the progression record, the live combat record, the step state and the body. The equipment
 * totals are read and not computed here, so they must be up to date before a refresh. The figures
 * start again from the stored base stats and base movement, so repeated refreshes do not pile up
 * bonuses.
 */
#include "session/play/progression/player_refresh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/item_definition.h"
#include "models/assets/model_assets.h"
#include "models/races/model_sets.h"
#include "models/races/race_forms.h"
#include "rules/vitals.h"
#include "session/play/progression/character_skills.h"
#include "session/play/progression/progression_world.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/progression/evolution_path.h"
#include "session/play/rules/player_combat_stats.h"

namespace {

using game::StatId;

float Bonus(const game::SkillEffects& bonuses, game::SkillEffect effect)
{
    return bonuses[static_cast<std::size_t>(effect)];
}

float Trait(const game::RaceTraits& race, game::RaceTrait trait)
{
    return race.traits[static_cast<std::size_t>(trait)];
}

// Wings count either as a hang glider or as flapping wings, never as both. With no wings both
// flags are false, the glide fall is 0 and the glide speed is a neutral multiplier of 1.
void FillWings(const game::EquipmentTotals& totals, PlayerMovementParams& movement)
{
    const game::ItemDefinition* wings = totals.wings;
    movement.flapping = wings != nullptr && !wings->hasHangGlider;
    movement.hangGlider = wings != nullptr && wings->hasHangGlider;
    // Without a hang glider these three keep what `movement` already holds, which is the base
    // movement copied in by ComputePlayerRefresh.
    if (movement.hangGlider) {
        movement.gliderRatio = wings->gliderRatio;
        movement.gliderSpeed = wings->gliderSpeed;
        movement.gliderMaxSpeed = wings->gliderMaxSpeed;
    }
    movement.glideFall = wings != nullptr ? wings->equipStats[StatId::kGlideFall] : 0.0f;
    // Each wings level adds 2% to the item's own value: 1.5 at level 10 gives 1.5 * 1.2 = 1.8.
    movement.glideSpeed = wings != nullptr ? wings->equipStats[StatId::kGlideSpeed] *
                                                 (1.0f + kWingGlidePerLevel * static_cast<float>(totals.wingsLevel))
                                           : 1.0f;
    // Leave to fly comes from the summed equipment stats and does not depend on a wings item being
    // worn.
    movement.flyingAllowed = totals.stats[StatId::kFly] > 0.0f;
}

// The static neutral race outlives the call, which matters because PlayerRefreshInputs keeps the
// returned reference.
const game::RaceTraits& RaceRules(const AppContext& app, const std::string& raceId)
{
    static const game::RaceTraits kNeutralRace;
    return app.races != nullptr ? *game::FindRace(*app.races, raceId) : kNeutralRace;
}

void ApplyMovement(PhysicsBody& body, const PlayerMovementParams& movement)
{
    body.walkSpeed = movement.walkSpeed;
    body.jumpSpeed = movement.jumpSpeed;
    body.swimSpeed = movement.swimSpeed;
    body.gliderEquipped = movement.hangGlider ? 1 : 0;
    body.glideRatio = movement.gliderRatio;
    body.glideMinSpeed = movement.gliderSpeed;
    body.glideMaxSpeed = movement.gliderMaxSpeed;
    body.glideFallSpeed = movement.glideFall;
    body.airSpeedMultiplier = movement.glideSpeed;
    body.canHover = movement.flapping ? 1 : 0;
}

// Race and sex give the base variant, which goes into the choice of the evolution form. The form's
// row is both built and recorded as the race of the local model set. Without model assets there is
// nothing to build.
void RebuildModel(const ProgressionWorld& world, const std::string& raceId)
{
    if (world.app.models == nullptr) return;
    ModelAssets& assets = *world.app.models;
    const Character& hero = world.character.hero;
    const std::int32_t race = world.character.state.raceIndex;
    const std::int32_t base = RaceVariantIndex(assets, race, hero.female);
    const std::int32_t form =
        EvolutionFormModel(world.character.state.evolutionNames, RaceEvolution(assets, race), hero.female, base);
    static const std::vector<std::uint8_t> kNoChoices;
    // Appearance choices belong to the race they are stored with; when the race in play is another
    // one, the model is built with none.
    const std::vector<std::uint8_t>& choices = hero.race == raceId ? hero.appearance : kNoChoices;
    IRenderDevice* device = world.device != nullptr ? world.device->get() : nullptr;
    assets.localModelSet = game::BuildRaceModelSet(assets, device, form, choices);
    assets.localModelSetRace = form;
}

}  // namespace

PlayerRefreshResult ComputePlayerRefresh(const PlayerRefreshInputs& inputs)
{
    PlayerRefreshResult result;
    // Without a tree or ranks the bonuses stay at zero, which turns each `1 + bonus` factor below
    // into 1.
    if (inputs.tree != nullptr && inputs.ranks != nullptr)
        result.bonuses = game::SumSkillEffects(*inputs.tree, *inputs.ranks);
    const game::SkillEffects& s = result.bonuses;
    const game::RaceTraits& m = inputs.race;
    const game::StatBlock& worn = inputs.totals.stats;

    // Race and skill factors multiply: a race health of 1.2 and a skill bonus of 0.1 give 1.2 *
    // 1.1 = 1.32. The same factor scales the base stats and the equipment's share.
    const float healthFactor = m.health * (1.0f + Bonus(s, game::kSkillHealth));
    const float armorFactor = m.armor * (1.0f + Bonus(s, game::kSkillArmor));
    const float regenFactor = m.regen * (1.0f + Bonus(s, game::kSkillRegen));
    result.baseRecord.health = inputs.baseStats.health * healthFactor;
    result.baseRecord.armor = inputs.baseStats.armor * armorFactor;
    // Damage takes two skill effects that multiply each other: 0.1 and 0.5 give 1.1 * 1.5 = 1.65.
    // The equipment's damage is left unscaled.
    result.baseRecord.damage = inputs.baseStats.damage * m.damage * (1.0f + Bonus(s, game::kSkillDamage)) *
                               (1.0f + Bonus(s, game::kSkillMeleeDamage));
    result.baseRecord.regen = inputs.baseStats.regen * regenFactor;
    result.baseRecord.level = inputs.baseStats.level;
    result.equipmentRecord = game::EquipmentBaseStats(inputs.totals);
    result.equipmentRecord.health *= healthFactor;
    result.equipmentRecord.armor *= armorFactor;
    result.equipmentRecord.regen *= regenFactor;

    // Only health, armour and regeneration are swapped for their scaled values; critical chance,
    // dodge and resistances pass through as worn.
    game::StatBlock equipment = worn;
    equipment[StatId::kHealth] = result.equipmentRecord.health;
    equipment[StatId::kArmor] = result.equipmentRecord.armor;
    equipment[StatId::kRegen] = result.equipmentRecord.regen;
    result.computed = game::ComputePlayerCombatStats(result.baseRecord, inputs.level, equipment, inputs.combat);

    PlayerMovementParams& movement = result.movement;
    // The copy comes first so that fields not set below keep their base values; FillWings relies
    // on it.
    movement = inputs.baseMovement;
    // The worn part is floored at 0.1 before the skill factor, and the product is capped at 2:
    // worn 0.8 with skill 0.2 gives 1.8 * 1.2 = 2.16, cut to 2. The race's speed is applied after
    // the cap, so a fast race can still go beyond it.
    const float walkFactor =
        std::min(kWalkFactorMost,
                 std::max(kWalkFactorLeast, 1.0f + worn[StatId::kMoveSpeed]) * (1.0f + Bonus(s, game::kSkillSpeed)));
    movement.walkSpeed = inputs.baseMovement.walkSpeed * m.speed * walkFactor;
    FillWings(inputs.totals, movement);
    // Jump height grows with the square of the take-off speed, so the boosts go in under a root: a
    // boost of 0.44 means 44% more height from 1.2 times the speed.
    movement.jumpSpeed = std::sqrt(1.0f + Trait(m, game::kTraitJumpBoost)) * inputs.baseMovement.jumpSpeed *
                         std::sqrt(1.0f + Bonus(s, game::kSkillJump));
    // Only the worn part has a floor here, and unlike walking the product has no cap.
    movement.swimSpeed = (1.0f + Trait(m, game::kTraitSwimSpeed)) * inputs.baseMovement.swimSpeed *
                         (1.0f + Bonus(s, game::kSkillSwim)) *
                         std::max(kSwimFactorLeast, 1.0f + worn[StatId::kSwimSpeed]);
    return result;
}

void TakeRefreshedStats(game::CombatStats& live, const game::CombatStats& computed, bool keepRatio)
{
    if (!keepRatio) {
        live = computed;
        return;
    }
    // The share is taken before the maximum is overwritten: 30 of 60 with a new maximum of 100
    // becomes 50. A record whose maximum is not above 0 counts as full, which also avoids a
    // division by zero.
    const float ratio = live.maxHealth > 0.0f ? live.health / live.maxHealth : 1.0f;
    // The fields are copied one by one to leave the rest of the live record alone. A new computed
    // stat must be added here or in CopyCritDodgeAndResists, or it keeps its old value when the
    // ratio is kept.
    live.level = computed.level;
    live.rank = computed.rank;
    live.maxHealth = computed.maxHealth;
    live.health = ratio * computed.maxHealth;
    live.armor = computed.armor;
    live.damage = computed.damage;
    live.regen = computed.regen;
    game::CopyCritDodgeAndResists(live, computed);
}

void RefreshPlayer(const ProgressionWorld& world, bool keepRatio, bool rebuildModel)
{
    static const game::CombatRules kDefaultCombatRules;
    static const std::vector<game::SkillTree> kNoTrees;
    SessionProgression& progression = world.progression;
    const std::string raceId = RaceIdOf(world.app, world.character);
    const std::vector<game::SkillTree>& trees = world.app.skillTrees != nullptr ? *world.app.skillTrees : kNoTrees;
    const game::SkillTree* tree = game::FindSkillTree(trees, raceId);
    // The lookup creates an empty list for a race without ranks. The resize gives it one rank per
    // node, new ones at 0, and drops ranks beyond the tree's last node.
    std::vector<std::int32_t>& ranks = world.character.skills.byTree[raceId];
    if (tree != nullptr) ranks.resize(tree->nodes.size(), 0);

    PlayerRefreshInputs inputs{RaceRules(world.app, raceId),
                               tree,
                               &ranks,
                               world.rules.files.player.stats,
                               progression.totals,
                               world.character.hero.level,
                               world.app.combatRules != nullptr ? *world.app.combatRules : kDefaultCombatRules,
                               progression.baseMovement};
    const PlayerRefreshResult result = ComputePlayerRefresh(inputs);
    progression.skillBonuses = result.bonuses;
    progression.baseRecord = result.baseRecord;
    progression.equipmentRecord = result.equipmentRecord;
    progression.computedStats = result.computed;
    progression.refreshed = true;
    progression.refreshedLevel = world.character.hero.level;
    TakeRefreshedStats(world.player.playerCombat, result.computed, keepRatio);

    const game::StatBlock& worn = progression.totals.stats;
    PlayerStepState& step = world.player.step;
    // Mana and stamina use the worn stats as they are; race and skills have no part in them.
    game::UpdateVitalsMaxima(step.stamina, world.rules.files.player.vitals, worn[StatId::kMana],
                             worn[StatId::kManaRegen], worn[StatId::kStamina], !keepRatio);
    step.staminaSized = true;
    // The stamina regeneration bonus is set apart because the call above is handed only the mana
    // one.
    step.stamina.staminaRegenBonus = worn[StatId::kStaminaRegen];
    progression.staminaRegen = worn[StatId::kStaminaRegen];
    progression.critChance = result.computed.critChance;
    progression.critDamage = result.computed.critDamage;
    progression.movement = result.movement;
    ApplyMovement(world.player.playerBody, result.movement);
    if (rebuildModel) RebuildModel(world, raceId);
}

void RefreshEvolvedModel(const ProgressionWorld& world)
{
    world.progression.evolutionEffect.active = false;
    RefreshPlayer(world, true, true);
}
