#include "creatures/world/creature_world.h"

// The populated world's calls as the tick and the session make them. Until the fauna, the
// reserve and the villages come, none of them spawns or moves anything; placing a group
// again fails, so the callers put that group to sleep.
namespace creatures {

void CreatureWorld::SpawnFauna(const SpeciesList& /*speciesList*/, const World& /*world*/, const Vector3& /*hostPos*/,
                               bool /*refreshed*/, bool /*underground*/, float /*dt*/)
{
}

void CreatureWorld::RefillReserve(const SpeciesList& /*speciesList*/, const World& /*world*/,
                                  const Vector3& /*hostPos*/, bool /*underground*/, float /*dt*/)
{
}

void CreatureWorld::BringReserveNear(const SpeciesList& /*speciesList*/, const World& /*world*/,
                                     const Vector3& /*hostPos*/, bool /*underground*/, float /*dt*/)
{
}

void CreatureWorld::ReportReserve(const SpeciesList& /*speciesList*/, const Vector3& /*hostPos*/,
                                  bool /*underground*/, float /*dt*/)
{
}

void CreatureWorld::SampleHabitat(const World& /*world*/, const Vector3& centre)
{
    // The tick measures the 24-block refresh distance from this centre.
    localSample.points[0].x = centre.x;
    localSample.points[0].z = centre.z;
}

bool CreatureWorld::PlaceGroupForOwner(std::int32_t /*groupId*/, std::uint8_t /*ownerSlot*/,
                                       const SpeciesList& /*speciesList*/, const World& /*world*/,
                                       const Vector3& /*hostPos*/)
{
    return false;
}

bool CreatureWorld::PlaceGroupNearPlayer(std::int32_t /*groupId*/, const SpeciesList& /*speciesList*/,
                                         const World& /*world*/, const Vector3& /*at*/)
{
    return false;
}

// An awake creature stays awake: nothing sleeps by the hour and no cave pulls a group yet.
void CreatureWorld::DecideReserve(std::uint32_t /*index*/, const game::CreatureSpecies& /*speciesRecord*/,
                                  const World& /*world*/, bool /*refreshed*/, bool /*underground*/,
                                  std::uint32_t& /*pulls*/)
{
}

void CreatureWorld::RespawnFallenGroup(std::uint32_t /*index*/, const game::CreatureSpecies& /*speciesRecord*/,
                                       const World& /*world*/, bool /*underground*/, std::uint32_t& /*pulls*/)
{
}

// No guest has a track yet, so every owner stands where the local player does.
Vector3 CreatureWorld::OwnerPosition(std::uint8_t /*ownerSlot*/, const Vector3& hostPos) const { return hostPos; }

void CreatureWorld::SpawnVillagers(const World& /*world*/, const SpeciesList& /*speciesList*/,
                                   const Vector3& /*hostPos*/, float /*dt*/)
{
}

void CreatureWorld::TrackRemotePlayers(const std::vector<GuestPosition>& /*guests*/,
                                       const SpeciesList& /*speciesList*/, const World& /*world*/,
                                       const Vector3& /*hostPos*/, float /*dt*/)
{
}

}  // namespace creatures
