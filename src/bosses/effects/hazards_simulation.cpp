// Stand-in until the hazard lists are built: UpdateHazards runs them in their order.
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

void UpdateScarabs(const EffectContext& /*context*/, float /*dt*/) {}
void UpdatePendingLightning(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateLobbedGlobs(const EffectContext& /*context*/, float /*dt*/) {}
void UpdatePoisonPools(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateBurningGround(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateFallingIceBlocks(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateFallingHazards(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateWhirlwinds(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateMineCarts(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateLightningFences(const EffectContext& /*context*/, float /*dt*/) {}
void UpdateBasaltColumns(const EffectContext& /*context*/, float /*dt*/) {}

}  // namespace game
