#include "models/pose/emote_blocks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EmoteBlocks, KeyCycleWrapsNegativeBeats)
{
    std::array<Vector3, 8> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = {static_cast<float>(i), 0.0f, 0.0f};
    struct Case {
        float beat;
        float x;
    };
    // Past the span a beat sits on its key; at the beat's start on the previous one.
    for (const Case& c : {Case{0.5f, 0.0f}, Case{3.5f, 3.0f}, Case{8.5f, 0.0f}, Case{-1.0f + 0.5f, 7.0f},
                          Case{-9.0f + 0.5f, 7.0f}, Case{3.0f, 2.0f}})
        EXPECT_FLOAT_EQ(KeyCycle8(keys, c.beat, 0.18f).x, c.x) << c.beat;
}

TEST(EmoteBlocks, StringPullIsAQuickJerkThatRingsOut)
{
    EXPECT_EQ(StringPull(-0.01f), 0.0f);
    EXPECT_EQ(StringPull(2.01f), 0.0f);
    EXPECT_FLOAT_EQ(StringPull(0.15f), 1.0f);
    EXPECT_NEAR(StringPull(2.0f - 1e-4f), 0.0f, 1e-4f);  // continuous at 2
    EXPECT_LT(StringPull(0.5f), 0.0f);                    // it rings past the rest
}

TEST(EmoteBlocks, DanceWindowRampsInAtTheEndOfThePreviousCycle)
{
    // Section 0-2 of 8 with edge 0.5: full inside, rising over 7.5..8 of the cycle before.
    EXPECT_FLOAT_EQ(DanceWindow(1.0f, 8.0f, 0.0f, 2.0f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(DanceWindow(4.0f, 8.0f, 0.0f, 2.0f, 0.5f), 0.0f);
    EXPECT_NEAR(DanceWindow(7.75f, 8.0f, 0.0f, 2.0f, 0.5f), 0.5f, 1e-5f);
    // A later section gets no ramp at the cycle's end.
    EXPECT_FLOAT_EQ(DanceWindow(7.75f, 8.0f, 2.0f, 4.0f, 0.5f), 0.0f);
}

TEST(EmoteBlocks, HandsAreRaisedAboveTheGroundUnlessTheBodyLiesFlat)
{
    PoseState state;
    InitMovementTuning(state);
    ModelPose pose;
    ResetModelPose(pose);
    pose.slots[kSlotHandR].offset.y = -6.0f;  // through the floor
    pose.slots[kSlotHandL].offset.y = -6.0f;
    ClampHandsAboveGround(state, pose);
    const game::RigProportions& rig = state.emoteRig;
    // Upright: the hand bottom ends exactly at the clearance.
    EXPECT_FLOAT_EQ(rig.handY + pose.slots[kSlotHandR].offset.y + rig.bodyY, rig.handHalf + 0.6f);
    EXPECT_FLOAT_EQ(pose.slots[kSlotHandL].offset.y, pose.slots[kSlotHandR].offset.y);

    ModelPose lying;
    ResetModelPose(lying);
    lying.slots[kSlotBody].rotation.x = 1.45f;  // cos below 0.2
    lying.slots[kSlotHandR].offset.y = -6.0f;
    ClampHandsAboveGround(state, lying);
    EXPECT_FLOAT_EQ(lying.slots[kSlotHandR].offset.y, -6.0f);

    // The whole model's pitch does not count, only the body slot's.
    ModelPose dead;
    ResetModelPose(dead);
    dead.bodyPitch = -1.52f;
    dead.slots[kSlotHandR].offset.y = -6.0f;
    ClampHandsAboveGround(state, dead);
    EXPECT_GT(dead.slots[kSlotHandR].offset.y, -6.0f);
}

TEST(EmoteBlocks, FootTiltKeepsToeOrHeelOnTheGround)
{
    PoseState state;
    InitMovementTuning(state);
    ModelPose pose;
    ResetModelPose(pose);
    FootTilt(state, pose, kSlotFootR, 0.4f, 1.0f);
    FootTilt(state, pose, kSlotFootL, -0.4f, 1.0f);
    const game::RigProportions& rig = state.emoteRig;
    EXPECT_FLOAT_EQ(pose.slots[kSlotFootR].rotation.x, 0.4f);
    EXPECT_NEAR(pose.slots[kSlotFootR].offset.y, rig.footFront * std::sin(0.4f) - (1 - std::cos(0.4f)) * rig.footUp,
                1e-5f);
    EXPECT_NEAR(pose.slots[kSlotFootL].offset.y, rig.footBack * std::sin(0.4f) - (1 - std::cos(0.4f)) * rig.footUp,
                1e-5f);
}

}  // namespace
