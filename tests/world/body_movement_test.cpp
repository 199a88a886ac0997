/*
 * Runs MoveBody in steps of a sixtieth of a second through small worlds built with PutBlock and
 * compares positions, speeds and flags with values worked out by hand. Much of what a body does
 * depends on the step before it, such as standing on the ground or having released jump, so
 * several tests take a settling step or a released step before the one they measure. LookingEast
 * turns forward input into movement along x alone, which keeps the sums to one axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "world/body_movement.h"
#include "world/world.h"
#include "world_fixture.h"

using world_testing::PutBlock;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kGroundY = 64.0f;  // top of the stone floor is y = 65

// A 32 x 32 stone floor at y = 64 in column (0, 0); everything else is air.
void BuildFloor(World& world, BlockId floor = blocks::kStone)
{
    for (int z = 0; z < 32; ++z)
        for (int x = 0; x < 32; ++x) PutBlock(world, x, static_cast<int>(kGroundY), z, floor);
}

// Looks along +x.
Camera LookingEast()
{
    Camera view;
    view.yaw = 1.5707964f;
    view.pitch = 0.0f;
    return view;
}

// x and z are the middle of the box and y is its underside, the feet.
PhysicsBody BodyAt(float x, float y, float z)
{
    PhysicsBody body;
    body.position = Vector3(x, y, z);
    return body;
}

void Steps(PhysicsBody& body, const World& world, int count, float forward, bool jump = false)
{
    const Camera view = LookingEast();
    for (int i = 0; i < count; ++i) MoveBody(body, kStep, forward, 0.0f, jump, false, view, world);
}

}  // namespace

TEST(BodyCollision, ShapesOfTheBlockTable)
{
    struct Case {
        const char* name;
        BlockId block;
        std::uint8_t state;  // stored for the cell when not 0
        Vector3 at;          // feet of a 0.4 wide body
        bool collides;
    };
    const Vector3i cell{5, 65, 5};
    // The cell spans x 5 to 6, y 65 to 66 and z 5 to 6, and the body reaches 0.2 to each side. At
    // x = 6.2 its left face is at 6.0, and touching must not count as a hit, or a body resting on
    // a floor would be stuck in it. For stairs, z = 5.2 covers 5.0 to 5.4 and z = 5.8 covers 5.6
    // to 6.0, so each falls in one half. State 7 has 3 in its low two bits.
    const std::vector<Case> cases = {
        {"standing exactly on a full block top", blocks::kStone, 0, {5.5f, 66.0f, 5.5f}, false},
        {"sunk a little into a full block", blocks::kStone, 0, {5.5f, 65.99f, 5.5f}, true},
        {"beside a full block, faces touching", blocks::kStone, 0, {6.2f, 65.0f, 5.5f}, false},
        {"before a full block, faces touching", blocks::kStone, 0, {4.8f, 65.0f, 5.5f}, false},
        {"under a full block, faces touching", blocks::kStone, 0, {5.5f, 64.0f, 5.5f}, false},
        {"beside a full block along z, faces touching", blocks::kStone, 0, {5.5f, 65.0f, 4.8f}, false},
        {"on a slab top", blocks::kStoneSlab, 0, {5.5f, 65.5f, 5.5f}, false},
        {"just inside a slab", blocks::kStoneSlab, 0, {5.5f, 65.49f, 5.5f}, true},
        {"stairs facing 0: high half at low z", blocks::kStoneStairs, 0, {5.5f, 65.5f, 5.2f}, true},
        {"stairs facing 0: low half at high z", blocks::kStoneStairs, 0, {5.5f, 65.5f, 5.8f}, false},
        {"stairs facing 1: high half at low x", blocks::kPlanksStairs, 1, {5.2f, 65.5f, 5.5f}, true},
        {"stairs facing 1: low half at high x", blocks::kPlanksStairs, 1, {5.8f, 65.5f, 5.5f}, false},
        {"stairs facing 2: high half at high z", blocks::kStoneStairs, 2, {5.5f, 65.5f, 5.8f}, true},
        {"stairs facing 2: low half at low z", blocks::kStoneStairs, 2, {5.5f, 65.5f, 5.2f}, false},
        {"stairs state 7 counts as 3: high half at high x", blocks::kStoneStairs, 7, {5.8f, 65.5f, 5.5f}, true},
        {"stairs state 7 counts as 3: low half at low x", blocks::kStoneStairs, 7, {5.2f, 65.5f, 5.5f}, false},
        {"a fence reaches a body standing a block above it", blocks::kFence, 0, {5.5f, 66.5f, 5.5f}, true},
        {"on a fence top, two blocks up", blocks::kFence, 0, {5.5f, 67.0f, 5.5f}, false},
        {"inside a ladder", blocks::kLadder, 0, {5.5f, 65.0f, 5.5f}, false},
        {"inside liquid magma", blocks::kMagma, 0, {5.5f, 65.0f, 5.5f}, false},
        {"a slab below the feet layer is not a fence", blocks::kStoneSlab, 0, {5.5f, 66.2f, 5.5f}, false},
    };
    for (const Case& c : cases) {
        World world;
        PutBlock(world, cell.x, cell.y, cell.z, c.block);
        if (c.state != 0) world.StoreBlockState(cell.x, cell.y, cell.z, c.state);
        PhysicsBody body;
        body.width = 0.4f;
        body.height = 1.0f;
        EXPECT_EQ(TestBodyCollision(body, c.at, world), c.collides) << c.name;
    }
}

TEST(BodyCollision, MagmaAndFurnitureFollowTheBodyAndTheWorld)
{
    World world;
    PutBlock(world, 2, 65, 2, blocks::kMagma);
    PutBlock(world, 6, 65, 6, blocks::kFurniture);
    PutBlock(world, 8, 65, 8, blocks::kFurnitureLight);
    PlacedFurniture chair;
    chair.x = 6, chair.y = 65, chair.z = 6, chair.item = 40;
    // Place records the piece in its own store, while PutBlock sets the block. Being passable
    // takes both: the furniture at (8, 65, 8) has no piece and stays solid.
    ASSERT_TRUE(world.marks.pieceStore.Place(chair));
    world.marks.passableFurnitureItems = {40};

    PhysicsBody body;
    EXPECT_FALSE(TestBodyCollision(body, {2.5f, 65.0f, 2.5f}, world));
    body.magmaIsLiquid = 0;
    EXPECT_TRUE(TestBodyCollision(body, {2.5f, 65.0f, 2.5f}, world));

    EXPECT_FALSE(TestBodyCollision(body, {6.5f, 65.0f, 6.5f}, world)) << "a piece of a passable item";
    EXPECT_TRUE(TestBodyCollision(body, {8.5f, 65.0f, 8.5f}, world)) << "furniture without a piece";
    // The list is consulted at each test, so changing it turns a piece already placed from
    // passable to solid.
    world.marks.passableFurnitureItems = {41};
    EXPECT_TRUE(TestBodyCollision(body, {6.5f, 65.0f, 6.5f}, world)) << "a piece of a solid item";

    // IsSolidForBodies takes no body, so magma counts as solid here whatever a body's
    // magmaIsLiquid says.
    EXPECT_TRUE(IsSolidForBodies(world, 2, 65, 2));
    EXPECT_TRUE(IsSolidForBodies(world, 6, 65, 6));
    EXPECT_FALSE(IsSolidForBodies(world, 3, 65, 3));
}

TEST(BodyMovement, WalkingIntoObstacles)
{
    struct Case {
        const char* name;
        std::vector<BlockId> layers;  // blocks at y = 65, 66 ... over x >= 12
        float endX;                   // within 0.001
        float endY;                   // exact
    };
    // Free walking covers 60 * 0.125 = 7.5, from 10.5 to 18, so the climb costs no distance. At
    // the wall a step that would overlap is dropped whole and not shortened, which leaves the body
    // at 11.625 instead of flush with x = 12.
    const std::vector<Case> cases = {
        // 10.5 + 9 steps of 0.125 = 11.625; the next step would push the box past x = 12.
        {"one-block step is climbed without a jump", {blocks::kStone}, 18.0f, 66.0f},
        {"two-block wall stops the body", {blocks::kStone, blocks::kStone}, 11.625f, 65.0f},
        {"a fence is a two-high wall", {blocks::kFence}, 11.625f, 65.0f},
    };
    for (const Case& c : cases) {
        World world;
        BuildFloor(world);
        for (int z = 0; z < 32; ++z)
            for (int x = 12; x < 32; ++x)
                for (std::size_t k = 0; k < c.layers.size(); ++k)
                    PutBlock(world, x, 65 + static_cast<int>(k), z, c.layers[k]);
        PhysicsBody body = BodyAt(10.5f, 65.0f, 10.5f);
        Steps(body, world, 60, 1.0f);
        EXPECT_NEAR(body.position.x, c.endX, 0.001f) << c.name;
        EXPECT_EQ(body.position.y, c.endY) << c.name;
        EXPECT_NEAR(body.position.z, 10.5f, 0.001f) << c.name;
        EXPECT_EQ(body.onGround, 1) << c.name;
        if (c.endX < 12.0f) {
            EXPECT_EQ(body.velocity.x, 0.0f) << c.name << ": the blocked component is zeroed";
        }
    }
}

TEST(BodyMovement, LowFenceProbeMakesFencesOneHighAndIsReadOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the probe is read once per process
    // The child reports through its exit code: 0 needs the probe to be on, to stay on after the
    // variable is removed, and the body to have climbed the fence like a one-block step. The
    // variable is set in the child alone, so the cached answer does not reach the other tests.
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_VALLA_BAJA", "1", 1);
            const bool on = IsLowFenceProbeOn();
            unsetenv("VELK_SONDA_VALLA_BAJA");
            World world;
            BuildFloor(world);
            for (int z = 0; z < 32; ++z)
                for (int x = 12; x < 32; ++x) PutBlock(world, x, 65, z, blocks::kFence);
            PhysicsBody body = BodyAt(10.5f, 65.0f, 10.5f);
            Steps(body, world, 60, 1.0f);
            const bool steppedOnto = body.position.y == 66.0f && body.position.x > 17.9f;
            std::exit(on && IsLowFenceProbeOn() && steppedOnto ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(BodyMovement, FallingOntoASlabLandsOnItsTop)
{
    World world;
    BuildFloor(world);
    PutBlock(world, 5, 65, 5, blocks::kCobblestoneSlab);
    PhysicsBody body = BodyAt(5.5f, 70.0f, 5.5f);
    float landing = 0.0f;
    // One step at a time, because landingSpeed goes back to 0 in the step after the landing. The
    // fall takes about 35 of the 120 steps.
    for (int i = 0; i < 120; ++i) {
        Steps(body, world, 1, 0.0f);
        if (body.landingSpeed > 0.0f) landing = body.landingSpeed;
    }
    EXPECT_EQ(body.position.y, 65.5f);
    EXPECT_EQ(body.onGround, 1);
    EXPECT_EQ(body.velocity.y, 0.0f);
    EXPECT_GT(landing, 15.0f) << "a fall of 4.5 blocks lands at about 15.3 blocks per second";
    EXPECT_EQ(body.landingSpeed, 0.0f) << "only the step of the landing reports it";
}

TEST(BodyMovement, LaddersClimbHoldAndSlide)
{
    World world;
    BuildFloor(world);
    for (int y = 65; y <= 72; ++y) PutBlock(world, 12, y, 10, blocks::kLadder);
    const Camera view = LookingEast();

    // Jump held: the first step jumps off the floor, the ladder turns it into climbSpeed.
    PhysicsBody climber = BodyAt(12.5f, 65.0f, 10.5f);
    // The settling step sets onGround, which the jump off the floor in the next step needs.
    Steps(climber, world, 1, 0.0f);
    ASSERT_EQ(climber.onGround, 1);
    for (int i = 0; i < 30; ++i) MoveBody(climber, kStep, 0.0f, 0.0f, true, false, view, world);
    EXPECT_NEAR(climber.position.y, 65.0f + 30.0f * 3.5f / 60.0f, 0.001f);
    EXPECT_EQ(climber.velocity.y, climber.climbSpeed);
    EXPECT_EQ(climber.onLadder, 1);
    EXPECT_EQ(climber.jumped, 1);

    PhysicsBody sneaker = BodyAt(12.5f, 67.3f, 10.5f);
    sneaker.sneak = 1;
    Steps(sneaker, world, 30, 0.0f);
    EXPECT_EQ(sneaker.position.y, 67.3f);
    EXPECT_EQ(sneaker.velocity.y, 0.0f);

    // Gravity adds 26/60 per step: 0.433, 0.867, 1.3, 1.733, 2.167, then capped at 2.5.
    PhysicsBody slider = BodyAt(12.5f, 68.0f, 10.5f);
    // Downward speed is negative, so the smallest value seen is the fastest slide. The limit has
    // to hold in each step, not just the last one.
    float fastest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Steps(slider, world, 1, 0.0f);
        fastest = std::min(fastest, slider.velocity.y);
    }
    // The five steps below the cap add up to 6.5 and the other 15 run at 2.5, so the slide is (6.5
    // + 37.5) / 60 = 0.733. Gravity is added before the move, so the first step already drops by
    // 0.433 / 60.
    EXPECT_NEAR(slider.position.y, 68.0f - (6.5f + 15.0f * 2.5f) / 60.0f, 0.001f);
    EXPECT_EQ(slider.velocity.y, -slider.climbFall);
    EXPECT_GE(fastest, -slider.climbFall);
}

TEST(BodyMovement, EdgeGuardStopsAtDeepLedgesOnly)
{
    struct Case {
        const char* name;
        bool edgeGuard;
        bool halfStep;  // beyond x = 12 the floor is a slab (a half-block step down), else 4 blocks lower
        float endX;     // within 0.001
        float endY;     // exact
    };
    // The lower floor's top is at y 61, four blocks down, while the slab's top at 64.5 is half a
    // block down and does not trigger the guard. The walks that are not stopped cover the full
    // 7.5, in the air as well as on the ground.
    const std::vector<Case> cases = {
        // 10.5 + 14 steps of 0.125 = 12.25; one more and no part of the box is above the ledge.
        {"guarded at a deep ledge", true, false, 12.25f, 65.0f},
        {"unguarded body walks off the deep ledge", false, false, 18.0f, 61.0f},
        {"guarded body walks down a half-block step", true, true, 18.0f, 64.5f},
    };
    for (const Case& c : cases) {
        World world;
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                if (x < 12) PutBlock(world, x, 64, z, blocks::kStone);
                else if (c.halfStep) PutBlock(world, x, 64, z, blocks::kStoneSlab);
                else PutBlock(world, x, 60, z, blocks::kStone);
            }
        }
        PhysicsBody body = BodyAt(10.5f, 65.0f, 10.5f);
        body.edgeGuard = c.edgeGuard ? 1 : 0;
        Steps(body, world, 1, 0.0f);  // settle on the floor
        Steps(body, world, 60, 1.0f);
        Steps(body, world, 60, 0.0f);  // land wherever the walk ended
        EXPECT_NEAR(body.position.x, c.endX, 0.001f) << c.name;
        EXPECT_EQ(body.position.y, c.endY) << c.name;
    }
}

TEST(BodyMovement, FallingOutOfTheWorldReturnsToTheSurface)
{
    World world;
    BuildFloor(world);
    // At 35 blocks per second a step covers about 0.58, which takes the feet from -457.9 below
    // kBodyRescueY. The rescue puts them on the floor's top at y 65 and clears all of the
    // velocity, the sideways 1 included.
    PhysicsBody body = BodyAt(3.5f, -457.9f, 4.5f);
    body.velocity = Vector3(1.0f, -35.0f, 0.0f);
    Steps(body, world, 1, 0.0f);
    EXPECT_EQ(body.position.y, 65.0f);
    EXPECT_EQ(body.velocity.x, 0.0f);
    EXPECT_EQ(body.velocity.y, 0.0f);
    EXPECT_EQ(body.velocity.z, 0.0f);

    PhysicsBody above = BodyAt(3.5f, -457.0f, 4.5f);
    Steps(above, world, 1, 0.0f);
    EXPECT_LT(above.position.y, -457.0f) << "above the limit the body keeps falling";
    EXPECT_GT(above.position.y, kBodyRescueY);
}

TEST(BodyMovement, BodyStuckInBlocksMovesToTheFirstFreeSpot)
{
    World world;
    BuildFloor(world);
    PutBlock(world, 5, 65, 5, blocks::kStone);
    PutBlock(world, 5, 66, 5, blocks::kStone);
    PutBlock(world, 5, 67, 5, blocks::kStone);
    // (0,1,0) is blocked by the stone at y 66..67; (1,0,0) is the first free candidate.
    PhysicsBody body = BodyAt(5.2f, 65.4f, 5.7f);
    body.velocity = Vector3(0.0f, 3.0f, 0.0f);
    Steps(body, world, 1, 0.0f);
    EXPECT_NEAR(body.position.x, 6.5f, 0.0001f);
    EXPECT_NEAR(body.position.z, 5.5f, 0.0001f);
    EXPECT_EQ(body.position.y, 65.0f);
}

TEST(BodyMovement, WaterJumpAndMagma)
{
    World world;
    BuildFloor(world);
    for (int y = 65; y <= 75; ++y)
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 8; ++x) PutBlock(world, x, y, z, blocks::kWater);
    for (int z = 20; z < 24; ++z)
        for (int x = 20; x < 24; ++x) PutBlock(world, x, 65, z, blocks::kMagma);
    const Camera view = LookingEast();

    PhysicsBody swimmer = BodyAt(4.5f, 68.0f, 4.5f);
    MoveBody(swimmer, kStep, 0.0f, 0.0f, true, false, view, world);
    EXPECT_EQ(swimmer.waterFraction, 1.0f);
    EXPECT_TRUE(IsSwimming(swimmer));
    // Fully wet: buoyancy r = 1 / 0.7 over gravity, no drag at rest, plus the held jump.
    const float r = 1.0f / 0.7f;
    EXPECT_NEAR(swimmer.velocity.y, (26.0f * r - 26.0f + 16.0f) * kStep, 0.0001f);

    // A ladder under water is not climbed: the swimmer swims.
    PutBlock(world, 2, 68, 2, blocks::kLadder);
    PhysicsBody diver = BodyAt(2.5f, 68.0f, 2.5f);
    MoveBody(diver, kStep, 0.0f, 0.0f, false, false, view, world);
    // The ladder takes the place of the water in its cell, so of the body's 1.75 blocks from y 68
    // to 69.75 the lower one is dry and 0.75 is wet.
    EXPECT_NEAR(diver.waterFraction, 0.75f / 1.75f, 0.0001f);
    EXPECT_EQ(diver.onLadder, 0);

    // Swimming forward into the wall of the pool with jump held climbs out.
    for (int y = 66; y <= 75; ++y) PutBlock(world, 8, y, 4, blocks::kStone);
    PhysicsBody climber = BodyAt(7.65f, 66.0f, 4.5f);
    MoveBody(climber, kStep, 1.0f, 0.0f, true, false, view, world);
    EXPECT_GE(climber.velocity.y, climber.climbOutSpeed);

    PhysicsBody wader = BodyAt(21.5f, 65.0f, 21.5f);
    Steps(wader, world, 1, 1.0f);
    EXPECT_NEAR(wader.magmaFraction, 1.0f / 1.75f, 0.0001f);
    // Magma covers one block of the 1.75 and slows walking to 0.35 of 7.5, which is 2.625. The
    // speed is reached in the first step.
    EXPECT_NEAR(wader.velocity.x, 0.35f * 7.5f, 0.001f);
}

TEST(BodyMovement, HangGliderOpensAtCruiseAndResumesTheEnergyOfTheHeightLost)
{
    World world;  // all air: nothing to land on
    const Camera view = LookingEast();
    PhysicsBody body = BodyAt(10.5f, 200.0f, 10.5f);
    body.gliderEquipped = 1;
    // The flattest path goes 3.5 blocks forward for each block down, so its sine is 1 /
    // sqrt(13.25) = 0.275.
    const float best = 1.0f / std::sqrt(3.5f * 3.5f + 1.0f);  // sine of the flattest path

    // The glider reacts to a new press of jump, so a step with jump released has to come first.
    MoveBody(body, kStep, 0.0f, 0.0f, false, false, view, world);  // airborne, jump released
    MoveBody(body, kStep, 0.0f, 0.0f, true, false, view, world);   // jump pressed: the glider opens
    ASSERT_EQ(body.gliding, 1);
    // Opened at 0.8 of the cruise speed 12, then pulled toward cruise by 0.6 per second.
    const float opened = 0.8f * 12.0f + (12.0f - 9.6f) * 0.6f * kStep;
    EXPECT_NEAR(body.glideSpeed, opened, 0.0001f);
    EXPECT_NEAR(body.glideSlope, -best, 0.0001f);
    EXPECT_NEAR(body.velocity.y, -opened * best, 0.0001f);
    EXPECT_NEAR(body.velocity.x, opened * std::sqrt(1.0f - best * best), 0.001f);

    MoveBody(body, kStep, 0.0f, 0.0f, true, false, view, world);  // held: stays open
    ASSERT_EQ(body.gliding, 1);
    MoveBody(body, kStep, 0.0f, 0.0f, false, false, view, world);
    MoveBody(body, kStep, 0.0f, 0.0f, true, false, view, world);  // pressed again: closes
    ASSERT_EQ(body.gliding, 0);
    const float saved = body.savedGlideSpeed;
    EXPECT_EQ(body.savedGlideHeight, body.position.y - body.velocity.y * kStep)
        << "saved before this step's fall";

    for (int i = 0; i < 40; ++i) MoveBody(body, kStep, 0.0f, 0.0f, false, false, view, world);
    const float lost = body.savedGlideHeight - body.position.y;
    ASSERT_GT(lost, 3.0f);
    MoveBody(body, kStep, 0.0f, 0.0f, true, false, view, world);  // reopened in the same fall
    ASSERT_EQ(body.gliding, 1);
    // Height lost turns into speed as in v^2 = v0^2 + 2 * g * h with gravity 26. With 10 saved and
    // 6 blocks lost that is sqrt(312 + 100) = 20.3. The pull toward 12 then acts for one step, as
    // at the first opening.
    const float resumed = std::sqrt(2.0f * 26.0f * lost + saved * saved);
    EXPECT_NEAR(body.glideSpeed, resumed - (resumed - 12.0f) * 0.6f * kStep, 0.01f);
}

TEST(BodyMovement, HoverFlightAndTheHeightCeiling)
{
    World world;
    const Camera view = LookingEast();

    PhysicsBody hoverer = BodyAt(10.5f, 100.0f, 10.5f);
    hoverer.canHover = 1;
    MoveBody(hoverer, kStep, 0.0f, 0.0f, true, false, view, world);
    EXPECT_EQ(hoverer.hovering, 1);
    EXPECT_EQ(hoverer.velocity.y, 6.0f);
    EXPECT_NEAR(hoverer.position.y, 100.1f, 0.0001f);

    PhysicsBody sneaking = BodyAt(10.5f, 100.0f, 10.5f);
    sneaking.canHover = 1;
    sneaking.sneak = 1;
    MoveBody(sneaking, kStep, 0.0f, 0.0f, true, false, view, world);
    EXPECT_EQ(sneaking.hovering, 0);
    EXPECT_LT(sneaking.velocity.y, 0.0f);

    PhysicsBody high = BodyAt(10.5f, 390.0f, 10.5f);
    // Gravity takes about 0.43 off the 5, so the body would still rise. The ceiling sets the speed
    // to 0 and leaves the height at 390.
    high.velocity.y = 5.0f;
    MoveBody(high, kStep, 0.0f, 0.0f, false, false, view, world);
    EXPECT_EQ(high.velocity.y, 0.0f);
    EXPECT_EQ(high.position.y, 390.0f);

    // Free flight goes through blocks: 1.5 x walkSpeed forward and up.
    BuildFloor(world);
    PutBlock(world, 11, 65, 10, blocks::kStone);
    PhysicsBody flyer = BodyAt(10.5f, 65.0f, 10.5f);
    flyer.flying = 1;
    flyer.velocity = Vector3(3.0f, 3.0f, 3.0f);
    MoveBody(flyer, kStep, 1.0f, 0.0f, true, false, view, world);
    EXPECT_NEAR(flyer.position.x, 10.5f + 11.25f * kStep, 0.0001f);
    EXPECT_NEAR(flyer.position.y, 65.0f + 11.25f * kStep, 0.0001f);
    EXPECT_EQ(flyer.velocity.x, 0.0f);
    EXPECT_EQ(flyer.velocity.y, 0.0f);
    // Eleven steps of 0.1875 reach x = 12.56, past the stone that fills 11 to 12. The first step
    // raised the feet to 65.19, still inside the stone's layer.
    for (int i = 0; i < 10; ++i) MoveBody(flyer, kStep, 1.0f, 0.0f, false, false, view, world);
    EXPECT_NEAR(flyer.position.x, 10.5f + 11.0f * 11.25f * kStep, 0.001f) << "the stone did not stop it";
}

TEST(BodyMovement, EyeAndOpeningTheGliderFromOutside)
{
    PhysicsBody body = BodyAt(1.0f, 2.0f, 3.0f);
    body.mountHeight = 0.5f;
    // The eye is 1.6 above the feet, and mountHeight counts once mounted is set: 2 + 1.6 + 0.5 =
    // 4.1.
    EXPECT_EQ(EyePosition(body).y, 3.6f);
    body.mounted = 1;
    EXPECT_EQ(EyePosition(body).y, 4.1f);

    World world;
    PhysicsBody glider = BodyAt(10.5f, 200.0f, 10.5f);
    glider.gliderEquipped = 1;
    // OpenGlider has to leave jump counted as held, or the first step with jump down would read as
    // a new press and close the glider. That step brings the speed to 20 - 8 * 0.01 = 19.92.
    OpenGlider(glider, 20.0f);
    MoveBody(glider, kStep, 0.0f, 0.0f, true, false, LookingEast(), world);  // a held jump does not close it
    EXPECT_EQ(glider.gliding, 1);
    EXPECT_NEAR(glider.glideSpeed, 20.0f - (20.0f - 12.0f) * 0.6f * kStep, 0.0001f);
}

TEST(BodyMovement, SlipperyGroundPushesCurrentsAndDiving)
{
    World world;
    BuildFloor(world);
    for (int y = 65; y <= 75; ++y)
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 8; ++x) PutBlock(world, x, y, z, blocks::kWater);
    const Camera east = LookingEast();

    // Ice: the velocity approaches walkSpeed by (2 + 18 * (1 - slipperiness)) * dt per step.
    PhysicsBody skater = BodyAt(20.5f, 65.0f, 20.5f);
    // At slipperiness 1 the rate is 2 per second, so one step gives 7.5 * 2 / 60 = 0.25.
    skater.slipperiness = 1.0f;
    Steps(skater, world, 1, 0.0f);
    Steps(skater, world, 1, 1.0f);
    EXPECT_NEAR(skater.velocity.x, 7.5f * 2.0f * kStep, 0.0001f);

    // Knock-back adds to the walk and decays by 6 per second on the ground.
    PhysicsBody pushed = BodyAt(20.5f, 65.0f, 20.5f);
    Steps(pushed, world, 1, 0.0f);
    // Set after the settling step, since the decay of 6 per second is the one for the ground. The
    // velocity gets the push as it was before the decay, 6, while the stored push falls to 5.4.
    pushed.push = Vector3(6.0f, 0.0f, 0.0f);
    Steps(pushed, world, 1, 0.0f);
    EXPECT_NEAR(pushed.velocity.x, 6.0f, 0.0001f);
    EXPECT_NEAR(pushed.push.x, 6.0f * (1.0f - 6.0f * kStep), 0.0001f);

    // A current carries a swimmer along and down.
    PhysicsBody drifter = BodyAt(4.5f, 68.0f, 4.5f);
    drifter.current = Vector3(2.0f, -3.0f, 0.0f);
    MoveBody(drifter, kStep, 0.0f, 0.0f, false, false, east, world);
    EXPECT_NEAR(drifter.velocity.x, 2.0f, 0.0001f);
    // The downward current replaces the vertical speed and does not add to it: the buoyancy of one
    // step, about 0.19, does not show in the result.
    EXPECT_EQ(drifter.velocity.y, -3.0f);

    // Swimming forward while looking 60 degrees down dives.
    Camera down = east;
    down.pitch = 1.0471976f;
    PhysicsBody diver = BodyAt(4.5f, 68.0f, 4.5f);
    MoveBody(diver, kStep, 1.0f, 0.0f, false, false, down, world);
    const float buoyancy = (26.0f / 0.7f - 26.0f) * kStep;
    // The dive grows with the sine of the pitch above 0.5, its value at 30 degrees. At 60 degrees
    // it is (0.866 - 0.5) * 2 * 40 / 60 = 0.488 down, against 0.186 of buoyancy up, so the diver
    // sinks.
    const float dive = -(std::sin(1.0471976f) - 0.5f) * 2.0f * 40.0f * kStep;
    EXPECT_NEAR(diver.velocity.y, buoyancy + dive, 0.0001f);
}
