/*
 * Counts the food effect down and ends it on the frame it reaches zero, so the notice comes once.
 */
#include "session/frame/farming/food_effect.h"

#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/frame/use/use_messages.h"
#include "session/frame/use/use_seams.h"

void RunFoodEffectEnd(GameSession& session, float simSeconds)
{
    SessionFarming& farming = session.farming;
    if (farming.foodEffectSeconds <= 0.0f) return;
    farming.foodEffectSeconds -= simSeconds;
    if (farming.foodEffectSeconds > 0.0f) return;
    // Set to exactly zero before the refresh, so the stats are rebuilt with no effect time left.
    farming.foodEffectSeconds = 0.0f;
    RefreshEquipment(session);
    const game::ItemDefinition* food = session.items != nullptr ? session.items->Get(farming.foodEffectItem) : nullptr;
    PushUseNotice(session, "Se acabó el efecto de " + (food != nullptr ? food->name : std::string("la comida")));
}
