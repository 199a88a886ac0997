#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on zephyros, ouroboros, karybdis, thorkael.
void ZephyrosHazards(const CreatureEffects& /*effects*/) {}
void PresentZephyros(const CreatureEffects& /*effects*/) {}
void OuroborosHazards(const CreatureEffects& /*effects*/) {}
void PresentOuroboros(const CreatureEffects& /*effects*/) {}
void KarybdisHazards(const CreatureEffects& /*effects*/) {}
void PresentKarybdis(const CreatureEffects& /*effects*/) {}
void ThorkaelHazards(const CreatureEffects& /*effects*/) {}
void PresentThorkael(const CreatureEffects& /*effects*/) {}

}  // namespace game
