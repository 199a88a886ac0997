// The boss engine as the creature world sees it: the calls for boss AI, attack effects and
// block breaking that the boss code above answers. With none set, NoBossEngine answers them.
#pragma once

#include <vector>

#include "core/vector_math.h"

struct World;

namespace game {
struct CreatureSpecies;
}  // namespace game

namespace creatures {

class CreatureWorld;
struct Creature;

// What the creature world asks of the boss engine, which lives above it. The defaults
// answer as a world without boss scripts does: no boss AI takes a step over, no attack
// effect exists and no chasing creature breaks blocks.
class BossEngine {
public:
    virtual ~BossEngine() = default;

    // One step of a boss's own AI; true when it handled the boss this step.
    virtual bool RunGroundBossAi(CreatureWorld& /*creatures*/, Creature& /*boss*/,
                                 const game::CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/,
                                 const Vector3& /*nearestPlayer*/)
    {
        return false;
    }
    virtual bool RunFlyingBossAi(CreatureWorld& /*creatures*/, Creature& /*boss*/,
                                 const game::CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/,
                                 const Vector3& /*nearestPlayer*/)
    {
        return false;
    }
    virtual bool RunWaterBossAi(CreatureWorld& /*creatures*/, Creature& /*boss*/,
                                const game::CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/,
                                const Vector3& /*nearestPlayer*/)
    {
        return false;
    }
    // Ages the timed boss effects and tests their hazards against the players.
    virtual void UpdateAttackEffects(CreatureWorld& /*creatures*/, float /*dt*/, const World& /*world*/,
                                     const std::vector<game::CreatureSpecies>& /*species*/)
    {
    }
    // An angry chasing creature breaks the blocks in its way.
    virtual void BreakBlocksWhileChasing(Creature& /*creature*/, const game::CreatureSpecies& /*species*/,
                                         const World& /*world*/, float /*dt*/)
    {
    }
};

// The engine used while the session has set none.
BossEngine& NoBossEngine();

}  // namespace creatures
