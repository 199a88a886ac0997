/*
 * Moves a body with MovePlayerOnFoot, step by step, to check what a mount changes and what it must
 * leave alone. Each Walker has its own world, body and input, so a ridden run can be compared with
 * one on foot or a climb with a sink. The mount's rules are passed in on each step, and the body's
 * own speed, height and hover fields have to come out as they went in.
 */
#include "session/frame/step/player_motion.h"

#include <gtest/gtest.h>

#include "rules/combat_stats.h"
#include "session/state/step/step_state.h"
#include "world/body_movement.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;

// A stone floor and a player who walks forward along +z.
struct Walker {
    World world;
    PhysicsBody body;
    PlayerStepState state;
    game::CombatStats combat;
    Camera camera;

    Walker()
    {
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        // Block 70 is the top stone, so feet at 71 rest on it. Starting at z 0.5 leaves nearly the
        // whole 16 block column ahead for the walk along +z.
        body.position = {8.5f, kFloor + 1.0f, 0.5f};
        camera.pitch = 0.0f;
    }

    void Steps(int count, const PlayerMotionRules& rules)
    {
        for (int i = 0; i < count; ++i)
            MovePlayerOnFoot(body, state, combat, false, camera, world, rules);
    }
};

TEST(PlayerMotion, AMountCarriesTheRiderFasterAndNeverSprintsOrSneaks)
{
    Walker onFoot;
    onFoot.state.input.forward = 1.0f;
    onFoot.Steps(1, {});  // gets going on the floor
    const float footStart = onFoot.body.position.z;
    onFoot.Steps(30, {});
    const float footRun = onFoot.body.position.z - footStart;

    Walker riding;
    riding.state.input.forward = 1.0f;
    // Both keys are held all through the ride, so sneaking or sprinting would show in the body or
    // in the distance.
    riding.state.input.sneakHeld = true;
    riding.state.input.sprintHeld = true;
    PlayerMotionRules rules;
    rules.mount.mounted = true;
    rules.mount.speedFactor = 2.0f;
    rules.mount.heightBonus = 1.0f;
    riding.Steps(1, rules);
    const float rideStart = riding.body.position.z;
    // This is the first of the 30 measured steps, called directly to get its return value; the 29
    // that follow make the ride as long as the walk.
    const bool sprinted = MovePlayerOnFoot(riding.body, riding.state, riding.combat, false, riding.camera,
                                           riding.world, rules);
    riding.Steps(29, rules);
    EXPECT_FALSE(sprinted);
    EXPECT_EQ(riding.body.sneak, 0);
    EXPECT_NEAR((riding.body.position.z - rideStart) / footRun, 2.0f, 0.1f);
    // The step's shaping is undone; the saddle stays under the eye.
    EXPECT_FLOAT_EQ(riding.body.walkSpeed, onFoot.body.walkSpeed);
    EXPECT_FLOAT_EQ(riding.body.height, onFoot.body.height);
    EXPECT_EQ(riding.body.mounted, 1);
    EXPECT_FLOAT_EQ(riding.body.mountHeight, 1.0f);
}

TEST(PlayerMotion, AFlyingMountClimbsWithJumpAndSinksSlowlyWithout)
{
    PlayerMotionRules rules;
    rules.mount.mounted = true;
    rules.mount.flying = true;
    rules.mount.flyRise = 7.0f;
    rules.mount.flyFall = 2.5f;

    Walker climbing;
    // Twenty blocks above the floor, so that no landing cuts the climb or the sinking short.
    climbing.body.position.y = kFloor + 20.0f;
    climbing.body.onGround = 0;
    climbing.state.input.jumpHeld = true;
    climbing.Steps(30, rules);
    EXPECT_GE(climbing.body.velocity.y, 7.0f - 0.01f);
    EXPECT_GT(climbing.body.position.y, kFloor + 20.0f);

    Walker sinking;
    sinking.body.position.y = kFloor + 20.0f;
    sinking.body.onGround = 0;
    sinking.Steps(60, rules);
    // With no jump held the fall settles at flyFall, downwards, instead of speeding up under
    // gravity.
    EXPECT_NEAR(sinking.body.velocity.y, -2.5f, 0.01f);
    EXPECT_EQ(sinking.body.canHover, 0) << "the wings are the mount's, not the rider's";
    EXPECT_FLOAT_EQ(sinking.body.maxFallSpeed, 0.0f);
}

}  // namespace
