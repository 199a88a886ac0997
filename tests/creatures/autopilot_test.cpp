// The bot's autopilot drives through the same input a player gives: these cases run it on a
// small flat world and read back the keys, the mouse button and the camera it set.
#include "creatures/autopilot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ambient_world.h"

namespace {

constexpr std::uint8_t kForward = 'W';
constexpr std::uint8_t kJump = ' ';
constexpr std::uint8_t kSprint = 16;
constexpr float kFrame = 1.0f / 60.0f;

struct Controls {
    std::array<bool, 256> down{};
    std::array<bool, 256> pressed{};
    bool mouseDown = false;
    bool mouseClicked = false;
    Camera camera;

    AutopilotInput Input() { return {down, pressed, &mouseDown, &mouseClicked}; }
};

struct Bot {
    World world;
    AutopilotState state;
    Controls controls;
    std::array<AutopilotPlayer, 2> players{};
    Vector3 position{0.5f, 70.0f, 0.5f};
    bool dead = false;

    Bot()
    {
        ambient_testing::LoadSquare(world, 1, ambient_testing::Land(70));
        InitAutopilot(state, 1234, -1.0f);
    }
    void Step(float dt = kFrame)
    {
        AutopilotInput input = controls.Input();
        AutopilotStep(state, dt, input, controls.camera, {kForward, kJump, kSprint},
                      {&world, position, dead, players, 0});
    }
};

TEST(Autopilot, StartsByItsSeedAndHeading)
{
    AutopilotState state;
    InitAutopilot(state, 0, -1.0f);
    EXPECT_EQ(state.seed, kAutopilotZeroSeed);
    EXPECT_EQ(state.mode, kAutopilotStroll);
    EXPECT_FLOAT_EQ(state.modeDuration, 6.0f);
    EXPECT_EQ(AutopilotStateName(state), "paseando");
    InitAutopilot(state, 77, 1.5708f);
    EXPECT_EQ(state.seed, 77u);
    EXPECT_EQ(state.mode, kAutopilotExplore);
    EXPECT_EQ(AutopilotStateName(state), "explorando");
    EXPECT_GE(state.modeDuration, 1.0e9f);
}

TEST(Autopilot, AWalkerThatDoesNotMoveJumpsThenTurnsAfterThreeSeconds)
{
    Bot bot;
    bot.Step();
    EXPECT_TRUE(bot.controls.down[kForward]);
    EXPECT_TRUE(bot.controls.pressed[kForward]);  // the press of a key newly held
    // The first check, at 1 s, measures from where the state began (the origin): progress.
    float heldJump = 0.0f;
    for (int frame = 0; frame < 130; ++frame) {
        bot.Step();
        if (bot.controls.down[kJump]) heldJump += kFrame;
    }
    EXPECT_EQ(bot.state.stuckCount, 1);
    EXPECT_GT(heldJump, 0.0f);
    for (int frame = 0; frame < 120; ++frame) bot.Step();
    // Third check without progress: a stroll of 3 to 7 s in a new direction.
    EXPECT_EQ(bot.state.stuckCount, 0);
    EXPECT_EQ(bot.state.mode, kAutopilotStroll);
    EXPECT_GE(bot.state.modeDuration, 3.0f);
    EXPECT_LE(bot.state.modeDuration, 7.0f);
    EXPECT_LT(bot.state.timeInMode, 1.0f);
    EXPECT_NE(bot.state.strollHeading, 0.0f);
}

TEST(Autopilot, FollowsFacingAndSprintsOnlyFarAway)
{
    struct Case {
        float distance;
        bool walks;
        bool sprints;
    };
    const Case cases[] = {{3.0f, false, false}, {8.0f, true, false}, {20.0f, true, true}};
    for (const Case& c : cases) {
        Bot bot;
        bot.players[1] = {true, 3, {bot.position.x + c.distance, 70.0f, bot.position.z}};
        bot.state.mode = kAutopilotFollow;
        bot.state.followSlot = 3;
        bot.state.modeDuration = 30.0f;
        for (int frame = 0; frame < 30; ++frame) bot.Step();
        EXPECT_EQ(bot.controls.down[kForward], c.walks) << c.distance;
        EXPECT_EQ(bot.controls.down[kSprint], c.sprints) << c.distance;
        EXPECT_NEAR(bot.controls.camera.yaw, 1.5708f, 0.01f) << c.distance;  // towards +x
    }
}

TEST(Autopilot, MinesFromReachUntilTheBlockIsGone)
{
    Bot bot;
    world_testing::PutBlock(bot.world, 3, 70, 0, blocks::kWood);
    bot.state.mode = kAutopilotGoToMine;
    bot.state.target = {3.5f, 70.5f, 0.5f};
    bot.state.modeDuration = 15.0f;
    bot.position = {0.6f, 70.0f, 0.5f};  // 2.9 away: still walking
    bot.Step();
    EXPECT_EQ(bot.state.mode, kAutopilotGoToMine);
    EXPECT_TRUE(bot.controls.down[kForward]);
    EXPECT_FALSE(bot.controls.mouseDown);
    bot.position = {1.1f, 70.0f, 0.5f};  // 2.4 away
    bot.Step();
    EXPECT_EQ(bot.state.mode, kAutopilotMine);
    EXPECT_FLOAT_EQ(bot.state.modeDuration, 8.0f);
    EXPECT_TRUE(bot.controls.mouseDown);
    EXPECT_TRUE(bot.controls.mouseClicked);
    EXPECT_FALSE(bot.controls.down[kForward]);
    world_testing::PutBlock(bot.world, 3, 70, 0, blocks::kAir);
    bot.Step();
    EXPECT_NE(bot.state.mode, kAutopilotMine);
    EXPECT_FALSE(bot.controls.mouseDown);
}

TEST(Autopilot, WhileDeadLetsGoAndPressesEnterEveryTwoSeconds)
{
    Bot bot;
    bot.Step();
    ASSERT_TRUE(bot.controls.down[kForward]);
    bot.dead = true;
    int enters = 0;
    for (int frame = 0; frame < 250; ++frame) {
        bot.controls.pressed.fill(false);
        bot.Step();
        enters += bot.controls.pressed[kAutopilotEnterKey] ? 1 : 0;
    }
    EXPECT_EQ(enters, 2);
    EXPECT_FALSE(bot.controls.down[kForward]);
    bot.dead = false;
    bot.Step();
    EXPECT_FALSE(bot.controls.down[kAutopilotEnterKey]);
    EXPECT_LT(bot.state.timeInMode, 1.0f);  // a new mode was chosen on coming back
}

TEST(Autopilot, FindsTheNearestBlockWithAnOpenSide)
{
    Bot bot;
    // A buried stone below the grass has no open side; a wood block 3 away does; one 2 away
    // is walled in on all four sides.
    world_testing::PutBlock(bot.world, 3, 70, 0, blocks::kWood);
    world_testing::PutBlock(bot.world, 0, 70, 2, blocks::kBirchWood);
    for (const auto [x, z] : {std::pair{1, 2}, std::pair{-1, 2}, std::pair{0, 3}, std::pair{0, 1}})
        world_testing::PutBlock(bot.world, x, 70, z, blocks::kDirt);
    Vector3 point;
    ASSERT_TRUE(FindAutopilotBlock(bot.world, bot.position, true, point));
    EXPECT_FLOAT_EQ(point.x, 3.5f);
    EXPECT_FLOAT_EQ(point.z, 0.5f);
    EXPECT_FALSE(FindAutopilotBlock(bot.world, bot.position, false, point));
    world_testing::PutBlock(bot.world, 5, 69, 5, blocks::kStone);  // beside the grass, open to the air
    world_testing::PutBlock(bot.world, 6, 69, 5, blocks::kAir);
    ASSERT_TRUE(FindAutopilotBlock(bot.world, bot.position, false, point));
    EXPECT_FLOAT_EQ(point.y, 69.5f);
}

}  // namespace
