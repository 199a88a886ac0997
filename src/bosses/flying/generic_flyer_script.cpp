#include "bosses/flying/flying_boss_scripts.h"

namespace game {

bool RunGenericFlyerScript(FlyingBossFrame& /*frame*/) { return false; }

}  // namespace game
