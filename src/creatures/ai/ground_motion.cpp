/*
 * Carries out what the goal stages decided: turns the creature, walks its body, then corrects the
 * result for knock-back and burial. Each step starts from the `stuckTime` left by earlier ones,
 * which first makes the creature jump and later turn elsewhere. `body.position` is the working
 * position throughout; the record's `position` is a copy made at the end.
 */
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/ground_steps.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/pose/motion_math.h"
#include "world/body_movement.h"
#include "world/world.h"

// Moving a ground creature's body after it has chosen where to go.
namespace creatures {
namespace {

constexpr float kFastTurnRate = 8.0f;
constexpr float kSlowTurnRate = 3.5f;
constexpr float kStuckBeforeJump = 0.25f;
constexpr float kStuckBeforeTurn = 1.2f;
constexpr float kGroundPushDamping = 5.0f;
constexpr float kAirPushDamping = 1.0f;
constexpr std::int32_t kUnburySearch = 24;

void ApplyKnockBack(Creature& creature, const World& world, float dt)
{
    Vector3& push = creature.pushVelocity;
    if (push.x * push.x + push.z * push.z <= 0.01f) return;
    Vector3& at = creature.body.position;
    // Each axis is tried alone, so a push blocked along x still slides the creature along z.
    const Vector3 alongX{at.x + push.x * dt, at.y, at.z};
    if (BodyFitsAt(creature, world, alongX)) at.x = alongX.x;
    const Vector3 alongZ{at.x, at.y, at.z + push.z * dt};
    if (BodyFitsAt(creature, world, alongZ)) at.z = alongZ.z;
    const float k = creature.body.onGround != 0 ? kGroundPushDamping : kAirPushDamping;
    // In a step of 0.05 seconds a push of 4 drops to 3 on the ground and to 3.8 in the air.
    push = push * (1.0f - k * dt);
}

bool IsSolidCell(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return !IsOpenBlock(world.GetBlock(x, y, z));
}

// A body pushed into the ground rises to the first two-block gap above it.
void Unbury(Creature& creature, const World& world)
{
    Vector3& at = creature.body.position;
    const std::int32_t x = FloorToInt(at.x);
    const std::int32_t y = FloorToInt(at.y + 0.1f);
    const std::int32_t z = FloorToInt(at.z);
    // Feet and head must both be in solid cells. With solid ground from the feet's cell 60 up to
    // 63, the search below stops at 64; with no gap within 24 cells the body stays where it is.
    if (!IsSolidCell(world, x, y, z) || !IsSolidCell(world, x, y + 1, z) || !world.HasColumn(x, z)) return;
    for (std::int32_t j = y + 2; j <= y + kUnburySearch; ++j) {
        if (!IsSolidCell(world, x, j, z) && !IsSolidCell(world, x, j + 1, z) && IsSolidCell(world, x, j - 1, z)) {
            at.y = static_cast<float>(j);
            creature.body.velocity.y = 0.0f;
            return;
        }
    }
}

}  // namespace

void MoveGroundBody(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                    const World& world, float dt, const GroundIntent& intent)
{
    const bool steered = intent.following || intent.hasGoal;
    creature.view.yaw = WrapYaw(
        ExpApproachAngle(creature.Yaw(), creature.targetYaw, steered ? kFastTurnRate : kSlowTurnRate, dt));

    const bool moving = creature.moving != 0;
    const bool jump = moving && creature.stuckTime > kStuckBeforeJump && !IsCityGuard(creature, species);
    const float forward = !moving ? 0.0f : (creature.lookTimer > 0.0f ? 0.5f : 1.0f);
    Camera facing;
    facing.yaw = creature.Yaw();
    facing.pitch = 0.0f;
    // The body step takes its input as a direction only, so a slower walk is a lower speed.
    const float walkSpeed = creature.body.walkSpeed;
    if (forward > 0.0f) creature.body.walkSpeed = walkSpeed * std::min(forward, 1.0f);
    MoveBody(creature.body, dt, forward, 0.0f, jump, intent.sprint, facing, world);
    // Without this the half speed of a looking creature would shrink again each step: 4, 2, 1.
    creature.body.walkSpeed = walkSpeed;

    ApplyKnockBack(creature, world, dt);
    Unbury(creature, world);

    // Walking without getting anywhere: after a while, turn somewhere else.
    if (moving && DistanceXZ(creature.body.position, creature.prevPosition) < dt * species.speed * 0.3f) {
        // At speed 4 and a step of 0.05 seconds, moving less than 0.06 blocks counts as stuck.
        // Jumps begin after 0.25 seconds of it and the turn comes after 1.2.
        creature.stuckTime += dt;
        if (creature.stuckTime > kStuckBeforeTurn) {
            creature.targetYaw = WrapYaw(creature.Yaw() + (0.5f + creatures.RandomUnit()) * kPi);
            creature.stuckTime = 0.0f;
        }
    } else {
        creature.stuckTime = 0.0f;
    }
    creature.position = creature.body.position;
}

}  // namespace creatures
