#include "bosses/sea/sea_ring_breaking.h"

namespace game {

// Filled once the room breakers and the trench list land.
void BreakSeaBossRing(SeaBossFrame& /*frame*/, float /*ringHeight*/, float /*soundRise*/) {}

}  // namespace game
