#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on vulcanus, morrigan, vorgrath, leviatan.
void VulcanusHazards(const CreatureEffects& /*effects*/) {}
void PresentVulcanus(const CreatureEffects& /*effects*/) {}
void MorriganHazards(const CreatureEffects& /*effects*/) {}
void PresentMorrigan(const CreatureEffects& /*effects*/) {}
void VorgrathHazards(const CreatureEffects& /*effects*/) {}
void PresentVorgrath(const CreatureEffects& /*effects*/) {}
void LeviatanHazards(const CreatureEffects& /*effects*/) {}
void PresentLeviatan(const CreatureEffects& /*effects*/) {}

}  // namespace game
