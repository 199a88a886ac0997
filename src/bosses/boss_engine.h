// The boss engine: the one answer to the creature world's boss port, owned by the session. It
// holds no state of its own (the fight lives in each boss's record and the creature world's
// effect lists); each member hands over to the boss code of its folder.
#pragma once

#include "creatures/world/boss_port.h"

namespace game {

// One instance can answer for every boss at once, because each call brings its own boss, species
// and world. Keep it so: a field added here would be shared by all the fights of the session. Each
// `override` ties a member to the port, so a signature changed on one side alone stops the build.
class BossEngine final : public creatures::BossPort {
public:
    // The three AI steps share one signature and differ in the way of moving they serve. The
    // caller picks the one that fits, since none of them is tried from inside another here.
    bool RunGroundBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                         const CreatureSpecies& species, const World& world, float dt,
                         const Vector3& nearestPlayer) override;
    bool RunFlyingBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                         const CreatureSpecies& species, const World& world, float dt,
                         const Vector3& nearestPlayer) override;
    bool RunWaterBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                        const CreatureSpecies& species, const World& world, float dt,
                        const Vector3& nearestPlayer) override;
    void UpdateAttackEffects(creatures::CreatureWorld& creatures, float dt, const World& world,
                             const std::vector<CreatureSpecies>& species) override;
    // Takes any creature record the caller passes, named `creature` and not `boss`, and reports
    // nothing back. The two body breakers, by contrast, return the number of blocks they added.
    void BreakBlocksWhileChasing(creatures::CreatureWorld& creatures, creatures::Creature& creature,
                                 const CreatureSpecies& species, const World& world, float dt) override;

    void ReactToBossHit(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                        const CreatureSpecies& species, const Vector3& point, float damage) override;
    bool DodgeFrontalHit(creatures::CreatureWorld& creatures, std::int32_t bossId, const Vector3& point) override;
    float HitMultiplier(creatures::CreatureWorld& creatures, std::int32_t bossId, const Vector3& point) override;

    Vector3 AttackOrigin(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 WeakPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 FrontStrikePoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 MouthPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    // Answered by the raised hand. SecondPartForwardPoint further down gives a different place,
    // the ground where the weapon arm's smash lands, so the two cannot be swapped.
    Vector3 SecondPartPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 ThirdPartPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 HeadFrontPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 BodyPoint(const creatures::Creature& boss, const CreatureSpecies& species, float fraction,
                      float size) const override;
    Vector3 TridentGrip(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    // The bool tells whether there is an answer, and the points come back through the references.
    // Read them after a true result. The other members with a bool and reference outputs follow
    // the same pattern.
    bool TridentPoints(const creatures::Creature& boss, const CreatureSpecies& species, Vector3& point,
                       Vector3& direction) const override;
    bool BloodOrbPoint(const creatures::Creature& boss, const CreatureSpecies& species, std::int32_t orb,
                       Vector3& point) const override;
    bool NeckHarpoonOpen(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    bool BellCounterWindow(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    bool AttackPartPoint(const creatures::Creature& boss, const CreatureSpecies& species, const Vector3& offset,
                         Vector3& point) const override;

    // From here down the bodies are in boss_engine_looks.cpp, which includes the geometry headers
    // they need. The members above are defined in boss_engine.cpp.
    float GiantPoseWeight(const creatures::Creature& boss) const override;
    std::uint8_t BossPoseFlags(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 HeadTopPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    Vector3 SecondPartForwardPoint(const creatures::Creature& boss, const CreatureSpecies& species) const override;
    // The result comes in two parts, the returned float and `distance`, which is overwritten. A
    // caller that needs its old distance must keep a copy.
    float ArenaLocalPolar(const creatures::Creature& boss, const Vector3& point, float& distance) const override;
    bool HookPoints(const creatures::Creature& boss, const CreatureSpecies& species, Vector3& hand,
                    Vector3& tip) const override;
    // Needs the hazard's record alone, so it can be asked without a boss or a species at hand.
    Vector3 MovingHazardPoint(const creatures::FallingHazard& hazard) const override;
    // Angle first, then distance: both are plain floats, so swapped arguments would compile
    // without a warning.
    float ClampToClearance(const creatures::Creature& boss, float angle, float distance) const override;
    bool WrapsPoints(const creatures::Creature& boss, const CreatureSpecies& species, Vector3& hand,
                     Vector3& tip) const override;
    bool TrunkSweep(const creatures::Creature& boss, const CreatureSpecies& species, Vector3& mouth,
                    Vector3& tip) const override;
    bool CrowPoint(const creatures::Creature& boss, const CreatureSpecies& species, std::int32_t crow, Vector3& point,
                   float& heading) const override;

    bool PointOnLineToTarget(const creatures::Creature& boss, const CreatureSpecies& species, std::int32_t i,
                             std::int32_t n, Vector3& point) const override;
    // Takes the attack entry itself in place of the species, so the caller chooses which attack's
    // fan is measured, and the ray index selects one line of it.
    bool AttackFanRay(const creatures::Creature& boss, const BossAttack& entry, std::int32_t ray, float fraction,
                      float minimum, Vector3& end, Vector3& direction) const override;
    Vector3 QuadPointAroundTarget(const creatures::Creature& boss, float radius, std::int32_t i) const override;
    Vector3 ArenaTurn(const creatures::Creature& boss, float theta) const override;
};

}  // namespace game
