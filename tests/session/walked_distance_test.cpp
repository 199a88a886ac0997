/*
 * Runs CountWalkedMetres once per table row and checks what it adds to the total: horizontal speed
 * times the step on the ground, and nothing in the air, flying, riding, dead or at a speed of 40.
 */
#include "session/step/walked_distance.h"

#include <gtest/gtest.h>

#include "session/step/step_length.h"
#include "session/step/step_state.h"
#include "world/body_movement.h"

namespace {

TEST(WalkedDistance, OnlyGroundCoveredOnFootCounts)
{
    struct Case {
        const char* what;
        bool onGround, flying, riding, dead;
        float vx, vz;
        double metres;  // added in one step
    };
    const double step = kStepSeconds;
    // Speeds 3 and 4 combine to 5, so one step adds 5 * step. At 40 nothing counts, at 39.9 the
    // whole step does.
    const Case cases[] = {
        {"walking diagonally", true, false, false, false, 3.0f, 4.0f, 5.0 * step},
        {"in the air", false, false, false, false, 3.0f, 4.0f, 0.0},
        {"flying", true, true, false, false, 3.0f, 4.0f, 0.0},
        {"riding", true, false, true, false, 3.0f, 4.0f, 0.0},
        {"dead", true, false, false, true, 3.0f, 4.0f, 0.0},
        {"thrown at 40", true, false, false, false, 40.0f, 0.0f, 0.0},
        {"just below 40", true, false, false, false, 0.0f, -39.9f, 39.9 * step},
    };
    for (const Case& c : cases) {
        PhysicsBody body;
        body.onGround = c.onGround ? 1 : 0;
        body.flying = c.flying ? 1 : 0;
        body.velocity = {c.vx, -9.0f, c.vz};  // the fall speed never counts
        PlayerStepState state;
        // Starting above zero shows that the call adds to the total instead of overwriting it.
        state.walkedMetres = 100.0;
        CountWalkedMetres(state, body, c.riding, c.dead);
        EXPECT_NEAR(state.walkedMetres - 100.0, c.metres, 1e-5) << c.what;
    }
}

}  // namespace
