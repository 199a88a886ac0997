/*
 * Tests critter steering in two layers: first the pure turning helpers, then StepCritter moving a
 * single critter through a small block world. In the second layer the critter and its colony are
 * built by hand and passed in directly, so the field's own lists stay empty. The critter's state
 * and timer are set so that the decision under test falls in the very step being run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/ambient_world.h"
#include "creatures/ambient/critter_movement.h"

using namespace creatures;

namespace {

// Expects unit vectors. Rounding can push the dot product slightly past 1, where acos would return
// NaN, hence the clamp.
float Angle(const Vector3& a, const Vector3& b)
{
    return std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f));
}

// Builds a daytime colony around (0.5, 0.5) with its base on the ground. It owns no critters; the
// tests hand theirs to StepCritter themselves.
CritterColony ColonyAt(CritterBehaviour behaviour, float groundY, float radius = 6.0f)
{
    CritterColony colony;
    colony.behaviour = static_cast<std::uint8_t>(behaviour);
    colony.centreX = 0.5f;
    colony.centreZ = 0.5f;
    colony.baseY = colony.groundY = groundY;
    colony.radius = radius;
    colony.minHeight = 3.0f;
    colony.maxHeight = 7.0f;
    colony.byDay = true;
    return colony;
}

}  // namespace

TEST(CritterMovement, RotateTowardsTurnsByAtMostTheAngle)
{
    const Vector3 from{0.0f, 0.0f, 1.0f};
    struct Case {
        Vector3 to;
        float maxAngle;
        float expectedTurn;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.5f, 0.5f},     // a quarter turn limited to 0.5
        {{1.0f, 0.0f, 0.0f}, 2.0f, 1.5708f},  // within reach: the target itself
        {{0.0f, 0.0f, -1.0f}, 0.3f, 0.3f},    // straight behind: turns sideways
    };
    for (const Case& c : cases) {
        // For the opposite direction the cross product is zero and gives no turning axis, so the
        // function has to pick a side; the length check below would expose a collapsed or NaN
        // result.
        const Vector3 result = RotateTowards(from, c.to, c.maxAngle);
        EXPECT_NEAR(Angle(from, result), c.expectedTurn, 1e-3f);
        EXPECT_NEAR(std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z), 1.0f, 1e-4f);
    }
}

TEST(CritterMovement, LimitPitchKeepsAUnitVector)
{
    const Vector3 steep = LimitPitch({0.0f, -1.0f, 0.0f}, 0.3f, 0.0f);  // straight down: the yaw's heading
    EXPECT_FLOAT_EQ(steep.y, -0.3f);
    // With y held at -0.3, the horizontal part has to grow to sqrt(0.91), about 0.954, to keep
    // length 1.
    EXPECT_NEAR(steep.z, std::sqrt(1.0f - 0.09f), 1e-5f);
    const Vector3 gentle{0.6f, 0.2f, 0.7745967f};
    // A slope of 0.2 is under the limit of 0.3 and is left alone.
    const Vector3 same = LimitPitch(gentle, 0.3f, 0.0f);
    EXPECT_FLOAT_EQ(same.y, 0.2f);
}

TEST(CritterMovement, TurnHeadingTakesTheShortWayAndIsRateLimited)
{
    // From just below +pi toward just above -pi: 0.083 across the seam, limited to 0.05.
    const float yaw = TurnHeadingTowards(3.1f, {std::sin(-3.1f), 0.0f, std::cos(-3.1f)}, 6.0f, 1.0f / 120.0f);
    // 6 radians a second over 1/120 s allows 0.05. The result runs on past pi to 3.15 instead of
    // wrapping to a negative angle.
    EXPECT_NEAR(yaw, 3.15f, 1e-4f);
    const float reached = TurnHeadingTowards(3.1f, {std::sin(-3.1f), 0.0f, std::cos(-3.1f)}, 6.0f, 1.0f / 60.0f);
    // At 1/60 s the limit is 0.1, more than the 0.083 needed, so the turn stops on the target:
    // -3.1 plus a full turn, about 3.183.
    EXPECT_NEAR(reached, -3.1f + 6.2831855f, 1e-4f);
    // A direction only 0.014 long is too short to give a heading, so the yaw stays.
    EXPECT_FLOAT_EQ(TurnHeadingTowards(1.0f, {0.01f, 0.0f, 0.01f}, 6.0f, 1.0f), 1.0f);
}

TEST(CritterMovement, CrawlerFacingATallStepRestsNextStep)
{
    World world;
    ambient_testing::LoadSquare(world, 1, ambient_testing::Land(70));
    for (int y = 70; y < 72; ++y)
        for (int z = -2; z < 3; ++z) world_testing::PutBlock(world, 2, y, z, blocks::kStone);
    CritterField field;
    CritterColony colony = ColonyAt(CritterBehaviour::Crawl, 70.0f);
    Critter c;
    // Just short of the wall that starts at x 2; at speed 3 one step covers 0.05.
    c.posX = 1.95f;
    c.posZ = 0.5f;
    c.scale = 0.014f;
    c.speed = 3.0f;
    c.state = 0;  // walking
    c.timer = 5.0f;
    c.targetX = 5.5f;
    c.targetZ = 0.5f;
    StepCritter(c, colony, field, world, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(c.posX, 1.95f);  // the two-block wall refused the step
    // The spent timer is what makes the crawler leave its walk on the following step.
    EXPECT_LE(c.timer, 0.0f);

    // A creeper turns away by 1.8 to 3 radians instead.
    CritterColony creep = ColonyAt(CritterBehaviour::Creep, 70.0f);
    // Copied after the refused step, so it stands in the same place but with a spent timer, which
    // has to be set again below.
    Critter snail = c;
    snail.yaw = 1.5708f;  // facing +x, into the wall
    snail.timer = 5.0f;
    StepCritter(snail, creep, field, world, 1.0f / 60.0f);
    const float turned = snail.yaw - 1.5708f;
    EXPECT_GE(turned, 1.8f);
    EXPECT_LE(turned, 3.0f);
}

TEST(CritterMovement, PercherRefusesWetOrFarLandingSpots)
{
    struct Case {
        BlockId surface;
        std::int32_t surfaceY;
        bool lands;
    };
    const Case cases[] = {
        {blocks::kGrass, 70, true},
        {blocks::kWater, 70, false},
        {blocks::kKelp, 70, false},
        {blocks::kSeaGrass, 70, false},
        {blocks::kGrass, 84, false},  // 14 above the colony's ground
        {blocks::kGrass, 83, true},
    };
    for (const Case& c : cases) {
        World world;
        ambient_testing::LoadSquare(world, 1, [&](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
            // Stone with the tested block as its top layer at surfaceY - 1, so surfaceY is the
            // height to stand on.
            if (y < c.surfaceY - 1) return blocks::kStone;
            return y == c.surfaceY - 1 ? c.surface : blocks::kAir;
        });
        CritterField field;
        CritterColony colony = ColonyAt(CritterBehaviour::Perch, 70.0f);
        Critter bird;
        bird.posX = 0.5f;
        bird.posY = static_cast<float>(c.surfaceY) + 5.0f;
        bird.posZ = 0.5f;
        bird.targetX = 5.5f;
        bird.targetY = bird.posY;
        bird.targetZ = 0.5f;
        bird.scale = 0.038f;
        bird.speed = 2.4f;
        bird.state = 0;
        bird.timer = 0.0f;  // looks for a landing spot this step
        StepCritter(bird, colony, field, world, 1.0f / 60.0f);
        // State 2 means a landing spot was accepted. The limit is 13 blocks from the colony's
        // ground at 70: 83 passes and 84 does not.
        EXPECT_EQ(bird.state == 2, c.lands) << int(c.surface) << " at " << c.surfaceY;
        if (!c.lands) {
            // A refused bird waits 1.5 seconds before looking again, rather than searching on each
            // step.
            EXPECT_FLOAT_EQ(bird.timer, 1.5f);
        }
    }
}

TEST(CritterMovement, FlyersKeepAboveTheGround)
{
    World world;
    ambient_testing::LoadSquare(world, 2, ambient_testing::Land(70));
    CritterField field;
    struct Case {
        CritterBehaviour behaviour;
        float clearance;
    };
    for (const Case& c : {Case{CritterBehaviour::Perch, 1.2f}, Case{CritterBehaviour::Soar, 4.0f}}) {
        CritterColony colony = ColonyAt(c.behaviour, 70.0f, 10.0f);
        Critter bird;
        bird.posX = 0.5f;
        // Starts below both minimum heights, 71.2 and 74, while sinking towards a goal under the
        // ground. As the check follows the first step, the bird has to be lifted to its clearance
        // at once.
        bird.posY = 70.5f;
        bird.posZ = 0.5f;
        bird.velY = -3.0f;
        bird.scale = 0.05f;
        bird.speed = 3.0f;
        bird.timer = 30.0f;
        bird.targetX = 3.0f;
        bird.targetY = 60.0f;  // a goal under the ground
        bird.targetZ = 3.0f;
        for (int i = 0; i < 120; ++i) {
            // The test runs the timer down itself; after 120 steps it is still at 28, so no new
            // goal comes due.
            bird.timer -= 1.0f / 60.0f;
            StepCritter(bird, colony, field, world, 1.0f / 60.0f);
            ASSERT_GE(bird.posY, 70.0f + c.clearance - 1e-4f) << static_cast<int>(c.behaviour);
        }
    }
}
