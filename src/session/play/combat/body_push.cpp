/*
 * Adds horizontal push velocity to a body, and replaces the vertical speed of one that stands on
 * the ground.
 */
#include "session/play/combat/body_push.h"

#include "world/body_movement.h"

void PushBodyAway(PhysicsBody& body, const Vector3& point, float strength)
{
    Vector3 away{body.position.x - point.x, 0.0f, body.position.z - point.z};
    const float length = away.Length();
    if (length > kPushLeastOffset)
        away = away * (1.0f / length);
    body.push = body.push + away * strength;
    if (body.onGround != 0)
        body.velocity.y = kPushHopSpeed;
}
