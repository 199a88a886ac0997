/*
 * Eats one unit of the held food by gathering the zones, the clock and a way to take the unit, and
 * handing them to EatHeldFood, which decides. The result is then applied to the session in order:
 * message, goal, timed effect, stats and click.
 */
#include "session/play/tools/session_eating.h"

#include <algorithm>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "rules/item_tooltips.h"
#include "rules/merchant_rules.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/state/farming/session_farming.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/tools/session_tools.h"
#include "session/play/progression/session_goals.h"
#include "session/state/rules/item_levels.h"
#include "session/state/tools/eating.h"
#include "world/body_movement.h"

void EatFoodInHand(SessionTools& tools, SessionFarming& farming, const ProgressionWorld& progression,
                   const game::ItemDefinition& food)
{
    const SessionRuleState& rules = progression.rules;
    SessionCharacter& character = progression.character;
    const std::vector<std::int32_t>& zoneLevels = rules.files.economy.merchants.zoneLevels;
    // Read before eating, because taking the last unit can empty the slot and the timed effect
    // below still needs the item id.
    const std::uint16_t item = SelectedStackOf(character.hero.inventory).item;
    EatInput input;
    input.food = &food;
    input.playerZone =
        game::ZoneForLevel(rules.files.economy.merchants, character.state.experienceCurve.level);
    // Raised to at least 1 because the lookup below subtracts 1 from an unsigned value: zone 0
    // would wrap around and be clamped to the last zone's level.
    input.itemZone = std::max<std::uint32_t>(1, game::ItemZone(rules.priceBook, item));
    if (!zoneLevels.empty())
        input.itemZoneFirstLevel = zoneLevels[std::min<std::size_t>(input.itemZone - 1, zoneLevels.size() - 1)];
    input.now = FoodClock::now();
    // Passed as a callback so that the unit leaves the slot only if and when the eating rules ask
    // for it.
    input.takeOne = [&character]() { return character.hero.inventory.TakeFromSelectedSlot(1); };
    if (food.hasPermanent) input.permanentStatLines = game::DescribeStats(food.permanentStats);
    game::Vitals& vitals = progression.player.step.stamina;
    game::CombatStats& combat = progression.player.playerCombat;
    const EatResult result =
        EatHeldFood(tools.eating, input,
                    EatVitals{combat.health, combat.maxHealth, vitals.mana, vitals.manaMax, vitals.stamina,
                              vitals.staminaMax},
                    character.hero.eaten);
    // Pushed before the check below, so a refusal can also tell the player why.
    PushHudMessageIfAny(progression.messages, result.message);
    if (!result.ate) return;
    CountSessionGoal(character, "eat", food.id);
    tools.eating.eatColourBlock = food.color;
    // There is one record for the timed effect, so a newer food replaces the earlier one and its
    // remaining seconds.
    if (result.timedEffect) {
        farming.foodEffectItem = item;
        farming.foodEffectSeconds = food.seconds;
    }
    // Food that brings neither a timed effect nor a new permanent one skips the recompute.
    if (result.timedEffect || result.newPermanent) RecomputeEquipment(progression);
    audio::RequestSound(progression.sounds, audio::kSoundUiClick, 0.8f, 1.0f);
}
