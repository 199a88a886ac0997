/*
 * Turns the body's speed into distance walked during one fixed step.
 */
#include "session/step/walked_distance.h"

#include <cmath>

#include "session/step/step_length.h"
#include "session/step/step_state.h"
#include "world/body_movement.h"

void CountWalkedMetres(PlayerStepState& step, const PhysicsBody& body, bool riding, bool dead)
{
    if (body.onGround == 0 || body.flying != 0 || riding || dead)
        return;
    // Vertical speed is left out: a velocity of (3, -9, 4) counts as 5 blocks per second.
    const float speed = std::hypot(body.velocity.x, body.velocity.z);
    if (speed < kWalkingSpeedLimit)
        step.walkedMetres += static_cast<double>(speed) * kStepSeconds;
}
