// The whirlpool queen's attacks.
#include "bosses/sea/sea_boss_scripts.h"

namespace game {

// «Late ground bosses and sea bosses» writes this script; until then the ordinary swimming AI
// moves the boss.
bool RunWhirlpoolQueenScript(SeaBossFrame& /*frame*/)
{
    return false;
}

}  // namespace game
