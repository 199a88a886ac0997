#include "bosses/effects/later_attack_effects.h"

namespace game {

// The hazards of each named boss style: «Named boss attack effects» launches them.
void LaunchNamedStyleHazards(const CreatureEffects& /*effects*/) {}

// The look of each named boss style: «Named boss attack effects» shows it.
void PresentNamedStyleAttack(const CreatureEffects& /*effects*/) {}

}  // namespace game
