#include "creatures/world/creature_world.h"

namespace creatures {

void CreatureWorld::UpdateBodyPieces(const World& /*world*/, float /*dt*/) {}

}  // namespace creatures
