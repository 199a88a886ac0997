// Where a boss's attacks start and land on its own body: the mouth, the hands, the head, the
// heart, a weapon line, points ahead of it on the ground. Pure functions of the creature and
// its species, so a hazard appears exactly where the drawn body shows the attack.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct World;

namespace game {

// The mouth: the head part's point plus the species' mouth offset, for a given pose (callers
// pass a predicted position, facing and size).
// How far the arm that holds the weapon reaches: 0.8 of the right hand's distance from the
// model's middle (on whichever side it hangs), or 8 voxels without a right hand.
float PartReach(const CreatureSpecies& species, float scale);
Vector3 AttackOriginPoint(const CreatureSpecies& species, const Vector3& position, float yaw, float scale);
// Nine voxels above and three behind the mouth, where the gorgon's hisses come from.
Vector3 AboveAttackOriginPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// The centre of a coiled body on the ground; the position itself without body segments.
// The coil's pull and look use it.
Vector3 CoilCentrePoint(const CreatureSpecies& species, const Vector3& position, float yaw, float scale);
// Where a frontal strike lands, swaying while the boss walks.
Vector3 FrontStrikePoint(const creatures::Creature& creature, const CreatureSpecies& species);
// One fixed voxel of the body model (the excavator's whistle, where its engine smokes).
Vector3 BodyVoxelPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// Where orbs leave the body; higher and closer while they gather.
Vector3 OrbLaunchPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// The right hand.
Vector3 TridentGripPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// The ground the right arm reaches from the origin along the angle: where the hammer falls.
Vector3 HandGroundPoint(const CreatureSpecies& species, const Vector3& origin, float angle, float scale);
// The ground a smash lands on, farther out than the arm's reach; the giant's smash lands
Vector3 SmashGroundPoint(const CreatureSpecies& species, const Vector3& origin, float angle, float scale);
// Above the right hand, raised differently while the blood orbs gather.
Vector3 RaisedHandPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// The 27-voxel weapon line beside the right hand; false without a right hand. The drill
bool HeldWeaponSegment(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& first,
                       Vector3& second);
// Ahead of the left hand.
Vector3 LeftHandTipPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// Where a beam from the left hand toward the strike point meets the first solid block.
Vector3 LeftHandBeamEnd(const creatures::Creature& creature, const CreatureSpecies& species, const World& world);
// A point sweeping across the strike point over the attack's seconds; false without a
// strike point or for a side other than 0 and 1.
bool SweepLinePoint(const creatures::Creature& creature, const BossAttack& entry, const World& world,
                    std::int32_t side, float elapsed, Vector3& point);
// The head's height and reach, placed on the centre line (the whirlpool queen's).
Vector3 HeadAxisPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// On top of the head, straight above its centre line.
Vector3 HeadTopPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// Ahead of and above the head.
Vector3 HeadFrontPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// The heart, leaning with the body in the attacks that bend it.
Vector3 WeakPointPosition(const creatures::Creature& creature, const CreatureSpecies& species);
// The head part's point shifted by an offset (voxels); false without a head part.
bool HeadPartPoint(const creatures::Creature& creature, const CreatureSpecies& species, const Vector3& offset,
                   Vector3& point);

}  // namespace game
