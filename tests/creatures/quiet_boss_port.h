// A boss port for creature tests: every boss AI declines, no effect runs, no boss dodges or
// weighs a blow, and every body point is the boss's feet. Tests override what they watch.
#pragma once

#include "creatures/world/boss_port.h"
#include "creatures/world/creature_record.h"

namespace creatures_testing {

using creatures::Creature;
using creatures::CreatureWorld;

// Holds no state: every answer is a constant or comes straight from the arguments, so call order
// does not matter. Every method is marked override, so a changed signature in BossPort stops the
// build here instead of quietly leaving a method that no longer overrides anything.
class QuietBossPort : public creatures::BossPort {
public:
    // The three AI entries return false without touching the creature or its world, so whatever a
    // test sees move was moved by some other code.
    bool RunGroundBossAi(CreatureWorld&, Creature&, const game::CreatureSpecies&, const World&, float,
                         const Vector3&) override
    {
        return false;
    }
    bool RunFlyingBossAi(CreatureWorld&, Creature&, const game::CreatureSpecies&, const World&, float,
                         const Vector3&) override
    {
        return false;
    }
    bool RunWaterBossAi(CreatureWorld&, Creature&, const game::CreatureSpecies&, const World&, float,
                        const Vector3&) override
    {
        return false;
    }
    void UpdateAttackEffects(CreatureWorld&, float, const World&, const std::vector<game::CreatureSpecies>&) override
    {
    }
    void BreakBlocksWhileChasing(CreatureWorld&, Creature&, const game::CreatureSpecies&, const World&,
                                 float) override
    {
    }
    void ReactToBossHit(CreatureWorld&, Creature&, const game::CreatureSpecies&, const Vector3&, float) override {}
    bool DodgeFrontalHit(CreatureWorld&, std::int32_t, const Vector3&) override { return false; }
    // One is the neutral factor: a blow of 12 multiplied by it is still 12, so expected damage
    // needs no boss correction.
    float HitMultiplier(CreatureWorld&, std::int32_t, const Vector3&) override { return 1.0f; }

    // The species is ignored, so size and pose do not shift the point. A boss at (3, 64, 5) gives
    // (3, 64, 5) here and for its mouth and head alike. The vector between two such points
    // therefore has no length, and a test that needs a direction must override at least one of
    // them.
    Vector3 AttackOrigin(const Creature& boss, const game::CreatureSpecies&) const override { return boss.position; }
    Vector3 WeakPoint(const Creature& boss, const game::CreatureSpecies&) const override { return boss.position; }
    Vector3 FrontStrikePoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position;
    }
    Vector3 MouthPoint(const Creature& boss, const game::CreatureSpecies&) const override { return boss.position; }
    Vector3 SecondPartPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position;
    }
    Vector3 SecondPartForwardPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position;
    }
    Vector3 ThirdPartPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position;
    }
    Vector3 HeadFrontPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position;
    }
    Vector3 BodyPoint(const Creature& boss, const game::CreatureSpecies&, float, float) const override
    {
        return boss.position;
    }
    Vector3 TridentGrip(const Creature& boss, const game::CreatureSpecies&) const override { return boss.position; }
    // On false the two output points are not written. A caller has to check the result before
    // reading them; the same goes for the other bool queries below that take output references.
    bool TridentPoints(const Creature&, const game::CreatureSpecies&, Vector3&, Vector3&) const override
    {
        return false;
    }
    bool BloodOrbPoint(const Creature&, const game::CreatureSpecies&, std::int32_t, Vector3&) const override
    {
        return false;
    }
    bool NeckHarpoonOpen(const Creature&, const game::CreatureSpecies&) const override { return false; }
    bool BellCounterWindow(const Creature&, const game::CreatureSpecies&) const override { return false; }
    bool AttackPartPoint(const Creature&, const game::CreatureSpecies&, const Vector3&, Vector3&) const override
    {
        return false;
    }
    float GiantPoseWeight(const Creature&) const override { return 0.0f; }
    // No flag bit is set, so a test for a single pose bit fails whatever the bit.
    std::uint8_t BossPoseFlags(const Creature&, const game::CreatureSpecies&) const override { return 0; }
    Vector3 HeadTopPoint(const Creature& boss, const game::CreatureSpecies&) const override { return boss.position; }
    float ArenaLocalPolar(const Creature&, const Vector3&, float& distance) const override
    {
        // The distance is written even though the answer is fixed, since a caller may pass an
        // uninitialised float and there is no return flag to warn it.
        distance = 0.0f;
        return 0.0f;
    }
    bool HookPoints(const Creature&, const game::CreatureSpecies&, Vector3&, Vector3&) const override
    {
        return false;
    }
    // Takes no creature, so there are no feet to fall back on; the result is a default-made
    // Vector3.
    Vector3 MovingHazardPoint(const creatures::FallingHazard&) const override { return {}; }
    // Hands back the requested distance unshortened: asking for 12 gives 12, whatever walls stand
    // around the boss.
    float ClampToClearance(const Creature&, float, float distance) const override { return distance; }
    bool WrapsPoints(const Creature&, const game::CreatureSpecies&, Vector3&, Vector3&) const override
    {
        return false;
    }
    bool TrunkSweep(const Creature&, const game::CreatureSpecies&, Vector3&, Vector3&) const override
    {
        return false;
    }
    bool CrowPoint(const Creature&, const game::CreatureSpecies&, std::int32_t, Vector3&, float&) const override
    {
        return false;
    }
    bool PointOnLineToTarget(const Creature&, const game::CreatureSpecies&, std::int32_t, std::int32_t,
                             Vector3&) const override
    {
        return false;
    }
    bool AttackFanRay(const Creature&, const game::BossAttack&, std::int32_t, float, float, Vector3&,
                      Vector3&) const override
    {
        return false;
    }
    // The index is ignored, so all the points asked for around one boss coincide.
    Vector3 QuadPointAroundTarget(const Creature& boss, float, std::int32_t) const override { return boss.position; }
    // A unit vector along +z for any angle. It is not zero, so a caller can scale or normalise it.
    Vector3 ArenaTurn(const Creature&, float) const override { return {0.0f, 0.0f, 1.0f}; }
};

}  // namespace creatures_testing
