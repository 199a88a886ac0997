#include "creatures/hordes/horde_system.h"

namespace creatures {

// Holds and steps real units once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void HordeSystem::Tick(float /*dt*/, const World& /*world*/, const std::vector<game::CreatureSpecies>& /*species*/,
                       const game::CombatRules* /*combatRules*/, const Vector3& /*playerPos*/,
                       std::vector<PlayerHitEvent>& /*playerHits*/, std::vector<HordeShot>& /*shots*/)
{
}

void HordeSystem::CullFarUnits(float /*dt*/, const World& /*world*/, const Vector3& /*playerPos*/,
                               std::vector<HordeGroupMember>& gone)
{
    gone.clear();
}

// Holds and steps real units once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void HordeSystem::KillUnit(std::int32_t /*id*/, const Vector3& /*attacker*/, bool /*killed*/,
                           ParticleSystem* /*particles*/, std::uint8_t /*burstBlock*/, bool /*knockBack*/)
{
}

// Holds and steps real units once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
game::CombatStats* HordeSystem::UnitStats(std::int32_t /*id*/)
{
    return nullptr;
}

// Holds and steps real units once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
bool HordeSystem::UnitCenter(std::int32_t /*id*/, Vector3& /*centre*/) const
{
    return false;
}

// Holds and steps real units once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
std::int32_t HordeSystem::UnitSpecies(std::int32_t /*id*/) const
{
    return -1;
}

}  // namespace creatures
