// The gorgon's song, gaze, serpents and claws.
#include "bosses/sea/sea_boss_scripts.h"

namespace game {

// «Late ground bosses and sea bosses» writes this script; until then the ordinary swimming AI
// moves the boss.
bool RunGorgonScript(SeaBossFrame& /*frame*/)
{
    return false;
}

}  // namespace game
