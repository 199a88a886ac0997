/*
 * Tests a balloon that shuttles between two wells on a schedule fixed by the world time.
 * PlanBalloonRoute picks the pair of wells and their docks, MakeBalloonLeg works out the times of
 * one crossing, and LegPoint gives the place at a moment of it. UpdateBalloon joins these and
 * keeps the vehicle in step, so the later tests watch the vehicle list and the balloon state
 * together. The stations come from a fake column source whose list of sites each test fills.
 */
#include "session/play/gameplay/vehicles/goblin_balloon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr std::int32_t kGround = 64;

// Flat ground at y 64 with the village sites a test lists; no cities.
class WellSource : public world_testing::FakeColumnSource {
public:
    // The list is returned whatever position and range are asked for, so the limits on distance
    // seen below are the planner's own.
    std::vector<StructurePlacement> sites;
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        out.insert(out.end(), sites.begin(), sites.end());
    }
};

struct Stations {
    World world;
    // Points at the source that the world's generator owns, so that sites can still be changed
    // after the handover. It must not outlive that generator.
    WellSource* source = nullptr;
    // Placements keep the address of this member or of the house, so a Stations object must stay
    // where it is once Site has been called.
    StructureDefinition well;
    StructureDefinition house;
    BalloonState balloon;
    VehicleSystem vehicles;

    Stations()
    {
        well.id = "well";
        house.id = "house";
        auto owned = std::make_unique<WellSource>();
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
        source = owned.get();
        source->sample = [](std::int32_t, std::int32_t) {
            TerrainSample sample;
            sample.surfaceHeight = kGround;
            return sample;
        };
        world.generator = std::move(owned);
        VehicleDefinition balloonKind;
        balloonKind.id = "goblin_balloon";
        balloonKind.isAirship = true;
        vehicles.definitions = {balloonKind};
    }

    // A 4 x 4 site centred on (x, z) at ground height; a negative key is a city's.
    void Site(const StructureDefinition& definition, float x, float z, std::uint64_t key = 0x100)
    {
        StructurePlacement site;
        site.definition = &definition;
        // Two blocks back from the centre, half the width of 4, so the middle of the site falls on
        // the given x.
        site.x0 = static_cast<std::int32_t>(x) - 2;
        site.z0 = static_cast<std::int32_t>(z) - 2;
        site.width = site.depth = 4;
        site.y = kGround;
        // The key is unsigned, so a negative one means that its top bit is set, as in
        // 0x8000000000000100.
        site.key = key;
        source->sites.push_back(site);
    }
};

TEST(GoblinBalloon, TwoWellsThreeHundredApartGiveTheCruiseAndTheLegTimes)
{
    Stations s;
    s.Site(s.well, 0.0f, 0.0f);
    s.Site(s.well, 300.0f, 0.0f);
    const BalloonRoute route = PlanBalloonRoute(s.balloon, s.world, Vector3(10.0f, 65.0f, 0.0f));
    ASSERT_TRUE(route.found);
    // Each dock lies 30 blocks out towards the other well, one above the ground.
    EXPECT_FLOAT_EQ(route.dockA.x, 30.0f);
    EXPECT_FLOAT_EQ(route.dockB.x, 270.0f);
    EXPECT_FLOAT_EQ(route.dockA.y, 65.0f);
    EXPECT_FLOAT_EQ(route.cruiseHeight, 140.0f);
    // The cruise is 75 blocks above the docks, and 75 / 3.5 b/s gives 21.4 s each for climb and
    // descent. The 240 blocks between the docks at 16 b/s take 15 s, and with the wait of 45 s at
    // the dock the leg lasts 102.9 s.
    const BalloonLeg leg = MakeBalloonLeg(route.dockA, route.dockB, route.cruiseHeight);
    EXPECT_NEAR(leg.climbTime, 21.4f, 0.05f);
    EXPECT_NEAR(leg.descentTime, 21.4f, 0.05f);
    EXPECT_FLOAT_EQ(leg.cruiseTime, 15.0f);
    EXPECT_NEAR(leg.Duration(), 102.9f, 0.05f);
}

TEST(GoblinBalloon, TheLegWaitsClimbsCruisesAndSinks)
{
    const BalloonLeg leg = MakeBalloonLeg(Vector3(30.0f, 65.0f, 0.0f), Vector3(270.0f, 65.0f, 0.0f), 140.0f);
    struct Case {
        float t;
        bool docked;
        Vector3 position;
    };
    // The cases add this to the 45 s of waiting to reach the later phases. Five seconds of cruise
    // cover 80 blocks, from x 30 to 110, and ten seconds of sinking lose 35, from y 140 to 105.
    // Past the end of the leg the point stays at the far dock, and it does not count as docked
    // there. The yaw faces the far dock throughout, even while waiting.
    const float climb = 75.0f / 3.5f;
    const Case cases[] = {
        {0.0f, true, Vector3(30.0f, 65.0f, 0.0f)},
        {44.9f, true, Vector3(30.0f, 65.0f, 0.0f)},
        {55.0f, false, Vector3(30.0f, 100.0f, 0.0f)},                  // 10 s of climbing
        {45.0f + climb + 5.0f, false, Vector3(110.0f, 140.0f, 0.0f)},  // 5 s of cruise
        {45.0f + climb + 15.0f + 10.0f, false, Vector3(270.0f, 105.0f, 0.0f)},
        {500.0f, false, Vector3(270.0f, 65.0f, 0.0f)},  // never below the dock
    };
    for (const Case& c : cases) {
        const BalloonPoint point = LegPoint(leg, c.t, 0);
        EXPECT_EQ(point.docked, c.docked) << c.t;
        EXPECT_EQ(point.flying, !c.docked) << c.t;
        EXPECT_NEAR(point.position.x, c.position.x, 1e-3f) << c.t;
        EXPECT_NEAR(point.position.y, c.position.y, 1e-3f) << c.t;
        EXPECT_FLOAT_EQ(point.yaw, std::atan2(240.0f, 0.0f)) << c.t;
    }
}

TEST(GoblinBalloon, StationsTooCloseTooFarOrOfACityKeyAreSkipped)
{
    struct Case {
        const char* name;
        float nearX;  // the station nearest the player
        std::vector<float> others;
        bool found;
        float dockB;  // x of the far dock
    };
    // The well at 320 gives a far dock at 320 - 30 = 290. The last number is not read in rows that
    // find no route.
    const Case cases[] = {
        {"the 200 pair is skipped for the 320 one", 0.0f, {200.0f, 320.0f}, true, 290.0f},
        {"only a well 200 away", 0.0f, {200.0f}, false, 0.0f},
        {"only a well 2300 away", 0.0f, {2300.0f}, false, 0.0f},
    };
    for (const Case& c : cases) {
        Stations s;
        s.Site(s.well, c.nearX, 0.0f);
        for (float x : c.others) s.Site(s.well, x, 0.0f);
        // In the rows without a route these two sites lie between the accepted 320 and the refused
        // 2300, so taking either by mistake would turn the answer into a found route.
        s.Site(s.house, 600.0f, 0.0f);                           // not a well
        s.Site(s.well, 700.0f, 0.0f, 0x8000000000000100ull);     // a city's well
        const BalloonRoute route = PlanBalloonRoute(s.balloon, s.world, Vector3(5.0f, 65.0f, 0.0f));
        EXPECT_EQ(route.found, c.found) << c.name;
        if (route.found) EXPECT_FLOAT_EQ(route.dockB.x, c.dockB) << c.name;
    }
}

// The players stand near opposite wells, so the order of the two docks must not depend on who is
// closer. Otherwise the route ids and the heights would differ between machines.
TEST(GoblinBalloon, TheBalloonStandsWhereTheWorldTimePutsItForEveryPlayer)
{
    Stations first;
    first.Site(first.well, 0.0f, 0.0f);
    first.Site(first.well, 300.0f, 0.0f);
    Stations second;
    second.Site(second.well, 0.0f, 0.0f);
    second.Site(second.well, 300.0f, 0.0f);
    // Two players at different spots near the same wells, at the same world time.
    UpdateBalloon(first.balloon, 0.1f, first.world, first.vehicles, Vector3(0.0f, 65.0f, 20.0f), 60.0, 0);
    UpdateBalloon(second.balloon, 0.1f, second.world, second.vehicles, Vector3(280.0f, 65.0f, 0.0f), 60.0, 0);
    ASSERT_EQ(first.vehicles.instances.size(), 1u);
    ASSERT_EQ(second.vehicles.instances.size(), 1u);
    EXPECT_TRUE(first.vehicles.instances[0].scripted);
    EXPECT_EQ(first.balloon.routeId, second.balloon.routeId);
    // At 60 s the wait of 45 s is over and 15 s of climbing have passed.
    EXPECT_FLOAT_EQ(first.vehicles.instances[0].position.y, 65.0f + 3.5f * 15.0f);
    EXPECT_FLOAT_EQ(first.vehicles.instances[0].position.y, second.vehicles.instances[0].position.y);
    EXPECT_FALSE(first.balloon.docked);
    // A whole cycle later it is in the same place; at its start it is moored at dock A.
    const double cycle = 2.0 * MakeBalloonLeg(first.balloon.legStart, first.balloon.legEnd, 140.0f).Duration();
    UpdateBalloon(first.balloon, 0.1f, first.world, first.vehicles, Vector3(0.0f, 65.0f, 20.0f), 60.0 + cycle, 0);
    EXPECT_NEAR(first.vehicles.instances[0].position.y, 65.0f + 3.5f * 15.0f, 0.01f);
    // One second into the fourth cycle falls within the wait at the first dock, hence moored.
    UpdateBalloon(first.balloon, 0.1f, first.world, first.vehicles, Vector3(0.0f, 65.0f, 20.0f), 3.0 * cycle + 1.0, 0);
    EXPECT_TRUE(IsBalloonMoored(first.balloon, first.vehicles.instances[0].id));
}

TEST(GoblinBalloon, APassengerFarAwayNeverReplansAndWalkingAwayDoes)
{
    Stations s;
    s.Site(s.well, 0.0f, 0.0f);
    s.Site(s.well, 300.0f, 0.0f);
    UpdateBalloon(s.balloon, 0.1f, s.world, s.vehicles, Vector3(0.0f, 65.0f, 0.0f), 0.0, 0);
    const std::int32_t balloon = s.balloon.vehicleId;
    ASSERT_NE(balloon, 0);
    // The stations move off, as if another pair were near the player now.
    s.source->sites.clear();
    s.Site(s.well, 5000.0f, 0.0f);
    s.Site(s.well, 5400.0f, 0.0f);
    // The last argument is the vehicle being ridden, and 0 means on foot. World time 11 s is still
    // within the first wait, so the leg starts at the old dock at x 30 unless the route was
    // replaced.
    UpdateBalloon(s.balloon, 11.0f, s.world, s.vehicles, Vector3(5000.0f, 65.0f, 0.0f), 11.0, balloon);
    EXPECT_EQ(s.balloon.vehicleId, balloon);
    EXPECT_FLOAT_EQ(s.balloon.legStart.x, 30.0f);
    // On foot, the new pair replaces the old balloon with one of its own.
    UpdateBalloon(s.balloon, 11.0f, s.world, s.vehicles, Vector3(5000.0f, 65.0f, 0.0f), 22.0, 0);
    EXPECT_FLOAT_EQ(s.balloon.legStart.x, 5030.0f);
    // The old vehicle has to leave the list when the route changes, or two balloons would fly. The
    // new one has an id of its own.
    EXPECT_EQ(FindVehicle(s.vehicles, balloon), nullptr);
    ASSERT_EQ(s.vehicles.instances.size(), 1u);
    // Removal clears the vehicle and the route id together, so the state does not go on naming a
    // route without a balloon.
    RemoveBalloon(s.balloon, s.vehicles);
    EXPECT_TRUE(s.vehicles.instances.empty());
    EXPECT_EQ(s.balloon.routeId, 0u);
}

}  // namespace
