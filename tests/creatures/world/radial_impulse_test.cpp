/*
 * Pushes creatures and horde units with ApplyRadialImpulse and checks the speeds they end up with.
 * The expected numbers follow one rule: strength is the given speed times f, where f = 1 -
 * distance / radius, so it is full at the centre and zero at the radius. Walkers receive the
 * sideways part in pushVelocity and the lift in body.velocity.y, flyers receive both in velocity,
 * and horde units in knockback and fallSpeed. Each test starts from a fresh scene whose four
 * species are added in SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/world/creature_world.h"
#include "creatures/creature_ai_scene.h"

namespace creatures {
namespace {

using ai_testing::AiScene;

struct RadialImpulseTest : ::testing::Test {
    AiScene scene;
    std::uint32_t walker = 0;
    std::uint32_t flyer = 0;

    void SetUp() override
    {
        // The order matters: the tests pass the species to Add by position, so 0 is a plain
        // walker, 1 a flyer, 2 a boss and 3 a unique.
        scene.NewSpecies("lobo");
        scene.NewSpecies("murcielago").movementType = game::MovementType::kAir;
        scene.NewSpecies("jefe").boss.present = true;
        scene.NewSpecies("unico").unique.valid = true;
    }
    // Looks the creature up by index on every call, so no reference is held across an Add or a
    // clear.
    Creature& Walker() { return scene.At(walker); }
};

TEST_F(RadialImpulseTest, StrengthFallsFromTheCentreToNothingAtTheRadius)
{
    struct Case {
        Vector3 offset;
        Vector3 push;  // pushVelocity after one impulse of outward 10, swirl 0, up 0, radius 4
    };
    const Case cases[] = {
        {{4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},   // exactly at the radius: not moved
        {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},  // at the centre: full strength along +x
        {{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 5.0f}},   // halfway: half strength, outward
        {{0.0f, 3.0f, 0.0f}, {2.5f, 0.0f, 0.0f}},   // straight above: +x, distance counts in 3D
    };
    const Vector3 centre{8.0f, 64.0f, 8.0f};
    for (const Case& c : cases) {
        walker = scene.Add(0, centre + c.offset);
        scene.creatures.ApplyRadialImpulse(centre, 4.0f, 10.0f, 0.0f, 0.0f);
        EXPECT_NEAR(Walker().pushVelocity.x, c.push.x, 1e-4f);
        EXPECT_NEAR(Walker().pushVelocity.z, c.push.z, 1e-4f);
        // Without this, the creature of the previous case would still be in the scene and take the
        // next impulse too.
        scene.creatures.creatures.clear();
    }
}

TEST_F(RadialImpulseTest, SwirlTurnsAroundTheCentreAndLiftLeavesTheGround)
{
    const Vector3 centre{8.0f, 64.0f, 8.0f};
    walker = scene.Add(0, centre + Vector3{2.0f, 0.0f, 0.0f});
    Walker().body.onGround = 1;
    scene.creatures.ApplyRadialImpulse(centre, 4.0f, 0.0f, 6.0f, 8.0f);
    // Sideways of +x is +z; f = 0.5.
    EXPECT_NEAR(Walker().pushVelocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(Walker().pushVelocity.z, 3.0f, 1e-4f);
    // Lift falls off as the swirl does: 8 * 0.5 = 4.
    EXPECT_NEAR(Walker().body.velocity.y, 4.0f, 1e-4f);
    EXPECT_EQ(Walker().body.onGround, 0);
}

TEST_F(RadialImpulseTest, RepeatedPushesStayWithinTheCaps)
{
    const Vector3 centre{8.0f, 64.0f, 8.0f};
    walker = scene.Add(0, centre + Vector3{0.1f, 0.0f, 0.0f});
    // At distance 0.1, f is 0.975, so one call adds 9.75 sideways and 9.75 upwards. The second
    // would already reach 19.5 and is held at 14 and 12.
    for (int i = 0; i < 5; ++i) scene.creatures.ApplyRadialImpulse(centre, 4.0f, 10.0f, 0.0f, 10.0f);
    const Vector3 push = Walker().pushVelocity;
    EXPECT_NEAR(std::sqrt(push.x * push.x + push.z * push.z), 14.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Walker().body.velocity.y, 12.0f);

    // A body already thrown up faster than the cap is slowed to it by any push, even without lift.
    Walker().body.velocity.y = 20.0f;
    scene.creatures.ApplyRadialImpulse(centre, 4.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Walker().body.velocity.y, 12.0f);
}

TEST_F(RadialImpulseTest, AFlyerTakesOffAndBossesUniquesAndSleepersStay)
{
    const Vector3 centre{8.0f, 64.0f, 8.0f};
    const Vector3 near = centre + Vector3{1.0f, 0.0f, 0.0f};
    flyer = scene.Add(1, near);
    scene.At(flyer).perched = 1;
    const std::uint32_t boss = scene.Add(2, near);
    const std::uint32_t unique = scene.Add(3, near);
    const std::uint32_t sleeper = scene.Add(0, near);
    scene.At(sleeper).awake = 0;

    scene.creatures.ApplyRadialImpulse(centre, 4.0f, 8.0f, 0.0f, 4.0f);

    EXPECT_EQ(scene.At(flyer).perched, 0);
    // Distance 1 of radius 4 gives f = 0.75, hence 8 * 0.75 = 6 outward and 4 * 0.75 = 3 up.
    EXPECT_NEAR(scene.At(flyer).velocity.x, 6.0f, 1e-4f);
    EXPECT_NEAR(scene.At(flyer).velocity.y, 3.0f, 1e-4f);
    // Both fields are checked because a push lands in one or the other, depending on how the
    // creature moves.
    for (std::uint32_t still : {boss, unique, sleeper}) {
        EXPECT_FLOAT_EQ(scene.At(still).pushVelocity.x, 0.0f) << still;
        EXPECT_FLOAT_EQ(scene.At(still).velocity.x, 0.0f) << still;
    }
}

TEST_F(RadialImpulseTest, HordeUnitsAreKnockedBackAndOnlyALiftRaisesThem)
{
    const Vector3 centre{8.0f, 64.0f, 8.0f};
    HordeSystem& hordes = scene.creatures.hordes;
    hordes.units.resize(3);
    const Vector3 spots[] = {centre, centre + Vector3{0.0f, 0.0f, 2.0f}, centre + Vector3{1.0f, 0.0f, 0.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        hordes.units[i].position = spots[i];
        hordes.units[i].gone = 0;
    }
    hordes.units[2].gone = 1;  // a free slot is never pushed
    hordes.livingCount = 2;
    // Starts above the cap of 12, to tell the two kinds of impulse apart: one without lift must
    // leave it at 20, one with lift must bring it down to 12.
    hordes.units[1].fallSpeed = 20.0f;

    scene.creatures.ApplyRadialImpulse(centre, 4.0f, 10.0f, 0.0f, 0.0f);
    EXPECT_NEAR(hordes.units[0].knockback.x, 10.0f, 1e-4f);  // at the centre: along +x
    EXPECT_NEAR(hordes.units[1].knockback.z, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hordes.units[1].fallSpeed, 20.0f);       // no lift: the fall speed is left alone
    EXPECT_FLOAT_EQ(hordes.units[2].knockback.x, 0.0f);

    for (int i = 0; i < 3; ++i) scene.creatures.ApplyRadialImpulse(centre, 4.0f, 10.0f, 0.0f, 6.0f);
    const Vector3 knock = hordes.units[0].knockback;
    EXPECT_NEAR(std::sqrt(knock.x * knock.x + knock.z * knock.z), 14.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hordes.units[0].fallSpeed, 12.0f);
    EXPECT_FLOAT_EQ(hordes.units[1].fallSpeed, 12.0f);
}

TEST_F(RadialImpulseTest, NoRadiusMovesNothing)
{
    const Vector3 centre{8.0f, 64.0f, 8.0f};
    walker = scene.Add(0, centre);
    // The creature stands right on the centre, where any positive radius would give full strength;
    // a radius of zero must still move nothing.
    scene.creatures.ApplyRadialImpulse(centre, 0.0f, 10.0f, 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(Walker().pushVelocity.x, 0.0f);
    EXPECT_FLOAT_EQ(Walker().body.velocity.y, 0.0f);
}

}  // namespace
}  // namespace creatures
