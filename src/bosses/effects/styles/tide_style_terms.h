// What the sea king, the feathered serpent and the glacial mammoth share in their effects: the
// bands of water or wind that carry players along, and how fast a boss walks or swims.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

// Adds the band to this step's currents while the list holds fewer than its limit.
void AddCurrentStrip(creatures::CreatureWorld& creatures, const creatures::CurrentStrip& strip);

// The length of the boss's horizontal velocity, blocks per second.
float HorizontalSpeed(const creatures::Creature& boss);

}  // namespace game
