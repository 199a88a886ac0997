#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on gorgona, morkath, akhen_sun.
void GorgonaHazards(const CreatureEffects& /*effects*/) {}
void PresentGorgona(const CreatureEffects& /*effects*/) {}
void MorkathHazards(const CreatureEffects& /*effects*/) {}
void PresentMorkath(const CreatureEffects& /*effects*/) {}
void AkhenSunHazards(const CreatureEffects& /*effects*/) {}
void PresentAkhenSun(const CreatureEffects& /*effects*/) {}

}  // namespace game
