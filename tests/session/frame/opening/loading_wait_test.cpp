/*
 * Runs the loading wait and the player placement against a real World whose flat ground is
 * generated on worker threads. WaitRig passes its world, device and network session in a
 * LoadingWaitContext, along with a callback that records each loading frame and may end the wait
 * by returning false. The tests then read those frames, the view radius and the streaming state to
 * see what the player was shown and what was restored. PlacePlayer goes through the same context,
 * so its search, wait and placing steps land in the same frame list.
 */
#include "session/frame/opening/loading_wait.h"
#include "session/frame/opening/player_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/lan_session.h"
#include "support/mesh_tracking_device.h"
#include "world/block_ids.h"
#include "world/player_box.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "support/lan_loopback.h"

namespace {

// Stone up to y 60 everywhere, or up to the given top.
class FlatGround : public ColumnSource {
public:
    explicit FlatGround(std::int32_t top) : top_(top) {}

    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        // The array has a slot for each section of the column, but a null slot was not requested
        // and must be skipped.
        for (ChunkSection* section : sections) {
            if (section == nullptr) continue;
            // The inner loop ends at the first layer above the top. For top 60, the section with
            // sy 1 starts at y 32 and fills ly 0 to 28, and the section with sy 2 starts at 64 and
            // gets nothing.
            for (int ly = 0; ly < 32 && 32 * section->sy + ly <= top_; ++ly)
                for (int lz = 0; lz < 32; ++lz)
                    for (int lx = 0; lx < 32; ++lx) section->Set(lx, ly, lz, blocks::kStone);
        }
    }
    // The reported surface stays 70 whatever the real top is, so the default ground of 60 lies
    // lower than expected. Only a top of 69, whose last block ends at y 70, agrees with it.
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {70, 2, 0.0f, 0.0f}; }
    SpawnSearchShape SpawnShape() const override { return {}; }

private:
    std::int32_t top_;
};

WorldBindings FlatBindings(std::int32_t top)
{
    WorldBindings bindings;
    // The top is captured by value because the factory outlives this function's parameter. The
    // generation parameters are ignored, so the world's seed has no effect on the ground.
    bindings.makeColumnSource = [top](const GenerationParams&) -> std::unique_ptr<ColumnSource> {
        return std::make_unique<FlatGround>(top);
    };
    bindings.workerThreads = 2;
    return bindings;
}

// The radius is the world's view radius at the moment of drawing, which is the only way to see a
// value that is lowered for the wait and put back before it returns.
struct Frame {
    float progress;
    std::string step;
    std::string detail;
    std::int32_t radius;
};

// A wait on a flat world that records every loading frame; `leaveAfter` frames are drawn
// before the player leaves (0: never leaves).
struct WaitRig {
    explicit WaitRig(std::int32_t groundTop = 60) : world{7, 0, FlatBindings(groundTop)} {}

    World world;
    WorldDrawing drawing;
    MeshTrackingDevice device;
    LanSession lan;
    std::int64_t lastPump = 0;
    std::vector<Frame> frames;
    std::size_t leaveAfter = 0;

    LoadingWaitContext Context()
    {
        LoadingWaitContext context{world, drawing, &device, lan, lastPump, {}};
        // The callback keeps a pointer to the rig, so a context must not be used after its rig is
        // gone. The frame is stored before the count is checked: with leaveAfter 1 the list
        // already holds one frame, 1 < 1 is false, and the wait ends right there.
        context.drawFrame = [this](float progress, const std::string& step, const std::string& detail) {
            frames.push_back({progress, step, detail, world.GetViewRadius()});
            return leaveAfter == 0 || frames.size() < leaveAfter;
        };
        return context;
    }
    bool Run(const Vector3& centre)
    {
        LoadingWaitContext context = Context();
        return WaitForColumnsLoaded(context, centre, 0.03f, 0.95f, "Generando el terreno");
    }
    // The step names in the order first shown.
    std::vector<std::string> Steps() const
    {
        std::vector<std::string> steps;
        // Only neighbouring repeats are merged, so a step that came back later would appear twice
        // and break the expected order.
        for (const Frame& frame : frames)
            if (steps.empty() || steps.back() != frame.step) steps.push_back(frame.step);
        return steps;
    }
};

// Leaving at the first frame shows that the old radius is restored on the early way out as well.
// The streaming centre is reset because what was streamed fits radius 6, and the world has to
// start over for 12.
TEST(LoadingWait, RadiusTwelveIsLoweredToSixForTheWaitAndRestored)
{
    WaitRig rig;
    rig.world.SetViewRadius(12);
    rig.leaveAfter = 1;
    EXPECT_FALSE(rig.Run(Vector3(16.0f, 192.0f, 16.0f))) << "leaving the screen ends the wait";
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].radius, 6);
    EXPECT_EQ(rig.world.GetViewRadius(), 12);
    EXPECT_EQ(rig.world.streaming.centreCx, kUnknownCentre) << "streaming restarts at the old radius";
}

TEST(LoadingWait, SmallRadiusIsKeptAndTheWaitRunsToTheEnd)
{
    WaitRig rig;
    rig.world.SetViewRadius(4);
    rig.lan.hostChannel.ackPending = true;  // only a pump would acknowledge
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
    // The wait changed no radius, so there is nothing to restart. Block 16 lies in column 0, since
    // a column is 32 blocks wide.
    EXPECT_EQ(rig.world.streaming.centreCx, 0) << "the streaming centre is kept";
    EXPECT_TRUE(rig.world.IsStreamingSettled());
    EXPECT_TRUE(rig.world.HasColumn(16, 16));
    EXPECT_TRUE(rig.lan.hostChannel.ackPending) << "a solo game is not pumped";

    // Already settled: one frame with the full count.
    rig.frames.clear();
    // The frame list was emptied first, so a count of one belongs to this run alone. Even a
    // settled world draws a frame, which lets the bar reach its end value.
    ASSERT_TRUE(rig.Run(Vector3(16.0f, 192.0f, 16.0f)));
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].detail, "1 de 1 columnas");
    EXPECT_FLOAT_EQ(rig.frames[0].progress, 0.95f);
}

// No saved position means a new player, who passes through all three steps. The start height used
// for waiting is only provisional: the final y must come from the ground that was generated.
TEST(PlayerPlacement, NewPlayerSearchesGeneratesThenStandsOnTheSurface)
{
    WaitRig rig;
    LoadingWaitContext context = rig.Context();
    const Placement placement = PlacePlayer(context, std::nullopt);
    EXPECT_FALSE(placement.left);
    EXPECT_TRUE(placement.onSurface);
    EXPECT_EQ(rig.Steps(),
              (std::vector<std::string>{"Buscando tierra firme", "Generando el terreno", "Colocando al jugador"}));
    EXPECT_FLOAT_EQ(rig.frames.back().progress, 0.97f);
    EXPECT_LT(placement.position.y, 100.0f) << "on the ground, not at the waiting height";
}

TEST(PlayerPlacement, ANewPlayerWaitsAtTheExpectedSurfaceSoStandingThereStreamsNothingMore)
{
    WaitRig rig{69};  // the ground the fixture's terrain sample (surface 70) promises
    LoadingWaitContext context = rig.Context();
    const Placement placement = PlacePlayer(context, std::nullopt);
    ASSERT_FALSE(placement.left);
    EXPECT_FLOAT_EQ(placement.position.y, 70.0f);
    // Counted because the check within the loop would also pass if no placing frame had been drawn
    // at all.
    std::size_t placingFrames = 0;
    for (const Frame& frame : rig.frames) {
        if (frame.step != "Colocando al jugador") continue;
        ++placingFrames;
        EXPECT_EQ(frame.detail, "1 de 1 columnas") << "the sections round the player came with the first wait";
    }
    EXPECT_EQ(placingFrames, 1u);
    EXPECT_TRUE(rig.world.IsStreamingSettled());
}

TEST(LoadingWait, BurstsOutlastTheLoadingFramesWithinBounds)
{
    struct Case {
        std::int64_t frameNanoseconds;
        std::int64_t burstNanoseconds;
    };
    // The burst is six times the last frame, held between a shortest and a longest value. One
    // millisecond gives 6, which is raised to the minimum; 12 give 72, which are used as they are;
    // 60 would give 360, which are cut to the maximum.
    const Case cases[] = {
        {-5, kLoadingBurstNanoseconds},          // a clock that stepped back
        {0, kLoadingBurstNanoseconds},           // no screen drawn
        {1'000'000, kLoadingBurstNanoseconds},   // a fast device keeps the shortest burst
        {12'000'000, 72'000'000},                // a software renderer: six times its frame
        {60'000'000, kLoadingMaxBurstNanoseconds},  // a stalled frame: the window still answers
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadingBurstNanoseconds(c.frameNanoseconds), c.burstNanoseconds) << c.frameNanoseconds;
}

TEST(PlayerPlacement, ReturningPlayerStaysWhereSavedUnlessSavedUnplaced)
{
    struct Case {
        float savedY;
        bool onSurface;
        float lastProgress;
    };
    // A height of 75 is well above the stone at 60, yet it is kept, so a returning player is not
    // pulled down to the ground. A height of 192 marks a player saved before being placed, who is
    // put on the surface and ends at a different progress value.
    const Case cases[] = {{75.0f, false, 0.97f}, {192.0f, true, 0.98f}};
    for (const Case& c : cases) {
        WaitRig rig;
        LoadingWaitContext context = rig.Context();
        const Placement placement = PlacePlayer(context, Vector3(40.0f, c.savedY, 40.0f));
        EXPECT_FALSE(placement.left);
        EXPECT_EQ(placement.onSurface, c.onSurface) << c.savedY;
        EXPECT_FLOAT_EQ(rig.frames.back().progress, c.lastProgress) << c.savedY;
        if (!c.onSurface) EXPECT_FLOAT_EQ(placement.position.y, c.savedY);
        // A returning player already has a place, so the search for firm ground is skipped and the
        // first frame belongs to the terrain step.
        EXPECT_EQ(rig.frames.front().step, "Generando el terreno");
    }
}

// All six players use one rig, because each placement has to see those before it through the
// session's player list. A fresh rig per player would have an empty list and prove nothing.
TEST(PlayerPlacement, PlayersJoiningOneByOneNeverStandInOneAnother)
{
    WaitRig rig{70};  // high enough for the safe-ground search to take every spot of its rings
    std::vector<Vector3> placed;
    for (std::size_t slot = 1; slot <= 6; ++slot) {
        LoadingWaitContext context = rig.Context();
        const Placement placement = PlacePlayer(context, std::nullopt);
        ASSERT_FALSE(placement.left);
        EXPECT_LT(placement.position.y, 100.0f) << "on the ground";
        for (const Vector3& other : placed)
            EXPECT_FALSE(PlayerBoxesOverlap(placement.position, other))
                << "player " << slot << " at " << placement.position.x << ", " << placement.position.z;
        placed.push_back(placement.position);
        // Must come after the placement and before the next turn: the list is what the next search
        // avoids, and listing the player earlier would make him an obstacle to himself.
        ListPlayer(rig.lan, slot, true, placement.position);  // as the others see him once he stands
    }

    // One who comes back to a spot another player took meanwhile steps aside; one whose spot
    // is free stays.
    struct Case {
        const char* what;
        Vector3 saved;
        bool moved;
    };
    // The offset of 0.3 and -0.2 is smaller than a player's box, so the saved spot overlaps the
    // third player without matching his position exactly. Forty blocks to the side of the first
    // player nobody stands.
    const Case cases[] = {{"taken", placed[2] + Vector3{0.3f, 0.0f, -0.2f}, true},
                          {"free", Vector3{placed[0].x + 40.0f, placed[0].y, placed[0].z}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingWaitContext context = rig.Context();
        const Placement placement = PlacePlayer(context, c.saved);
        ASSERT_FALSE(placement.left);
        // Stepping aside is reported in the same way as a placement on the surface, while an
        // untouched saved spot is not.
        EXPECT_EQ(placement.onSurface, c.moved);
        for (const Vector3& other : placed) EXPECT_FALSE(PlayerBoxesOverlap(placement.position, other));
        if (!c.moved) EXPECT_FLOAT_EQ(placement.position.x, c.saved.x);
    }
}

TEST(PlayerPlacement, LeavingTheScreenAbortsTheStart)
{
    WaitRig rig;
    rig.leaveAfter = 1;
    LoadingWaitContext context = rig.Context();
    EXPECT_TRUE(PlacePlayer(context, std::nullopt).left);
    // A single frame shows that placement gives up at once and does not go on to the terrain or
    // placing steps.
    EXPECT_EQ(rig.frames.size(), 1u);
}

// A wait can last long enough for a host to think that the client is gone, so the wait itself has
// to pump the connection. The pending flag is set by hand and only a pump clears it; the solo test
// above shows the opposite case, where it stays set.
TEST(LoadingWait, AJoinedClientKeepsItsNetworkSessionPumpedWhileItWaits)
{
    WaitRig rig;
    rig.world.SetViewRadius(2);
    LoopbackPeer host;
    ConnectLoopbackClient(rig.lan, host.Address());
    rig.lan.hostChannel.ackPending = true;
    ASSERT_TRUE(rig.Run(Vector3(16.0f, 192.0f, 16.0f)));
    EXPECT_FALSE(rig.lan.hostChannel.ackPending) << "the pump acknowledged what came";
    EXPECT_GT(rig.lastPump, 0) << "the pump's time is kept for the next one";
}

TEST(LoadingWait, PendingWorkCountsSectionJobsByTwentyFour)
{
    World world;
    EXPECT_EQ(PendingColumnWork(world), 0u);
    world.streaming.wantedColumns = {1, 2, 3};
    world.streaming.jobsInFlight = 25;
    // Section jobs are rounded up to whole columns: 25 jobs at 24 per column count as 2, and with
    // the 3 wanted columns that makes 5. Rounding down would give 4 and would let a last few jobs
    // count as no work at all.
    EXPECT_EQ(PendingColumnWork(world), 5u);
}

}  // namespace
