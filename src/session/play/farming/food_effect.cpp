/*
 * Counts the food effect down and reports its end once, which the telling then turns into a
 * notice.
 */
#include "session/play/farming/food_effect.h"

#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "session/play/use/use_messages.h"
#include "session/state/farming/session_farming.h"

bool RunFoodEffectEnd(SessionFarming& farming, float simSeconds)
{
    // At 0 no effect runs; this keeps the end from being reported again: 0.05 s left and a 0.1 s
    // step give true once, then false.
    if (farming.foodEffectSeconds <= 0.0f) return false;
    farming.foodEffectSeconds -= simSeconds;
    if (farming.foodEffectSeconds > 0.0f) return false;
    farming.foodEffectSeconds = 0.0f;
    return true;
}

void TellFoodEffectEnded(const SessionFarming& farming, const game::ItemRegistry* items, HudMessageList& messages)
{
    const game::ItemDefinition* food = items != nullptr ? items->Get(farming.foodEffectItem) : nullptr;
    PushUseNotice(messages, "Se acabó el efecto de " + (food != nullptr ? food->name : std::string("la comida")));
}
