// The last food's stat effect runs out with the simulation time; then the stats come
// from the equipment again and the player is told. Touches the farming record only, and
// the HUD messages for the telling.
#pragma once

struct HudMessageList;
struct SessionFarming;

namespace game {
struct ItemRegistry;
}

// True in the step the effect ran out.
bool RunFoodEffectEnd(SessionFarming& farming, float simSeconds);
// The player is told which food's effect ran out, after the stats were recomputed.
void TellFoodEffectEnded(const SessionFarming& farming, const game::ItemRegistry* items, HudMessageList& messages);
