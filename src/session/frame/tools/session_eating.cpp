/*
 * Collects what the eating rules need, lets EatHeldFood decide, then spreads the outcome over the
 * session. A refusal can still show its message but stops there; a meal goes on to the goal, the
 * crumbs' colour, the timed effect, the equipment refresh and the sound.
 */
#include "session/frame/tools/session_eating.h"

#include <algorithm>
#include <vector>

#include "audio/audio_engine.h"
#include "content/item_definition.h"
#include "rules/item_tooltips.h"
#include "rules/merchant_rules.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/held_item.h"
#include "session/play/progression/session_goals.h"
#include "session/state/rules/item_levels.h"
#include "session/state/tools/eating.h"
#include "session/frame/use/use_seams.h"
#include "world/body_movement.h"

void EatFoodInHand(GameSession& session, const game::ItemDefinition& food)
{
    const std::vector<std::int32_t>& zoneLevels = session.rules.files.economy.merchants.zoneLevels;
    // Read before eating, because taking the last piece may empty the slot and the effect below
    // still needs the item.
    const std::uint16_t item = SelectedStack(session).item;
    EatInput input;
    input.food = &food;
    input.playerZone =
        game::ZoneForLevel(session.rules.files.economy.merchants, session.character.state.experienceCurve.level);
    // Zones count from 1; the floor keeps the unsigned subtraction below from wrapping at zone 0.
    input.itemZone = std::max<std::uint32_t>(1, game::ItemZone(session.rules.priceBook, item));
    // Zones past the list use its last entry: zone 7 with five levels reads index 4. An empty list
    // is skipped, as its size minus one would wrap.
    if (!zoneLevels.empty())
        input.itemZoneFirstLevel = zoneLevels[std::min<std::size_t>(input.itemZone - 1, zoneLevels.size() - 1)];
    input.now = FoodClock::now();
    input.takeOne = [&session]() { return session.character.hero.inventory.TakeFromSelectedSlot(1); };
    if (food.hasPermanent) input.permanentStatLines = game::DescribeStats(food.permanentStats);
    game::Vitals& vitals = session.player.step.stamina;
    game::CombatStats& combat = session.player.playerCombat;
    const EatResult result =
        EatHeldFood(session.tools.eating, input,
                    EatVitals{combat.health, combat.maxHealth, vitals.mana, vitals.manaMax, vitals.stamina,
                              vitals.staminaMax},
                    session.character.hero.eaten);
    PushHudMessageIfAny(session.panels.hudMessages, result.message);
    if (!result.ate) return;
    CountSessionGoal(session.character, "eat", food.id);
    session.tools.eating.eatColourBlock = food.color;
    if (result.timedEffect) {
        session.farming.foodEffectItem = item;
        session.farming.foodEffectSeconds = food.seconds;
    }
    // Runs after the effect's item and seconds are stored, so the refresh can take them in.
    if (result.timedEffect || result.newPermanent) RefreshEquipment(session);
    audio::GetAudioEngine().Play(audio::kSoundUiClick, 0.8f, 1.0f);
}
