#include "bosses/flying/flying_boss_scripts.h"

namespace game {

bool RunKukulcanScript(FlyingBossFrame& /*frame*/) { return false; }

}  // namespace game
