/*
 * Checks the fence ring built round a player and the log lines that follow it. The ring test calls
 * the builder directly on flat and on uneven ground. The timing test drives one run state with
 * hand-made clock values, so the order of its steps matters: each call builds on what the earlier
 * ones left in the run. Log text is read back from the recent lines right after the step that
 * wrote it.
 */
#include "session/play/upkeep/fence_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kGround = 40;  // the grass row; the feet stand in the row above
constexpr std::int64_t kSecond = 1'000'000'000;

BlockId FlatGround(std::int32_t, std::int32_t y, std::int32_t)
{
    if (y < kGround) return blocks::kStone;
    return y == kGround ? blocks::kGrass : blocks::kAir;
}

// One column is enough, because the tests touch only x and z from 7 to 14.
struct FlatWorld {
    World world;
    FlatWorld() { world_testing::AddColumn(world, 0, 0, FlatGround); }
};

std::string LastLogLine()
{
    const std::vector<std::string> lines = GetRecentLogLines();
    return lines.empty() ? std::string() : lines.back();
}

// The size check comes first: without it the unsigned subtraction would wrap when the text is
// shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(FenceProbe, TheRingFencesEveryPassableCellAtDistanceThreeAndNothingElse)
{
    const Vector3i centre{10, kGround + 1, 10};
    FlatWorld flat;
    // A 7 x 7 square less its inner 5 x 5 leaves 49 - 25 = 24 cells.
    EXPECT_EQ(BuildFenceRing(flat.world, centre), 24u) << "flat ground: the ring at the feet only";
    EXPECT_EQ(flat.world.GetBlock(13, kGround + 1, 13), blocks::kFence);
    EXPECT_EQ(flat.world.GetBlock(10, kGround + 1, 7), blocks::kFence);
    EXPECT_EQ(flat.world.GetBlock(12, kGround + 1, 10), blocks::kAir) << "distance 2 stays open";
    EXPECT_EQ(flat.world.GetBlock(14, kGround + 1, 10), blocks::kAir) << "distance 4 stays open";
    EXPECT_EQ(flat.world.GetBlock(13, kGround, 13), blocks::kGrass) << "the ground is not passable";
    EXPECT_EQ(flat.world.GetBlock(13, kGround + 2, 13), blocks::kAir) << "one row of fences";

    FlatWorld uneven;
    uneven.world.SetBlock(13, kGround + 1, 10, blocks::kStone);  // a wall cell stays a wall
    uneven.world.SetBlock(7, kGround, 10, blocks::kAir);         // a dip gets a fence below too
    uneven.world.SetBlock(10, kGround, 13, blocks::kAir);
    // 24 less the stone cell, plus one extra fence in each of the two dips, gives 25.
    EXPECT_EQ(BuildFenceRing(uneven.world, centre), 25u);
    EXPECT_EQ(uneven.world.GetBlock(13, kGround + 1, 10), blocks::kStone);
    EXPECT_EQ(uneven.world.GetBlock(7, kGround, 10), blocks::kFence);
}

TEST(FenceProbe, TheRingGoesUpTwentyFiveSecondsInWhileAliveThenOneLineASecond)
{
    FlatWorld flat;
    PhysicsBody body;
    body.position = {10.5f, static_cast<float>(kGround + 1), 10.5f};
    FenceProbeRun run;
    const std::int64_t start = 3 * kSecond;
    StepFenceProbe(run, flat.world, body, false, start);
    // The wait counts from the first step, not from clock zero: the clock already reads 28 s less
    // 1 ns here, yet nothing may be built.
    StepFenceProbe(run, flat.world, body, false, start + 25 * kSecond - 1);
    EXPECT_FALSE(run.built) << "not before 25 s";
    StepFenceProbe(run, flat.world, body, true, start + 26 * kSecond);
    EXPECT_FALSE(run.built) << "not while the player is dead";

    StepFenceProbe(run, flat.world, body, false, start + 26 * kSecond);
    ASSERT_TRUE(run.built);
    EXPECT_TRUE(EndsWith(LastLogLine(), "SONDA valla: anillo de 24 vallas a 3 bloques de (10, 41, 10)"))
        << LastLogLine();

    // From (10.5, 41, 10.5) the body is now 1.5 off in x and 0.75 in z, so the larger, 1.50, is
    // reported; its height is 42.5 - 41 = 1.50.
    body.position = {12.0f, static_cast<float>(kGround) + 2.5f, 9.75f};
    StepFenceProbe(run, flat.world, body, false, start + 26 * kSecond + kSecond / 2);
    EXPECT_EQ(run.reports, 0u) << "the first line comes a second after the ring";
    StepFenceProbe(run, flat.world, body, false, start + 27 * kSecond);
    EXPECT_EQ(run.reports, 1u);
    EXPECT_TRUE(EndsWith(LastLogLine(),
                         "SONDA valla: a 1.50 del centro (lo más lejos en un eje), 1.50 por encima de donde empezó"))
        << LastLogLine();
    // 52 more steps a second apart, more than enough to pass the limit on reports.
    for (std::int64_t s = 28; s < 80; ++s)
        StepFenceProbe(run, flat.world, body, false, start + s * kSecond);
    EXPECT_EQ(run.reports, kFenceProbeReports) << "25 lines, then the probe is quiet";
}

TEST(FenceProbe, TheRingLineMarksLowFences)
{
    EXPECT_EQ(FenceRingLine(24, {1, -2, 3}, true),
              "SONDA valla: anillo de 24 vallas a 3 bloques de (1, -2, 3) (valla BAJA, como antes)");
}

}  // namespace
