#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on golem_origen, demiurgo.
void GolemOrigenHazards(const CreatureEffects& /*effects*/) {}
void PresentGolemOrigen(const CreatureEffects& /*effects*/) {}
void DemiurgoHazards(const CreatureEffects& /*effects*/) {}
void PresentDemiurgo(const CreatureEffects& /*effects*/) {}

}  // namespace game
