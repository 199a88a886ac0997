#include "bosses/flying/flying_boss_scripts.h"

namespace game {

bool RunDragonFlyerScript(FlyingBossFrame& /*frame*/) { return false; }

}  // namespace game
