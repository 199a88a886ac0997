// What the sea king and the feathered serpent share in their effects: the bands of water or
// wind that carry players along.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// Adds the band to this step's currents while the list holds fewer than its limit.
void AddCurrentStrip(creatures::CreatureWorld& creatures, const creatures::CurrentStrip& strip);

}  // namespace game
