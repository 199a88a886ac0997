#include "creatures/bosses/boss_engine.h"

namespace creatures {

BossEngine& NoBossEngine()
{
    // Stateless: every answer is the default one.
    static BossEngine none;
    return none;
}

}  // namespace creatures
