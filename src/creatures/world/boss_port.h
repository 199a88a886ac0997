// The one port through which the creature world calls up into the boss engine, which lives
// above it: the boss AIs, the attack-effects pass, the chase breaker, a boss's answer to a
// blow, and the points of a boss's body that the drawing lights. The session owns the engine
// that answers it; a creature world without one (a test with no boss) runs no boss path.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

struct World;

namespace game {
struct BossAttack;
struct CreatureSpecies;
}  // namespace game

namespace creatures {

class CreatureWorld;
struct Creature;
struct FallingHazard;

// The port is only ever used through references and pointers that do not own it: its owner
// holds the engine by its own type, so nothing is destroyed through the port.
class BossPort {
public:
    // One step of a boss's own AI on the host; true when it handled the boss this step.
    virtual bool RunGroundBossAi(CreatureWorld& creatures, Creature& boss, const game::CreatureSpecies& species,
                                 const World& world, float dt, const Vector3& nearestPlayer) = 0;
    virtual bool RunFlyingBossAi(CreatureWorld& creatures, Creature& boss, const game::CreatureSpecies& species,
                                 const World& world, float dt, const Vector3& nearestPlayer) = 0;
    virtual bool RunWaterBossAi(CreatureWorld& creatures, Creature& boss, const game::CreatureSpecies& species,
                                const World& world, float dt, const Vector3& nearestPlayer) = 0;
    // Moves, ages and tests the hazards boss attacks leave, once per step after the AIs.
    virtual void UpdateAttackEffects(CreatureWorld& creatures, float dt, const World& world,
                                     const std::vector<game::CreatureSpecies>& species) = 0;
    // An angry chasing creature breaks the blocks in its way.
    virtual void BreakBlocksWhileChasing(CreatureWorld& creatures, Creature& creature,
                                         const game::CreatureSpecies& species, const World& world, float dt) = 0;

    // A boss hurt by a player's direct blow on the host, before its knock-back.
    virtual void ReactToBossHit(CreatureWorld& creatures, Creature& boss, const game::CreatureSpecies& species,
                                const Vector3& point, float damage) = 0;
    // True when the boss dodges the frontal blow struck from the point; the hit then does nothing.
    virtual bool DodgeFrontalHit(CreatureWorld& creatures, std::int32_t bossId, const Vector3& point) = 0;
    // The multiplier of a player's blow on the boss at the point (0: it rebounds).
    virtual float HitMultiplier(CreatureWorld& creatures, std::int32_t bossId, const Vector3& point) = 0;

    // The points of a boss's body its lights sit on, and the moments of its attacks that light up.
    virtual Vector3 AttackOrigin(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 WeakPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 FrontStrikePoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 MouthPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 SecondPartPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    // Where the weapon arm's smash lands ahead of the boss, at the height of its feet.
    virtual Vector3 SecondPartForwardPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 ThirdPartPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 HeadFrontPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    // A point along a long body: fraction 0 the tail end, 1 the mouth, raised by `size` blocks.
    virtual Vector3 BodyPoint(const Creature& boss, const game::CreatureSpecies& species, float fraction,
                              float size) const = 0;
    virtual Vector3 TridentGrip(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    // True while the trident flies or sticks, with its point and direction.
    virtual bool TridentPoints(const Creature& boss, const game::CreatureSpecies& species, Vector3& point,
                               Vector3& direction) const = 0;
    // True while blood orb k (0..2) exists.
    virtual bool BloodOrbPoint(const Creature& boss, const game::CreatureSpecies& species, std::int32_t orb,
                               Vector3& point) const = 0;
    virtual bool NeckHarpoonOpen(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual bool BellCounterWindow(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    // The species' attack part anchor shifted by the offset (model units), in the world; false
    // when the species names no attack part.
    virtual bool AttackPartPoint(const Creature& boss, const game::CreatureSpecies& species, const Vector3& offset,
                                 Vector3& point) const = 0;

    // What the drawing of a boss's attack look reads of its pose and its arena.
    // 0..1: how far a giant has bent into its attack.
    virtual float GiantPoseWeight(const Creature& boss) const = 0;
    // The dragon's pose code (0 none, 3 glowing, 4 and 5 grounded).
    virtual std::uint8_t BossPoseFlags(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    virtual Vector3 HeadTopPoint(const Creature& boss, const game::CreatureSpecies& species) const = 0;
    // The point's angle in the boss's arena frame, and its distance from the centre.
    virtual float ArenaLocalPolar(const Creature& boss, const Vector3& point, float& distance) const = 0;
    // True while the boss's hook is out, with the hand that holds it and its tip.
    virtual bool HookPoints(const Creature& boss, const game::CreatureSpecies& species, Vector3& hand,
                            Vector3& tip) const = 0;
    virtual Vector3 MovingHazardPoint(const FallingHazard& hazard) const = 0;
    // The distance along the heading that stays inside the boss's clearance ring.
    virtual float ClampToClearance(const Creature& boss, float angle, float distance) const = 0;
    // True during the wraps attack, with the hand and the bandage's tip.
    virtual bool WrapsPoints(const Creature& boss, const game::CreatureSpecies& species, Vector3& hand,
                             Vector3& tip) const = 0;
    // True during the trunk attack, with the mouth and the trunk's tip.
    virtual bool TrunkSweep(const Creature& boss, const game::CreatureSpecies& species, Vector3& mouth,
                            Vector3& tip) const = 0;
    // True while crow k (0..3) flies, with its place and heading.
    virtual bool CrowPoint(const Creature& boss, const game::CreatureSpecies& species, std::int32_t crow,
                           Vector3& point, float& heading) const = 0;

    // Where a boss lays its hazards round its strike point, for the effect boxes that show them.
    // Point i of n on the line from its front to the strike point; false past its end.
    virtual bool PointOnLineToTarget(const Creature& boss, const game::CreatureSpecies& species, std::int32_t i,
                                     std::int32_t n, Vector3& point) const = 0;
    // Ray i of the attack's fan at the reach fraction beyond the minimum; false when it is not there.
    virtual bool AttackFanRay(const Creature& boss, const game::BossAttack& entry, std::int32_t ray, float fraction,
                              float minimum, Vector3& end, Vector3& direction) const = 0;
    // Point i of four round the strike point at the radius.
    virtual Vector3 QuadPointAroundTarget(const Creature& boss, float radius, std::int32_t i) const = 0;
    // The direction of travel along the boss's ring arena at the angle.
    virtual Vector3 ArenaTurn(const Creature& boss, float theta) const = 0;

protected:
    ~BossPort() = default;
};

}  // namespace creatures
