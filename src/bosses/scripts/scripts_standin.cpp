// Stand-in until the attack scripts are built in this folder: every attack goes unhandled.
#include "bosses/scripts/attack_scripts.h"

namespace game {

bool RunBossAttackScript(BossStep& /*step*/, const Vector3& /*target*/) { return false; }

}  // namespace game
