// What the road carriage does to those around it: it shoves creatures and walking players
// out of its way, and now and then its rider meets bandits by day or wolves by night.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/carriage_state.h"

struct World;
namespace creatures {
class CreatureWorld;
}
namespace game {
struct CreatureSpecies;
}

inline constexpr float kCarriagePushStrength = 6.0f;

struct CarriageAmbushReport {
    Vector3 point;
    std::uint32_t count = 0;
    std::uint8_t kind = 0;  // 0 bandits, 1 wolves
};

// The next draw of a carriage's 32-bit xorshift.
std::uint32_t NextCarriageDraw(std::uint32_t& random);
// Pushes the creatures in the carriage's way (none given on a joined client); true with the
// point to knock the walking player back from when the player stands in its way.
bool CarriagePush(CarriageState& state, float dt, creatures::CreatureWorld* creatureWorld, const Vector3& player,
                  bool playerWalks, Vector3& pushFrom);
// Rolls the ambush of a moving carriage the player rides; true when creatures appeared.
bool CarriageAmbush(CarriageState& state, float dt, const World& world, creatures::CreatureWorld& creatureWorld,
                    const std::vector<game::CreatureSpecies>& species, std::int32_t riddenVehicleId,
                    std::int32_t zoneLevel, bool night, CarriageAmbushReport& out);
