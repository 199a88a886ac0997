/*
 * Exercises fish schools from spawning in deep enough water, through culling, fleeing and
 * steering, to drawing. Like the critters, schools and fish are two lists joined by runs:
 * firstFish and fishCount must cover the fish list without gaps, in school order. Some tests let
 * SpawnFishSchools or repeated updates fill the lists, while others place one school by hand to
 * isolate a single reaction. The mesh tests check that each create is matched by a release on the
 * same device.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/ambient_world.h"
#include "creatures/ambient/fish_schools.h"
#include "support/mesh_tracking_device.h"

using namespace creatures;

namespace {

// Counts calls and instances separately, so a test can tell that fish were left out from how they
// were batched.
class SwarmRecorder : public MeshTrackingDevice {
public:
    std::size_t swarmDraws = 0;
    std::size_t swarmInstances = 0;
    void DrawSwarmInstances(const GpuMesh&, const SwarmInstance*, std::uint32_t count) override
    {
        ++swarmDraws;
        swarmInstances += count;
    }
};

void RunPasses(FishSchools& fish, const World& world, const Vector3& player, float seconds)
{
    // Small fixed steps as in a running game, since schools appear during timed passes and not on
    // the first update.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) UpdateFishSchools(fish, 1.0f / 60.0f, world, player, false);
}

// Every school's run starts where the previous one ended and stays inside the fish list.
void ExpectContiguousRuns(const FishSchools& fish)
{
    std::uint32_t next = 0;
    for (const FishSchool& school : fish.schools) {
        EXPECT_EQ(school.firstFish, next);
        next += school.fishCount;
    }
    EXPECT_EQ(next, fish.fish.size());
}

}  // namespace

TEST(FishSchools, ShallowPondGetsNoSchoolAndDeepSeaAtMostSixteen)
{
    struct Case {
        std::int32_t bottomY;  // top of the stone under the water
        bool schools;
    };
    // Water 63 - 60 = 3 deep stays empty; 4 deep and the deep sea get schools.
    for (const Case& c : {Case{60, false}, Case{59, true}, Case{20, true}}) {
        // A fresh world and fish list for each depth, so schools from one case cannot count in the
        // next.
        World world;
        ambient_testing::LoadSquare(world, 3, ambient_testing::Sea(c.bottomY));
        FishSchools fish;
        RunPasses(fish, world, {0.5f, 70.0f, 0.5f}, 6.0f);
        EXPECT_EQ(!fish.schools.empty(), c.schools) << "bottom " << c.bottomY;
        EXPECT_LE(fish.schools.size(), 16u);
        ExpectContiguousRuns(fish);
        for (const FishSchool& school : fish.schools) {
            // Never in the player's own cell, never within 24 blocks of another home.
            EXPECT_GE(std::hypot(school.homeX - 0.5f, school.homeZ - 0.5f), 16.0f);
            for (const FishSchool& other : fish.schools) {
                // Compares addresses, not positions, so two schools sharing one home would still
                // be caught by the distance check.
                if (&other == &school) continue;
                EXPECT_GE(std::hypot(school.homeX - other.homeX, school.homeZ - other.homeZ), 24.0f);
            }
        }
    }
}

TEST(FishSchools, WaterReachingBelowElevenCountsAsBottomTen)
{
    World world;
    ambient_testing::LoadSquare(world, 3, ambient_testing::Sea(-1));
    FishSchools fish;
    SpawnFishSchools(fish, world, {0.5f, 70.0f, 0.5f});
    ASSERT_FALSE(fish.schools.empty());
    // The bottom is taken as 10 instead of the real -1, so the home is halfway between 10 and 63,
    // at 36.5 rather than 31.
    EXPECT_FLOAT_EQ(fish.schools[0].homeY, (10.0f + 63.0f) / 2.0f);
}

TEST(FishSchools, FarSchoolIsCulledAndTheOtherRunsRenumbered)
{
    World world;
    ambient_testing::LoadSquare(world, 3, ambient_testing::Sea(20));
    FishSchools fish;
    SpawnFishSchools(fish, world, {0.5f, 70.0f, 0.5f});
    // Keep every home within 60 blocks, then move the first school 61 blocks away: the next
    // pass drops it with its fish and the others' runs start over from 0.
    for (FishSchool& school : fish.schools) {
        const float d = std::hypot(school.homeX - 0.5f, school.homeZ - 0.5f);
        if (d > 60.0f) {
            // Shrinks the offset to 50 blocks while keeping its direction: a home 80 blocks east
            // of the player, at x 80.5, moves to 50.5.
            school.homeX = 0.5f + (school.homeX - 0.5f) * 50.0f / d;
            school.homeZ = 0.5f + (school.homeZ - 0.5f) * 50.0f / d;
        }
    }
    // Two schools must remain after the cull, so that the renumbering covers more than a single
    // run.
    ASSERT_GE(fish.schools.size(), 3u);
    const std::size_t before = fish.fish.size();
    const std::uint32_t dropped = fish.schools[0].fishCount;
    fish.schools[0].homeX = 61.5f;
    fish.schools[0].homeZ = 0.5f;
    // Read before the cull, because removing the first school's fish shifts the indices. This fish
    // must end up at index 0.
    const float secondFirstX = fish.fish[fish.schools[1].firstFish].posX;
    const std::size_t schoolsBefore = fish.schools.size();
    CullFishSchools(fish, {0.5f, 70.0f, 0.5f});
    EXPECT_EQ(fish.schools.size(), schoolsBefore - 1);
    EXPECT_EQ(fish.fish.size(), before - dropped);
    ExpectContiguousRuns(fish);
    EXPECT_FLOAT_EQ(fish.fish[0].posX, secondFirstX);
}

TEST(FishSchools, LandPlayerAboveTheSurfaceNeverScaresFish)
{
    World world;
    ambient_testing::LoadSquare(world, 3, ambient_testing::Sea(20));
    FishSchools fish;
    SpawnFishSchools(fish, world, {0.5f, 70.0f, 0.5f});
    ASSERT_FALSE(fish.schools.empty());
    // A school just under the surface, right below the player.
    for (SchoolFish& f : fish.fish) f.posY = 60.0f;
    const FishSchool& school = fish.schools[0];
    // Above y 64.5 nothing flees, at 64.5 it does.
    for (const float y : {64.6f, 64.5f}) {
        // Each height starts from an untouched copy, so a flight set off by one player position
        // cannot leak into the other.
        FishSchools copy = fish;
        // The player is directly over the home, so only the height can decide; 64.5 itself still
        // scares.
        UpdateFishSchools(copy, 1.0f / 60.0f, world, {school.homeX, y, school.homeZ}, false);
        const bool scared = copy.schools[0].fleeTimer > 0.0f;
        EXPECT_EQ(scared, y <= 64.5f) << y;
    }
}

TEST(FishSchools, FishHeadingIntoRockTurnsAndRises)
{
    World world;
    ambient_testing::LoadSquare(world, 2, ambient_testing::Sea(20));
    // The block spans x 3 to 4, half a block ahead of the fish. One step at speed 2 covers only
    // 0.033, so the fish has to react by looking ahead, not by touching the rock.
    world_testing::PutBlock(world, 3, 40, 0, blocks::kStone);
    FishSchools fish;
    FishSchool school;
    school.homeX = 0.5f;
    school.homeY = 40.5f;
    school.homeZ = 0.5f;
    school.centreX = 0.5f;
    school.centreY = 40.5f;
    school.centreZ = 0.5f;
    // The school swims towards the rock too and its wander timer is far from running out, so
    // following the school cannot explain the turn.
    school.velX = 1.8f;
    school.wanderTimer = 10.0f;
    school.fishCount = 1;
    fish.schools.push_back(school);
    SchoolFish f;
    f.posX = 2.5f;
    f.posY = 40.5f;
    f.posZ = 0.5f;
    f.velX = 2.0f;
    f.speed = 2.0f;
    fish.fish.push_back(f);
    // The player is far off and high above the water, which rules out fleeing as the cause.
    UpdateFishSchools(fish, 1.0f / 60.0f, world, {100.0f, 100.0f, 100.0f}, false);
    EXPECT_GT(fish.fish[0].velY, 0.0f);
    EXPECT_LT(fish.fish[0].velX, 2.0f);
}

TEST(FishSchools, FishBeyondFortyEightBlocksAreSimulatedButNotDrawn)
{
    FishSchools fish;
    SwarmRecorder device;
    CreateFishMeshes(fish, &device);
    FishSchool school;
    school.fishCount = 2;
    fish.schools.push_back(school);
    SchoolFish nearFish;
    // Exactly 48 blocks is still drawn; the limit is inclusive.
    nearFish.posX = 48.0f;
    SchoolFish farFish;
    farFish.posX = 49.0f;
    fish.fish = {nearFish, farFish};
    CollectFishInstances(fish, &device, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(device.swarmInstances, 1u);
    EXPECT_EQ(device.swarmDraws, 1u);
    ReleaseFishMeshes(fish, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
    // Releasing the meshes also empties the schools, so nothing is left that refers to the old
    // state.
    EXPECT_TRUE(fish.schools.empty());
}

TEST(FishSchools, MeshesRebuiltOnANewDeviceLeaveNoneAlive)
{
    FishSchools fish;
    MeshTrackingDevice oldDevice;
    MeshTrackingDevice newDevice;
    CreateFishMeshes(fish, &oldDevice);
    CreateFishMeshes(fish, &oldDevice);
    // The second create replaces the first set: four meshes stay alive, not eight.
    EXPECT_EQ(oldDevice.liveMeshes.size(), 4u);
    // The old set is released on the device that made it before the new device builds its own.
    ReleaseFishMeshes(fish, &oldDevice);
    CreateFishMeshes(fish, &newDevice);
    EXPECT_TRUE(oldDevice.liveMeshes.empty());
    EXPECT_EQ(newDevice.liveMeshes.size(), 4u);
    ReleaseFishMeshes(fish, &newDevice);
}
