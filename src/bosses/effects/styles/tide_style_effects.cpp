#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on rey_triton, kukulcan, hrimfaxi.
void ReyTritonHazards(const CreatureEffects& /*effects*/) {}
void PresentReyTriton(const CreatureEffects& /*effects*/) {}
void KukulcanHazards(const CreatureEffects& /*effects*/) {}
void PresentKukulcan(const CreatureEffects& /*effects*/) {}
void HrimfaxiHazards(const CreatureEffects& /*effects*/) {}
void PresentHrimfaxi(const CreatureEffects& /*effects*/) {}

}  // namespace game
