// The boss port's answers to the drawing of a boss's attack look: they hand over to the
// geometry of the boss's pose, body, arena and hazards.
#include "bosses/boss_engine.h"
#include "bosses/geometry/arena_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/geometry/hazard_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/geometry/pose_measures.h"
#include "bosses/geometry/target_points.h"

namespace game {

using creatures::Creature;

// The `game::` prefix keeps this from calling itself, as the member hides the free function of the
// same name.
float BossEngine::GiantPoseWeight(const Creature& boss) const { return game::GiantPoseWeight(boss); }

std::uint8_t BossEngine::BossPoseFlags(const Creature& boss, const CreatureSpecies& species) const
{
    // The flags are the value of DragonGlowVariant, returned unchanged. No other flag is mixed in
    // here, so a second source would have to be combined with it without disturbing its bits.
    return DragonGlowVariant(boss, species);
}

Vector3 BossEngine::HeadTopPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return game::HeadTopPoint(boss, species);
}

Vector3 BossEngine::SecondPartForwardPoint(const Creature& boss, const CreatureSpecies& species) const
{
    // Where the weapon arm's smash lands, as the smash itself finds it.
    return SmashGroundPoint(species, boss.position, boss.Yaw(), boss.scale);
}

float BossEngine::ArenaLocalPolar(const Creature& boss, const Vector3& point, float& distance) const
{
    // `distance` is passed on by reference, so the called function writes straight into the
    // caller's variable.
    return game::ArenaLocalPolar(boss, point, distance);
}

bool BossEngine::HookPoints(const Creature& boss, const CreatureSpecies& species, Vector3& hand, Vector3& tip) const
{
    return game::HookPoints(boss, species, hand, tip);
}

Vector3 BossEngine::MovingHazardPoint(const creatures::FallingHazard& hazard) const
{
    // A drawn hazard takes its place from this one function, with no boss or species to influence
    // it.
    return game::MovingHazardPoint(hazard);
}

float BossEngine::ClampToClearance(const Creature& boss, float angle, float distance) const
{
    return game::ClampToClearance(boss, angle, distance);
}

bool BossEngine::WrapsPoints(const Creature& boss, const CreatureSpecies& species, Vector3& hand, Vector3& tip) const
{
    return game::WrapsPoints(boss, species, hand, tip);
}

bool BossEngine::TrunkSweep(const Creature& boss, const CreatureSpecies& species, Vector3& mouth, Vector3& tip) const
{
    return game::TrunkSweep(boss, species, mouth, tip);
}

bool BossEngine::CrowPoint(const Creature& boss, const CreatureSpecies& species, std::int32_t crow, Vector3& point,
                           float& heading) const
{
    // `heading` is a second output next to `point`; both belong to the crow numbered `crow` and
    // count when the result is true.
    return game::CrowPoint(boss, species, crow, point, heading);
}

bool BossEngine::PointOnLineToTarget(const Creature& boss, const CreatureSpecies& species, std::int32_t i,
                                     std::int32_t n, Vector3& point) const
{
    // `i` and `n` are passed on as they come, with no check here that `n` is above zero or that
    // `i` lies within it.
    return game::PointOnLineToTarget(boss, species, i, n, point);
}

bool BossEngine::AttackFanRay(const Creature& boss, const BossAttack& entry, std::int32_t ray, float fraction,
                              float minimum, Vector3& end, Vector3& direction) const
{
    // `fraction` and `minimum` are neighbouring floats, as `end` and `direction` are neighbouring
    // vectors. Their order must match the called function, since the compiler cannot tell them
    // apart.
    return game::AttackFanRay(boss, entry, ray, fraction, minimum, end, direction);
}

Vector3 BossEngine::QuadPointAroundTarget(const Creature& boss, float radius, std::int32_t i) const
{
    // No species is needed: the boss's record, the radius and the index are the whole input.
    return game::QuadPointAroundTarget(boss, radius, i);
}

Vector3 BossEngine::ArenaTurn(const Creature& boss, float theta) const { return game::ArenaTurn(boss, theta); }

}  // namespace game
