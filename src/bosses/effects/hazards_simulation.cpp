#include "bosses/effects/hazards_simulation.h"

namespace game {

void UpdateHazards(const EffectContext& context, float dt)
{
    UpdateScarabs(context, dt);
    UpdatePendingLightning(context, dt);
    UpdateLobbedGlobs(context, dt);
    UpdatePoisonPools(context, dt);
    UpdateBurningGround(context, dt);
    UpdateFallingIceBlocks(context, dt);
    UpdateFallingHazards(context, dt);
    UpdateWhirlwinds(context, dt);
    UpdateMineCarts(context, dt);
    UpdateLightningFences(context, dt);
    UpdateBasaltColumns(context, dt);
}

}  // namespace game
