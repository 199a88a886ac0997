/*
 * Runs PushBodyAway over a table of bodies and points and checks the sideways push, the upward
 * push and the vertical speed it leaves. Each case starts from a fresh PhysicsBody, so no result
 * carries over to the next.
 */
#include "session/play/combat/body_push.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world/body_movement.h"

namespace {

TEST(BodyPush, GoesAlongTheGroundAwayFromThePointAndHopsOnlyFromTheGround)
{
    struct Case {
        const char* name;
        Vector3 body;
        Vector3 point;
        bool onGround;
        float strength;
        Vector3 push;  // added to a push of (0, 1.5, 0)
        float startSpeed;  // vertical, before the push
        float verticalSpeed;
    };
    // The push is the flat offset, without height, scaled to the strength: (3, 4) has length 5, so
    // strength 5 gives (3, 4). Very close to the point the offset is not stretched to full length:
    // 0.005 times 10 gives 0.05.
    const Case cases[] = {
        {"along x, standing", {10.0f, 5.0f, 0.0f}, {7.0f, 99.0f, 0.0f}, true, 6.0f, {6.0f, 1.5f, 0.0f}, -2.0f, 4.0f},
        {"standing while rising fast: the hop is 4", {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f}, true, 3.0f,
         {0.0f, 1.5f, 3.0f}, 7.0f, 4.0f},
        {"diagonal, in the air", {3.0f, 0.0f, 4.0f}, {0.0f, -8.0f, 0.0f}, false, 5.0f, {3.0f, 1.5f, 4.0f}, -2.0f,
         -2.0f},
        {"on the point itself", {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, true, 9.0f, {0.0f, 1.5f, 0.0f}, -2.0f, 4.0f},
        {"almost on the point", {1.005f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, false, 10.0f, {0.05f, 1.5f, 0.0f}, -2.0f,
         -2.0f},
    };
    for (const Case& c : cases) {
        PhysicsBody body;
        body.position = c.body;
        body.push = {0.0f, 1.5f, 0.0f};
        body.velocity = {0.0f, c.startSpeed, 0.0f};
        body.onGround = c.onGround ? 1 : 0;
        PushBodyAway(body, c.point, c.strength);
        EXPECT_NEAR(body.push.x, c.push.x, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(body.push.y, c.push.y) << c.name << ": the vertical push is left alone";
        EXPECT_NEAR(body.push.z, c.push.z, 1e-3f) << c.name;
        // On the point itself the offset has length zero, and dividing by that would give NaN.
        EXPECT_TRUE(std::isfinite(body.push.x) && std::isfinite(body.push.z)) << c.name;
        EXPECT_FLOAT_EQ(body.velocity.y, c.verticalSpeed) << c.name;
    }
}

}  // namespace
