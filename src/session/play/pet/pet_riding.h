// Riding the pet: what the mount does to the rider's speed, jump and flight, the rider's
// race on the saddle, and whether the grown rider fits where the pet stands.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"
#include "creatures/pet/pet.h"
#include "models/definitions/pet_rules.h"
#include "session/state/pet/mount_motion.h"

struct PhysicsBody;
struct World;

// What the rider's race brings to the saddle.
struct RiderRace {
    std::uint8_t sizeClass = 0;  // 0 normal, 1 grande, 2 enorme
    float mountScale = 1.0f;     // the pet is drawn this much larger under this rider
    float ownerHalf = 0.0f;      // half the rider's width, for the distance a pet keeps
};

inline constexpr float kRiderLeastWidthCap = 2.4f;
inline constexpr float kRiderWidthShare = 0.8f;
inline constexpr float kOverloadSlowdown = 0.15f;

// The mount's size class by its body width: 0 up to 1.1, 1 up to 1.6, else 2.
std::uint8_t MountSizeClass(float width);

// The ridden pet's effect on one step of the rider (a pet not ridden, or one without a
// mount species, gives none). `overload` gets how many size classes the rider is too big.
MountMotion MountMotionFor(const creatures::Pet& pet, const game::CreatureSpecies* species,
                           const game::PetRules& rules, std::uint8_t riderSizeClass, bool riderSwimming,
                           bool crouchHeld, std::int32_t& overload);

// The line shown when the overload changes to one class or more; empty otherwise.
std::string MountLoadMessage(std::int32_t overload, std::int32_t& lastAnnounced);

// True when the rider, grown to sit on the pet, has no room at `at`.
bool NoRoomToRide(const PhysicsBody& rider, const MountMotion& mount, const Vector3& at, const World& world);

// The rider fits onto the mount where his body stands: the body, grown by the saddle's height
// (with the pet's growth) and to the mount's width, meets nothing there.
bool CanMountHere(const creatures::Pet& mount, const game::CreatureSpecies* species, const game::PetRules& rules,
                  const RiderRace& race, bool riderSwimming, const PhysicsBody& body, const World& world);
