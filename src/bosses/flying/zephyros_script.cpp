#include "bosses/flying/flying_boss_scripts.h"

namespace game {

bool RunZephyrosScript(FlyingBossFrame& /*frame*/) { return false; }

}  // namespace game
