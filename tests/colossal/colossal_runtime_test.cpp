// The world-level colossal queries of the player step and the probe, on a world that holds
// no structure: every answer is the empty one, and nothing is left in the caller's lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "colossal/colossal_runtime.h"
#include "world/world.h"

namespace {

TEST(ColossalRuntime, AWorldWithoutStructuresAnswersNothing)
{
    World world;  // no generator: no structure anywhere
    const Vector3 points[] = {{0.0f, 64.0f, 0.0f}, {-8192.5f, -300.0f, 8191.9f}, {1e6f, 319.0f, -1e6f}};
    for (const Vector3& p : points) {
        CurrentVector current{1.0f, 1.0f, 1.0f};
        EXPECT_FALSE(MaelstromCurrentAt(world, p, current));
        EXPECT_EQ(current.x, 0.0f);
        EXPECT_FALSE(SlowFallZoneAt(world, p));
        EXPECT_EQ(DenHazeAt(world, p), 0.0f);
        NestStormState storm;
        storm.storm = 1;
        EXPECT_FALSE(NestStormAt(world, p, 3.0f, storm));
        EXPECT_EQ(storm.storm, 0);
        PullVector pull{1.0f, 0.0f, 1.0f};
        EXPECT_FALSE(MagnetPullAt(world, p, pull));
        EXPECT_EQ(pull.z, 0.0f);
        ForgeHazardState hazard;
        hazard.damage = 5.0f;
        EXPECT_FALSE(ForgeHazardsAt(world, p, 1.0f, hazard));
        EXPECT_EQ(hazard.damage, 0.0f);
        std::vector<ForgeEvent> events;
        ForgeEventsNear(world, p, 0.0f, 1.0f, events);
        EXPECT_TRUE(events.empty());
        Vector3 moved;
        std::uint8_t kind = 7;
        EXPECT_FALSE(SanctuaryLoopAt(world, p, {1.0f, 0.0f, 0.0f}, moved, kind));
        EXPECT_FALSE(SanctuaryDarkWaterAt(world, p));
        EXPECT_EQ(NearestColossal(world, p.x, p.z), nullptr);
        EXPECT_EQ(ColossalRegionReport(world, p.x, p.z, 0), "");
        EXPECT_EQ(ColossalRegionReport(world, p.x, p.z, -1), "");
        EXPECT_EQ(ColumnSectionMask(world, p.x, p.z), 0u);  // not loaded
    }
}

}  // namespace
