// A blast, a gust or a vortex moving the creatures and horde units around a point.

#include <algorithm>
#include <cmath>

#include "creatures/world/creature_world.h"

namespace creatures {

namespace {

constexpr float kPushSpeedCap = 14.0f;  // blocks per second, horizontally
constexpr float kLiftSpeedCap = 12.0f;  // blocks per second, upward
constexpr float kCentredOffset = 0.001f;

// The push on a body at the offset from the centre; false when it lies at or beyond the radius.
struct RadialPush {
    Vector3 velocity;
    float strength = 0.0f;
};

bool PushAt(const Vector3& offset, float radius, float outward, float swirl, float up, RadialPush& out)
{
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    if (distance >= radius) return false;
    const float f = 1.0f - distance / radius;
    const float flat = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    float nx = 1.0f;
    float nz = 0.0f;
    if (flat > kCentredOffset) {
        nx = offset.x / flat;
        nz = offset.z / flat;
    }
    // The sideways part (-nz, nx) turns the body round the centre.
    out.velocity = {(nx * outward - nz * swirl) * f, f * up, (nz * outward + nx * swirl) * f};
    out.strength = f;
    return true;
}

// Scales all three components so that the horizontal speed stays within the cap.
void CapHorizontal(Vector3& velocity)
{
    const float flat = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    if (flat > kPushSpeedCap) velocity = velocity * (kPushSpeedCap / flat);
}

bool NeverMoved(const game::CreatureSpecies* species)
{
    return species != nullptr && (species->boss.present || species->unique.valid);
}

void PushCreature(Creature& creature, const Vector3& push)
{
    if (creature.freeMover != 0) {
        creature.velocity = creature.velocity + push;
        creature.perched = 0;
        return;
    }
    creature.pushVelocity.x += push.x;
    creature.pushVelocity.z += push.z;
    CapHorizontal(creature.pushVelocity);
    creature.body.velocity.y = std::min(creature.body.velocity.y + push.y, kLiftSpeedCap);
    if (push.y > 0.0f) creature.body.onGround = 0;
}

void PushUnit(HordeUnit& unit, const RadialPush& push, float up)
{
    unit.knockback.x += push.velocity.x;
    unit.knockback.z += push.velocity.z;
    CapHorizontal(unit.knockback);
    // Only a lift touches the fall speed of a unit.
    if (up > 0.0f) unit.fallSpeed = std::min(unit.fallSpeed + push.strength * up, kLiftSpeedCap);
}

}  // namespace

void CreatureWorld::ApplyRadialImpulse(const Vector3& centre, float radius, float outward, float swirl, float up)
{
    if (radius <= 0.0f) return;
    RadialPush push;
    for (Creature& creature : creatures) {
        if (creature.awake == 0 || NeverMoved(SpeciesOf(creature))) continue;
        if (PushAt(creature.position - centre, radius, outward, swirl, up, push)) PushCreature(creature, push.velocity);
    }
    if (hordes.livingCount == 0) return;
    for (HordeUnit& unit : hordes.units) {
        if (unit.gone == 0 && PushAt(unit.position - centre, radius, outward, swirl, up, push)) PushUnit(unit, push, up);
    }
}

}  // namespace creatures
