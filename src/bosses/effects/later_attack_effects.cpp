#include "bosses/effects/later_attack_effects.h"

namespace game {

// The hazards of each named boss style: «Named boss attack effects» launches them.
void LaunchNamedStyleHazards(const CreatureEffects& /*effects*/) {}

// The particles, sounds, shakes and danger zones of the generic attacks:
// «Winged bosses and boss looks» shows them.
void PresentGenericAttack(const CreatureEffects& /*effects*/) {}

// The glows, dust, shadows and footprints of the giant, crawling, flying and dragon bosses:
// «Winged bosses and boss looks» shows them.
void PresentBodyStyle(const CreatureEffects& /*effects*/) {}

// The look of each named boss style: «Named boss attack effects» shows it.
void PresentNamedStyleAttack(const CreatureEffects& /*effects*/) {}

// The frost breath, footprints and snow of creatures with the frost trail:
// «Winged bosses and boss looks» shows them.
void RunFrostTrail(const CreatureEffects& /*effects*/) {}

}  // namespace game
