#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on van_der_meer, escila, golem_supervisor, excavadora.
void VanDerMeerHazards(const CreatureEffects& /*effects*/) {}
void PresentVanDerMeer(const CreatureEffects& /*effects*/) {}
void PresentEscila(const CreatureEffects& /*effects*/) {}
void PresentGolemSupervisor(const CreatureEffects& /*effects*/) {}
void PresentExcavadora(const CreatureEffects& /*effects*/) {}

}  // namespace game
