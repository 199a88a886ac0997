/*
 * Computes how a ridden pet changes its rider's movement and body size, then uses that result to
 * test whether the rider fits. MountMotionFor is the common source: the movement step and the fit
 * test both get their numbers from it, so the two agree on the seat's height and width.
 */
#include "session/play/pet/pet_riding.h"

#include <algorithm>

#include "world/body_movement.h"

namespace {

constexpr float kSmallMountWidth = 1.1f;
constexpr float kLargeMountWidth = 1.6f;
// This is kOverloadSlowdown as a percentage for the message; the two must change together.
constexpr int kOverloadPercent = 15;

}  // namespace

std::uint8_t MountSizeClass(float width)
{
    // The limits are inclusive: 1.1 gives 0, 1.6 gives 1 and 1.7 gives 2.
    if (width <= kSmallMountWidth) return 0;
    return width <= kLargeMountWidth ? 1 : 2;
}

MountMotion MountMotionFor(const creatures::Pet& pet, const game::CreatureSpecies* species,
                           const game::PetRules& rules, std::uint8_t riderSizeClass, bool riderSwimming,
                           bool crouchHeld, std::int32_t& overload)
{
    overload = 0;
    MountMotion motion;
    if (!pet.active || !pet.riding || species == nullptr || !species->tame.mount) return motion;
    const game::TameDefinition& tame = species->tame;
    motion.mounted = true;
    const bool water = species->movementType == game::MovementType::kWater;
    motion.water = water;
    // A water mount on land takes the rules' slow speed and a jump of at most 1. The rider's size
    // is not weighed, so overload stays 0.
    if (water && !riderSwimming) {
        motion.speedFactor = rules.waterMountLandSpeed;
        motion.jumpFactor = std::min(tame.jump, 1.0f);
    } else {
        motion.speedFactor = tame.speed;
        motion.jumpFactor = tame.jump;
        // A class 2 rider on a pet 1.3 wide (class 1) is one class over and keeps 0.85 of speed
        // and jump; on one 1.0 wide he keeps 0.70. A smaller rider gains nothing.
        overload = std::max(0, static_cast<std::int32_t>(riderSizeClass) - MountSizeClass(species->width));
        if (overload >= 1) {
            const float slower = 1.0f - kOverloadSlowdown * static_cast<float>(overload);
            motion.speedFactor *= slower;
            motion.jumpFactor *= slower;
        }
    }
    if (species->movementType == game::MovementType::kAir) {
        motion.flying = true;
        motion.flyRise = rules.mountFlyRise;
        motion.flyFall = crouchHeld ? rules.mountDiveFall : rules.mountFall;
    }
    const float growth = creatures::PetGrowthFactor(pet);
    motion.heightBonus = tame.seat * growth * pet.mountScale;
    // A grown pet 2.0 wide asks for 1.6, while one 4.0 wide would ask for 3.2 and is held at 2.4.
    // Unlike the height, the width ignores mountScale.
    motion.leastWidth = std::min(kRiderLeastWidthCap, species->width * growth * kRiderWidthShare);
    return motion;
}

std::string MountLoadMessage(std::int32_t overload, std::int32_t& lastAnnounced)
{
    if (overload == lastAnnounced) return {};
    // A drop to 0 is remembered too, though it says nothing, so a later overload is announced
    // again.
    lastAnnounced = overload;
    if (overload < 1) return {};
    return "Tu montura va cargada: un " + std::to_string(overload * kOverloadPercent) +
           " % más lenta (tu forma es grande para ella)";
}

bool NoRoomToRide(const PhysicsBody& rider, const MountMotion& mount, const Vector3& at, const World& world)
{
    PhysicsBody grown = rider;
    grown.height += mount.heightBonus;
    // The rider never becomes narrower than his own body, and only this copy grows.
    grown.width = std::max(grown.width, mount.leastWidth);
    return TestBodyCollision(grown, at, world);
}

bool CanMountHere(const creatures::Pet& mount, const game::CreatureSpecies* species, const game::PetRules& rules,
                  const RiderRace& race, bool riderSwimming, const PhysicsBody& body, const World& world)
{
    creatures::Pet seated = mount;
    // MountMotionFor gives nothing for a pet that is not ridden, so a copy is marked as ridden and
    // the real pet stays untouched. Crouching is passed as false because it only affects the fall
    // speed.
    seated.riding = true;
    seated.mountScale = race.mountScale;
    std::int32_t overload = 0;
    const MountMotion motion = MountMotionFor(seated, species, rules, race.sizeClass, riderSwimming, false, overload);
    return !NoRoomToRide(body, motion, body.position, world);
}
