// The sea king's attacks.
#include "bosses/sea/sea_boss_scripts.h"

namespace game {

// «Late ground bosses and sea bosses» writes this script; until then the ordinary swimming AI
// moves the boss.
bool RunSeaKingScript(SeaBossFrame& /*frame*/)
{
    return false;
}

}  // namespace game
