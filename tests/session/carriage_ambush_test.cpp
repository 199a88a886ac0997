/*
 * Drives CarriageAmbush directly on a straight 200-long test road, with no session around it. An
 * AmbushScene holds the ground, the five species and the carriage state; Drive places the carriage
 * and Roll makes one call, which moves the timer, the force flag and the random state on. Two
 * tests force the ambush so that chance plays no part in whether it comes. The last leaves it to
 * chance and counts over many rolls.
 */
#include "session/play/gameplay/vehicles/carriage_encounters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "support/carriage_road_fixture.h"

namespace {

constexpr float kRoadLength = 200.0f;
constexpr std::int32_t kCarriageId = 7;
// The party species by id. The scene builds its species list in this order, and the tests compare
// ids and not indexes.
const char* const kParty[] = {"wolf", "dire_wolf", "bandits_warrior", "bandits_shooter", "bandits_leader"};

struct AmbushScene {
    World world;
    creatures::CreatureWorld creatures;
    creatures::SpeciesList species{std::size(kParty)};
    CarriageState state;

    AmbushScene()
    {
        carriage_testing::LayGround(world, kRoadLength);
        for (std::size_t i = 0; i < species.size(); ++i) {
            game::InitCreatureSpecies(species[i]);
            species[i].id = kParty[i];
            species[i].name = kParty[i];
        }
        state.road = carriage_testing::StraightRoad(kRoadLength);
        state.vehicleId = kCarriageId;
        state.height = carriage_testing::kGroundY + 1.0f;
    }
    // The carriage under way at a distance, heading along the road or against it.
    void Drive(float distance, bool withRoad)
    {
        state.point.distance = distance;
        state.point.x = carriage_testing::kRoadX;
        state.point.z = distance + carriage_testing::kRoadZ;
        // Heading 0 faces +z, the way distance grows, and pi faces back towards the start. This
        // decides on which side of the carriage the ambush point falls.
        state.point.heading = withRoad ? 0.0f : 3.14159265f;
        state.point.atPost = false;
    }
    // Passing 0 for ridden stands for a player who rides nothing. The report is copied out only
    // when the caller gives a place for it.
    bool Roll(bool night, std::int32_t ridden = kCarriageId, CarriageAmbushReport* report = nullptr)
    {
        CarriageAmbushReport out;
        const bool spawned = CarriageAmbush(state, 0.1f, world, creatures, species, ridden, 12, night, out);
        if (report != nullptr) *report = out;
        return spawned;
    }
    // The index counts creatures in spawn order and must be below the number spawned.
    std::string SpeciesOf(std::size_t i) const { return species[creatures.creatures[i].speciesIndex].id; }
};

// The ambush point lies 30 along the heading and needs more than 30 of road left beyond it. From
// 60 going forward it is 90, which is accepted; from 140 it is 170, just 30 short of the end at
// 200, and is refused. Going back, 100 gives 70 and passes, while 60 gives 30 and fails.
TEST(CarriageAmbush, ComesOnlyToTheRiderOfAMovingCarriageAwayFromTheRoadEnds)
{
    struct Case {
        const char* what;
        float distance;
        bool withRoad;
        bool atPost;
        std::int32_t ridden;
        bool ambush;
    };
    const Case cases[] = {
        {"riding, mid-road", 60.0f, true, false, kCarriageId, true},
        {"riding, facing back down the road", 100.0f, false, false, kCarriageId, true},
        {"not riding", 60.0f, true, false, 0, false},
        {"waiting at a post", 60.0f, true, true, kCarriageId, false},
        {"30 ahead is too near the far end", 140.0f, true, false, kCarriageId, false},
        {"30 behind is too near the start", 60.0f, false, false, kCarriageId, false},
    };
    for (const Case& c : cases) {
        AmbushScene scene;
        scene.Drive(c.distance, c.withRoad);
        scene.state.point.atPost = c.atPost;
        // With the ambush forced, a refusal can only come from the condition under test and not
        // from an unlucky roll.
        scene.state.forceAmbush = true;
        CarriageAmbushReport report;
        EXPECT_EQ(scene.Roll(false, c.ridden, &report), c.ambush) << c.what;
        if (!c.ambush) continue;
        const float ahead = c.distance + (c.withRoad ? 30.0f : -30.0f);
        EXPECT_NEAR(report.point.z, ahead + carriage_testing::kRoadZ, 1e-3f) << c.what;
        // The party may stand on either side of the road, so only the size of the sideways offset
        // is checked.
        EXPECT_NEAR(std::fabs(report.point.x - carriage_testing::kRoadX), 7.0f, 1e-3f) << c.what;
        EXPECT_GE(report.count, 3u) << c.what;
        EXPECT_LE(report.count, 4u) << c.what;
        EXPECT_EQ(scene.creatures.creatures.size(), report.count) << c.what;
        EXPECT_EQ(scene.state.ambushTimer, 40.0f) << c.what;
        // The force flag is spent by the ambush it causes.
        EXPECT_FALSE(scene.state.forceAmbush) << c.what;
    }
}

TEST(CarriageAmbush, BanditsByDayWolvesByNightTheFourthIsTheirChief)
{
    for (const bool night : {false, true}) {
        bool sawFour = false;
        // The party is three or four strong by chance, so scenes are tried until one brings four,
        // at most 16 times.
        for (int attempt = 0; attempt < 16 && !sawFour; ++attempt) {
            AmbushScene scene;
            // A new scene starts from the same random state, so without this offset the attempts
            // would repeat the first one.
            scene.state.random += static_cast<std::uint32_t>(attempt) * 7919u;
            scene.Drive(60.0f, true);
            scene.state.forceAmbush = true;
            CarriageAmbushReport report;
            ASSERT_TRUE(scene.Roll(night, kCarriageId, &report));
            EXPECT_EQ(report.kind, night ? 1 : 0);
            EXPECT_EQ(scene.SpeciesOf(0), night ? "wolf" : "bandits_warrior");
            EXPECT_EQ(scene.SpeciesOf(1), night ? "wolf" : "bandits_shooter");
            if (report.count == 4) {
                sawFour = true;
                EXPECT_EQ(scene.SpeciesOf(3), night ? "dire_wolf" : "bandits_leader");
            }
        }
        EXPECT_TRUE(sawFour) << night;
    }
}

TEST(CarriageAmbush, UnforcedRollsComeOnceInThreeEveryFortySeconds)
{
    // One scene serves the whole run, so the random state carries on from roll to roll.
    AmbushScene scene;
    scene.Drive(60.0f, true);
    int ambushes = 0;
    int rolls = 0;
    for (int i = 0; i < 90; ++i) {
        // Clearing the timer makes a roll due at once, without waiting out the forty seconds.
        scene.state.ambushTimer = 0.0f;
        ++rolls;
        if (scene.Roll(true)) ++ambushes;
        // The timer restarts whether or not the roll brought an ambush.
        EXPECT_EQ(scene.state.ambushTimer, 40.0f);
        EXPECT_FALSE(scene.Roll(true));  // the timer now holds the next one off
    }
    // One in three of 90 rolls is about 30; the limits of 18 and 45 leave room for chance.
    EXPECT_GT(ambushes, rolls / 5);
    EXPECT_LT(ambushes, rolls / 2);
}

}  // namespace
