/*
 * Moves the companion's box through the block world. WalkCompanionTo turns it, sets its horizontal
 * speed and may start a jump, then hands over to SettleCompanion, which applies gravity and
 * carries out the moves; a companion that isn't walking can be settled alone. Position, velocity,
 * yaw and onGround on the companion are the state shared between the steps. A move is tested at
 * its end position with CompanionBoxBlocked before it is taken.
 */
#include "creatures/companion/companion_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "creatures/companion/companion.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {
namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kLookAhead = 0.45f;
constexpr float kLookAheadRise = 0.2f;
constexpr float kJumpSpeed = 8.5f;
constexpr float kGravity = 24.0f;
constexpr float kFallLimit = -30.0f;
// The step is tested 0.05 higher than it is taken: feet at y 64 are tried at 65.05 and put at 65.
constexpr float kStepUpTry = 1.05f;
constexpr float kStepUp = 1.0f;
constexpr float kGroundGrip = 0.88f;
constexpr float kStillTurnDistance = 0.05f;
constexpr float kTouchMargin = 1e-4f;  // a face resting on a block edge does not count as inside it

// One horizontal axis: moves when free, steps up a block when only the step is free and it
// stands on the ground, or stops that component.
void MoveAlong(Companion& c, const World& world, float Vector3::*axis, float dt)
{
    Vector3 moved = c.position;
    moved.*axis += c.velocity.*axis * dt;
    if (!CompanionBoxBlocked(world, moved, c.width, c.height)) {
        c.position = moved;
        return;
    }
    Vector3 raised = moved;
    raised.y += kStepUpTry;
    if (c.onGround && !CompanionBoxBlocked(world, raised, c.width, c.height)) {
        c.position.*axis = moved.*axis;
        c.position.y += kStepUp;
        return;
    }
    c.velocity.*axis = 0.0f;
}

}  // namespace

bool CompanionBoxBlocked(const World& world, const Vector3& feet, float width, float height)
{
    const float half = width * 0.5f;
    // The margin pulls both ends inwards. A box 0.6 wide centred at x = 1.7 ends at 2.0, which
    // gives block 1 and not block 2, so touching a wall or standing on a floor isn't a collision.
    const auto first = [](float v) { return static_cast<std::int32_t>(std::floor(v + kTouchMargin)); };
    const auto last = [](float v) { return static_cast<std::int32_t>(std::floor(v - kTouchMargin)); };
    for (std::int32_t y = first(feet.y); y <= last(feet.y + height); ++y)
        for (std::int32_t z = first(feet.z - half); z <= last(feet.z + half); ++z)
            for (std::int32_t x = first(feet.x - half); x <= last(feet.x + half); ++x)
                if (!IsPassableBlock(world.GetBlock(x, y, z)))
                    return true;
    return false;
}

float TurnCompanionYaw(float yaw, float heading, float rate, float dt)
{
    // Exponential easing, so the turn doesn't depend on the frame rate: two half steps towards a
    // fixed heading end where one full step does. With rate 10 and dt 0.1 it covers about 63% of
    // the difference.
    return yaw + (heading - yaw) * (1.0f - std::exp(-rate * dt));
}

void WalkCompanionTo(Companion& c, const Vector3& point, float stopDistance, float dt, const World& world)
{
    const float dx = point.x - c.position.x;
    const float dz = point.z - c.position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d > stopDistance) {
        const float ux = dx / d;
        const float uz = dz / d;
        // Both differences are negated because yaw 0 faces towards negative z.
        c.yaw = TurnCompanionYaw(c.yaw, std::atan2(-dx, -dz), kTurnRate, dt);
        c.velocity.x = ux * c.walkSpeed;
        c.velocity.z = uz * c.walkSpeed;
        const Vector3 ahead{c.position.x + ux * kLookAhead, c.position.y + kLookAheadRise,
                            c.position.z + uz * kLookAhead};
        if (c.onGround && CompanionBoxBlocked(world, ahead, c.width, c.height)) {
            // 8.5 against a gravity of 24 rises about 1.5 blocks, enough for one block but not
            // two. Clearing onGround keeps the jump from starting again in the air.
            c.velocity.y = kJumpSpeed;
            c.onGround = false;
        }
    } else {
        c.velocity.x *= 0.5f;
        c.velocity.z *= 0.5f;
        if (d > kStillTurnDistance)
            c.yaw = TurnCompanionYaw(c.yaw, std::atan2(-dx, -dz), kTurnRate, dt);
    }

    SettleCompanion(c, dt, world);
}

void SettleCompanion(Companion& c, float dt, const World& world)
{
    c.velocity.y = std::max(c.velocity.y - kGravity * dt, kFallLimit);
    Vector3 fallen = c.position;
    fallen.y += c.velocity.y * dt;
    if (CompanionBoxBlocked(world, fallen, c.width, c.height)) {
        // Only a blocked fall counts as ground; a head against a ceiling just loses its upward
        // speed. The blocked move is dropped whole, so the feet stay where they were.
        if (c.velocity.y < 0.0f)
            c.onGround = true;
        c.velocity.y = 0.0f;
    } else {
        c.position = fallen;
        c.onGround = false;
    }

    // After the vertical move, because stepping up depends on the onGround it just set. With one
    // axis at a time, a wall across x still lets the companion slide along z.
    MoveAlong(c, world, &Vector3::x, dt);
    MoveAlong(c, world, &Vector3::z, dt);
    if (c.onGround) {
        c.velocity.x *= kGroundGrip;
        c.velocity.z *= kGroundGrip;
    }
}

}  // namespace creatures
