#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on carillon, kharra, poseidon, rey_enano.
void CarillonHazards(const CreatureEffects& /*effects*/) {}
void PresentCarillon(const CreatureEffects& /*effects*/) {}
void KharraHazards(const CreatureEffects& /*effects*/) {}
void PresentKharra(const CreatureEffects& /*effects*/) {}
void PoseidonHazards(const CreatureEffects& /*effects*/) {}
void PresentPoseidon(const CreatureEffects& /*effects*/) {}
void ReyEnanoHazards(const CreatureEffects& /*effects*/) {}
void PresentReyEnano(const CreatureEffects& /*effects*/) {}
void MagnetHazards(const CreatureEffects& /*effects*/) {}

}  // namespace game
