// Stand-in of the boss geometry (this round's geometry work replaces this file).
#include "bosses/geometry/boss_anchor_points.h"

namespace game {

Vector3 BossAttackOrigin(const creatures::Creature& creature, const CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossWeakPoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/) { return creature.position; }

Vector3 BossFrontStrikePoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossMouthPoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/) { return creature.position; }

Vector3 BossSecondPartPoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossThirdPartPoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossHeadFrontPoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/)
{
    return creature.position;
}

Vector3 BossBodyPoint(const creatures::Creature& creature, const CreatureSpecies& /*species*/, float /*fraction*/,
                      float /*size*/)
{
    return creature.position;
}

Vector3 BossTridentGrip(const creatures::Creature& creature, const CreatureSpecies& /*species*/)
{
    return creature.position;
}

// Answers the boss's real body point once «Boss engine» lands.
bool BossTridentPoints(const creatures::Creature& /*creature*/, const CreatureSpecies& /*species*/, Vector3& /*point*/,
                       Vector3& /*direction*/)
{
    return false;
}

// Answers the boss's real body point once «Boss engine» lands.
bool BossBloodOrbPoint(const creatures::Creature& /*creature*/, const CreatureSpecies& /*species*/, std::int32_t /*orb*/,
                       Vector3& /*point*/)
{
    return false;
}

// Answers the boss's real body point once «Boss engine» lands.
bool BossNeckHarpoonOpen(const creatures::Creature& /*creature*/, const CreatureSpecies& /*species*/) { return false; }

// Answers the boss's real body point once «Boss engine» lands.
bool BossBellCounterWindow(const creatures::Creature& /*creature*/, const CreatureSpecies& /*species*/) { return false; }

// Answers the boss's real body point once «Boss engine» lands.
bool BossAttackPartPoint(const creatures::Creature& /*creature*/, const CreatureSpecies& /*species*/,
                         const Vector3& /*offset*/, Vector3& /*point*/)
{
    return false;
}

}  // namespace game
