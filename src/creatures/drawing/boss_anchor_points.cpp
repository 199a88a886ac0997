#include "creatures/drawing/boss_anchor_points.h"

namespace creatures {

Vector3 BossAttackOrigin(const Creature& creature, const game::CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossWeakPoint(const Creature& creature, const game::CreatureSpecies& /*species*/) { return creature.position; }

Vector3 BossFrontStrikePoint(const Creature& creature, const game::CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossMouthPoint(const Creature& creature, const game::CreatureSpecies& /*species*/) { return creature.position; }

Vector3 BossSecondPartPoint(const Creature& creature, const game::CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossThirdPartPoint(const Creature& creature, const game::CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossHeadFrontPoint(const Creature& creature, const game::CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossBodyPoint(const Creature& creature, const game::CreatureSpecies& /*species*/, float /*fraction*/,
                      float /*size*/)
{
    return creature.position;
}

Vector3 BossTridentGrip(const Creature& creature, const game::CreatureSpecies& /*species*/)
{
    return creature.position;
}

// Answers the boss's real body point once «Boss engine» lands.
bool BossTridentPoints(const Creature& /*creature*/, const game::CreatureSpecies& /*species*/, Vector3& /*point*/,
                       Vector3& /*direction*/)
{
    return false;
}

// Answers the boss's real body point once «Boss engine» lands.
bool BossBloodOrbPoint(const Creature& /*creature*/, const game::CreatureSpecies& /*species*/, std::int32_t /*orb*/,
                       Vector3& /*point*/)
{
    return false;
}

// Answers the boss's real body point once «Boss engine» lands.
bool BossNeckHarpoonOpen(const Creature& /*creature*/, const game::CreatureSpecies& /*species*/) { return false; }

// Answers the boss's real body point once «Boss engine» lands.
bool BossBellCounterWindow(const Creature& /*creature*/, const game::CreatureSpecies& /*species*/) { return false; }

// Answers the boss's real body point once «Boss engine» lands.
bool BossAttackPartPoint(const Creature& /*creature*/, const game::CreatureSpecies& /*species*/,
                         const Vector3& /*offset*/, Vector3& /*point*/)
{
    return false;
}

}  // namespace creatures
