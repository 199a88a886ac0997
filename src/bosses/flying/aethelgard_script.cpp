#include "bosses/flying/flying_boss_scripts.h"

namespace game {

bool RunAethelgardScript(FlyingBossFrame& /*frame*/) { return false; }

}  // namespace game
