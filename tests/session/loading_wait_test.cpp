/*
 * Runs the wait for loaded columns against a real streaming world with flat ground and checks what
 * the player would see meanwhile. The rig hands the wait a draw callback that records progress,
 * texts and the view radius in force, and whose result decides whether the wait goes on. World and
 * frames live in the rig, so a second run continues on the world the first one loaded. The last
 * test needs no wait: it sets the streaming counts by hand.
 */
#include "session/opening/loading_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/lan_session.h"
#include "support/mesh_tracking_device.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// Stone up to y 60 everywhere.
class FlatGround : public ColumnSource {
public:
    // Section sy holds world heights 32 * sy to 32 * sy + 31, so the inner test turns local into
    // world height. For sy 1 the last stone layer is ly 28 (32 + 28 = 60); from sy 2 up nothing is
    // written. Null slots are skipped.
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        for (ChunkSection* section : sections) {
            if (section == nullptr) continue;
            for (int ly = 0; ly < 32 && 32 * section->sy + ly <= 60; ++ly)
                for (int lz = 0; lz < 32; ++lz)
                    for (int lx = 0; lx < 32; ++lx) section->Set(lx, ly, lz, blocks::kStone);
        }
    }
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {70, 2, 0.0f, 0.0f}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
};

WorldBindings FlatBindings()
{
    WorldBindings bindings;
    bindings.makeColumnSource = [](const GenerationParams&) -> std::unique_ptr<ColumnSource> {
        return std::make_unique<FlatGround>();
    };
    bindings.workerThreads = 2;
    return bindings;
}

struct Frame {
    float progress;
    std::string step;
    std::string detail;
    // Read from the world inside the draw callback, because the wait may put the old radius back
    // before it returns.
    std::int32_t radius;
};

// A wait on a flat world that records every loading frame; `leaveAfter` frames are drawn
// before the player leaves (0: never leaves).
struct WaitRig {
    World world{7, 0, FlatBindings()};
    MeshTrackingDevice device;
    LanSession lan;
    std::int64_t lastPump = 0;
    std::vector<Frame> frames;
    int pumps = 0;
    std::size_t leaveAfter = 0;

    bool Run(const Vector3& centre)
    {
        LoadingWaitContext context{world, &device, lan, lastPump, {}, {}, {}};
        context.drawFrame = [this](float progress, const std::string& step, const std::string& detail) {
            frames.push_back({progress, step, detail, world.GetViewRadius()});
            // The frame is stored before the test, so with leaveAfter 1 the first frame is kept
            // and 1 < 1 then ends the wait.
            return leaveAfter == 0 || frames.size() < leaveAfter;
        };
        context.clientPump = [this](double, const Vector3&) { ++pumps; };
        return WaitForColumnsLoaded(context, centre, 0.03f, 0.95f, "Generando el terreno");
    }
};

TEST(LoadingWait, RadiusTwelveIsLoweredToSixForTheWaitAndRestored)
{
    WaitRig rig;
    rig.world.SetViewRadius(12);
    rig.leaveAfter = 1;
    EXPECT_FALSE(rig.Run(Vector3(16.0f, 192.0f, 16.0f))) << "leaving the screen ends the wait";
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].radius, 6);
    EXPECT_EQ(rig.world.GetViewRadius(), 12);
    // Forgetting the centre goes with the restored radius: what was streamed so far was chosen for
    // radius 6, not 12.
    EXPECT_EQ(rig.world.streaming.centreCx, kUnknownCentre) << "streaming restarts at the old radius";
}

TEST(LoadingWait, SmallRadiusIsKeptAndTheWaitRunsToTheEnd)
{
    WaitRig rig;
    rig.world.SetViewRadius(4);
    // Block (16, 16) lies in column (0, 0), which is why the centre is expected at 0 below.
    ASSERT_TRUE(rig.Run(Vector3(16.0f, 192.0f, 16.0f)));
    ASSERT_FALSE(rig.frames.empty());
    for (const Frame& frame : rig.frames) {
        EXPECT_EQ(frame.radius, 4);
        EXPECT_EQ(frame.step, "Generando el terreno");
        EXPECT_GE(frame.progress, 0.03f);
        EXPECT_LE(frame.progress, 0.95f);
    }
    EXPECT_FLOAT_EQ(rig.frames.back().progress, 0.95f);
    EXPECT_EQ(rig.world.GetViewRadius(), 4);
    EXPECT_EQ(rig.world.streaming.centreCx, 0) << "the streaming centre is kept";
    EXPECT_TRUE(rig.world.IsStreamingSettled());
    EXPECT_TRUE(rig.world.HasColumn(16, 16));
    EXPECT_EQ(rig.pumps, 0) << "a solo game is not pumped";

    // Already settled: one frame with the full count.
    rig.frames.clear();
    ASSERT_TRUE(rig.Run(Vector3(16.0f, 192.0f, 16.0f)));
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].detail, "1 de 1 columnas");
    EXPECT_FLOAT_EQ(rig.frames[0].progress, 0.95f);
}

TEST(LoadingWait, PendingWorkCountsSectionJobsByTwentyFour)
{
    World world;
    EXPECT_EQ(PendingColumnWork(world), 0u);
    world.streaming.wantedColumns = {1, 2, 3};
    world.streaming.jobsInFlight = 25;
    // 25 section jobs round up to 2 units of 24, and the 3 wanted columns make 5; rounding down
    // would give 4 and lose the last job.
    EXPECT_EQ(PendingColumnWork(world), 5u);
}

}  // namespace
