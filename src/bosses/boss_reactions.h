// How a creature answers a blow or its death: a killed creature bursts, takes the creatures
// it summoned with it and gives its death cry; a hurt one is knocked back, cries out and
// calls its group. Hurt bosses also answer with the reactions their fights are built on;
// those belong to the boss engine, which fills RunBossReactions and keeps the rest.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "rules/creature_world.h"

namespace game {

class BossReactions : public BossHooks {
public:
    // `world` is the session's creature world; any other world is left alone. `direct` is a
    // player's own blow (a hit spread by an effect is not): only it knocks back and rouses a boss.
    void BossReactToHit(CreatureWorld& world, std::int32_t id, const Vector3& point, float damage, bool killed,
                        bool direct) override;

protected:
    // A boss hurt by a direct blow on the host, before its knock-back: the reactions of its
    // fight (disarm, harpoon, counter-note, aura, orbs, bite, tentacles, true body). None yet.
    virtual void RunBossReactions(creatures::CreatureWorld& /*world*/, creatures::Creature& /*boss*/,
                                  const CreatureSpecies& /*species*/, const Vector3& /*point*/, float /*damage*/)
    {
    }
};

}  // namespace game
