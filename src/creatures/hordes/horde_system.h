// The horde units of a session, owned and ticked by the creature world beside its creatures;
// the boss and combat code reach a unit by its negative id.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "rules/combat_stats.h"

struct ParticleSystem;
struct World;

namespace game {
struct CombatRules;
struct CreatureSpecies;
}  // namespace game

namespace creatures {

struct PlayerHitEvent;
struct HordeShot;

// One living unit of a horde group: its id and where it stands.
struct HordeGroupMember {
    std::int32_t id = 0;
    Vector3 position;
};

// The horde units of the session. Hordes come with world events; until then the system
// holds no unit, so every lookup finds nothing and every step does nothing.
class HordeSystem {
public:
    void Tick(float dt, const World& world, const std::vector<game::CreatureSpecies>& species,
              const game::CombatRules* combatRules, const Vector3& playerPos, std::vector<PlayerHitEvent>& playerHits,
              std::vector<HordeShot>& shots);
    // On a joined client: the units that stopped coming in the host's snapshots near the player.
    void CullFarUnits(float dt, const World& world, const Vector3& playerPos, std::vector<HordeGroupMember>& gone);
    // The reaction of a unit to a hit the combat code has already applied.
    void KillUnit(std::int32_t id, const Vector3& attacker, bool killed, ParticleSystem* particles,
                  std::uint8_t burstBlock, bool knockBack);
    game::CombatStats* UnitStats(std::int32_t id);
    bool UnitCenter(std::int32_t id, Vector3& centre) const;
    std::int32_t UnitSpecies(std::int32_t id) const;

    std::vector<Vector3> targets;  // the other players, replaced before every tick
};

}  // namespace creatures
