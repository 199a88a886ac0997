/*
 * Draws creatures against a recording device and checks draw ranges, shattering, projectiles,
 * burst block colours and the inputs of the pose. A main pass takes a frame time, advances poses
 * and breaks creatures marked shatterPending; a shadow pass runs with time 0 and has to leave that
 * state as it is, so several tests draw both and compare. The scene's world carries creatures,
 * pieces and projectiles from one Draw to the next, while the device's list of draws holds the
 * latest pass. The later tests call ProjectileMatrix, BurstBlockOfModel and FillCreaturePoseInputs
 * directly, without a scene.
 */
#include "creatures/drawing/creature_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "creatures/drawing/burst_blocks.h"
#include "creatures/drawing/creature_pose_inputs.h"
#include "creatures/drawing/projectile_drawing.h"
#include "creatures/drawing_fixtures.h"
#include "world/block_table.h"

namespace creatures {
namespace {

using drawing_test::DrawingScene;

constexpr float kFrame = 1.0f / 60.0f;

struct CreatureDrawing : ::testing::Test {
    DrawingScene scene;

    // Whether a creature `distance` blocks ahead of the camera is drawn in the pass.
    bool DrawnAt(std::uint32_t speciesIndex, float distance, bool shadow, float scale = 1.0f)
    {
        // The list is emptied first, so a creature left from an earlier call can't be counted.
        scene.world.creatures.clear();
        // The scale is set after Add and before Draw, since the range can depend on it. The half
        // block downwards hardly changes the distance: 19.5 ahead is 19.506 away.
        scene.Add(speciesIndex, scene.camera.position + Vector3{0.0f, -0.5f, distance}).scale = scale;
        scene.Draw(shadow ? 0.0f : kFrame, shadow);
        // A draw of the first part's model stands for the whole creature. Exactly one is expected,
        // so this works for a species in which just one part uses that model.
        return scene.DrawsOf(scene.species[speciesIndex].parts[0].model) == 1;
    }
};

TEST_F(CreatureDrawing, TheDrawDistanceFactorCutsTheRangeInBothPasses)
{
    scene.Upload();
    scene.world.drawDistanceFactor = 0.5f;  // 40 × 0.5: 20 blocks
    for (const bool shadow : {false, true}) {
        SCOPED_TRACE(shadow ? "shadow" : "main");
        // Half a block on either side of the 20, so rounding can't decide the result.
        EXPECT_TRUE(DrawnAt(0, 19.5f, shadow));
        EXPECT_FALSE(DrawnAt(0, 20.5f, shadow));
    }
}

TEST_F(CreatureDrawing, ABossIsSeenFarInTheMainPassButCastsShadowsOnlyNear)
{
    scene.species.push_back(scene.species[0]);
    scene.species[1].boss.present = true;
    scene.Upload();
    struct Case {
        float distance;
        bool main;
        bool shadow;
    };
    // Neighbouring distances bracket a limit: 39 and 41 the shadow range of 40, 219 and 221 the
    // main range of 220.
    const Case cases[] = {{39.0f, true, true}, {41.0f, true, false}, {219.0f, true, false}, {221.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(DrawnAt(1, c.distance, false), c.main);
        EXPECT_EQ(DrawnAt(1, c.distance, true), c.shadow);
    }
    // A very large boss is seen up to 14 × its size, at most 320 blocks; so is any creature
    // at least 4 blocks tall.
    scene.species[1].height = 4.0f;
    // 4 blocks × 5 is a size of 20, and 14 × 20 = 280 lies between 250 and 290. With a scale of 8
    // the size is 32 and 14 × 32 = 448, so the cap of 320 decides between 310 and 330.
    EXPECT_TRUE(DrawnAt(1, 250.0f, false, 5.0f));
    EXPECT_FALSE(DrawnAt(1, 290.0f, false, 5.0f));
    EXPECT_TRUE(DrawnAt(1, 310.0f, false, 8.0f));
    EXPECT_FALSE(DrawnAt(1, 330.0f, false, 8.0f));
    scene.species[1].boss.present = false;
    // No longer a boss, but 20 blocks tall, so the 280 still applies.
    EXPECT_TRUE(DrawnAt(1, 200.0f, false, 5.0f));
    EXPECT_FALSE(DrawnAt(1, 100.0f, false, 0.9f)) << "3.6 blocks tall: its own 40 blocks";
}

TEST_F(CreatureDrawing, TheShadowPassDrawsThePoseTheMainPassLeft)
{
    scene.Upload();
    Creature& wolf = scene.Add(0, {0.0f, 64.0f, 5.0f});
    wolf.velocity = {0.0f, 0.0f, 3.0f};
    wolf.body.velocity = wolf.velocity;
    for (int frame = 0; frame < 10; ++frame)
        scene.Draw(kFrame, false);
    const Creature& drawn = scene.world.creatures[0];
    const float clock = drawn.pose.clock;
    EXPECT_NEAR(clock, 10 * kFrame, 1e-4f);
    // A copy, because the next Draw replaces the device's list.
    const auto mainDraws = scene.device.draws;

    // The raw bytes are compared rather than chosen fields, so a change to any member counts, also
    // to one added later.
    unsigned char before[sizeof(PoseState)];
    std::memcpy(before, &drawn.pose, sizeof before);
    scene.Draw(0.0f, true);
    EXPECT_EQ(std::memcmp(before, &drawn.pose, sizeof before), 0) << "the shadow pass changed the pose";
    ASSERT_EQ(scene.device.draws.size(), mainDraws.size());
    for (std::size_t i = 0; i < mainDraws.size(); ++i)
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(scene.device.draws[i].model.m[k], mainDraws[i].model.m[k], 1e-5f) << i;

    // A stunned creature holds its pose in the main pass too.
    scene.world.creatures[0].stats.frozenTimer = 1.0f;
    // A whole frame passes, yet the clock must be exactly the value from before, so there is no
    // tolerance.
    scene.Draw(kFrame, false);
    EXPECT_EQ(scene.world.creatures[0].pose.clock, clock);
}

TEST_F(CreatureDrawing, OnlyTheMainPassBreaksTheDeadEvenOutOfSight)
{
    scene.Upload();
    Creature& dead = scene.Add(0, {0.0f, 64.0f, -30.0f});  // behind the camera
    dead.awake = 0;
    dead.removed = 1;
    dead.shatterPending = 1;
    // The shadow pass has to come first: after a main pass the flag would be gone and this check
    // would show nothing.
    scene.Draw(0.0f, true);
    EXPECT_TRUE(scene.world.bodyPieces.empty());
    EXPECT_EQ(scene.world.creatures[0].shatterPending, 1);

    scene.Draw(kFrame, false);
    EXPECT_EQ(scene.world.creatures[0].shatterPending, 0);
    EXPECT_EQ(scene.world.bodyPieces.size(), scene.species[0].parts.size());
    EXPECT_EQ(scene.device.draws.size(), scene.species[0].parts.size())
        << "the pieces, within 90 blocks, are drawn even behind the camera; the dead creature is not";
    // The device counts over both Draw calls so far, one shadow and one main.
    EXPECT_EQ(scene.device.batchesOpened, 2u) << "one model batch per pass";
    EXPECT_EQ(scene.device.batchesClosed, 2u);

    // The flag is 0 by now, so another main pass adds no second set of pieces.
    scene.Draw(kFrame, false);
    EXPECT_EQ(scene.world.bodyPieces.size(), scene.species[0].parts.size()) << "broken once per death";
}

TEST_F(CreatureDrawing, PiecesAndProjectilesAreDrawnInBothPasses)
{
    // The model goes into the library before Upload, so it is uploaded with the others.
    const std::uint16_t arrow = pose_test::Solid(scene.library, "arrow", 1, 1, 8, 0xFF2020FFu);
    scene.Upload();
    Creature& dead = scene.Add(0, {0.0f, 64.0f, 8.0f});
    dead.shatterPending = 1;
    dead.removed = 1;
    CreatureProjectile shot = InitCreatureProjectile();
    shot.model = arrow;
    shot.position = {0.0f, 65.0f, 6.0f};
    shot.velocity = {0.0f, 0.0f, 10.0f};
    scene.world.projectiles.push_back(shot);
    // The main pass must run first, since it makes the pieces that the shadow pass then draws.
    scene.Draw(kFrame, false);
    const std::size_t parts = scene.species[0].parts.size();
    // One draw for each piece plus the arrow; the removed creature adds none.
    EXPECT_EQ(scene.device.draws.size(), parts + 1);
    EXPECT_EQ(scene.DrawsOf(arrow), 1u);
    scene.Draw(0.0f, true);
    EXPECT_EQ(scene.device.draws.size(), parts + 1);
    // The projectile is drawn in daylight after the batch.
    ASSERT_FALSE(scene.device.lights.empty());
    EXPECT_EQ(scene.device.lights.back(), std::make_pair(0.0f, 1.0f));
}

TEST(ProjectileMatrix, ArrowsPointAlongTheirFlightAndBouldersTumble)
{
    CreatureProjectile arrow = InitCreatureProjectile();
    arrow.position = {10.0f, 65.0f, 3.0f};
    arrow.velocity = {5.0f, 0.0f, 0.0f};
    const Vector3 size{2.0f, 2.0f, 10.0f};
    Matrix4 m;
    ASSERT_TRUE(ProjectileMatrix(arrow, size, m));
    // Applies m to a point, with the columns at 0, 4 and 8 and the translation at 12. It holds m
    // by reference, so after the boulder's call below it uses the boulder's matrix.
    const auto at = [&m](const Vector3& p) {
        return Vector3{p.x * m.m[0] + p.y * m.m[4] + p.z * m.m[8] + m.m[12],
                       p.x * m.m[1] + p.y * m.m[5] + p.z * m.m[9] + m.m[13],
                       p.x * m.m[2] + p.y * m.m[6] + p.z * m.m[10] + m.m[14]};
    };
    // The voxel 3 behind the tip sits on the path; the tip points along +x.
    const Vector3 onPath = at({1.0f, 1.0f, 7.0f});
    EXPECT_NEAR(onPath.x, 10.0f, 1e-4f);
    EXPECT_NEAR(onPath.z, 3.0f, 1e-4f);
    const Vector3 tip = at({1.0f, 1.0f, 10.0f});
    // Three voxels at 0.045 blocks each are 0.135. The positive difference also shows that the tip
    // leads.
    EXPECT_NEAR(tip.x - onPath.x, 3.0f * 0.045f, 1e-4f);
    EXPECT_NEAR(tip.y, 65.0f, 1e-4f);

    arrow.velocity = {};
    EXPECT_FALSE(ProjectileMatrix(arrow, size, m)) << "a resting arrow has no direction";

    // The copy keeps the velocity of zero. Kind 3 must still get a matrix, because its turning
    // needs no flight direction.
    CreatureProjectile boulder = arrow;
    boulder.kind = 3;
    ASSERT_TRUE(ProjectileMatrix(boulder, size, m));
    // (1, 1, 5) is the middle of the 2 × 2 × 10 model, which stays on the position while the
    // boulder turns.
    const Vector3 middle = at({1.0f, 1.0f, 5.0f});
    EXPECT_NEAR(middle.x, 10.0f, 1e-4f);
    // Turning keeps a column's length, so its square is that of the scale, 0.11.
    EXPECT_NEAR(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2], 0.11f * 0.11f, 1e-6f);
}

TEST(BurstBlocks, TheNearestBlockColourOutsideWaterAndCloud)
{
    ModelLibrary library;
    const auto Coloured = [&library](const char* name, const BlockColor& c) {
        // Packs the colour with red in the lowest byte, then green, then blue, and a full alpha of
        // 255 on top. The parts of the colour run from 0 to 1, hence the 255.
        const std::uint32_t colour = 0xFF000000u | (std::uint32_t(std::lround(c.b * 255.0f)) << 16) |
                                     (std::uint32_t(std::lround(c.g * 255.0f)) << 8) |
                                     std::uint32_t(std::lround(c.r * 255.0f));
        return pose_test::Solid(library, name, 2, 2, 2, colour);
    };
    EXPECT_EQ(BurstBlockOfModel(library, Coloured("grass", kBlockTable[1].color)), 1);
    EXPECT_EQ(BurstBlockOfModel(library, Coloured("stone", kBlockTable[3].color)), 3);
    EXPECT_EQ(BurstBlockOfModel(library, Coloured("tiles", kBlockTable[243].color)), 243);
    EXPECT_NE(BurstBlockOfModel(library, Coloured("water", kBlockTable[8].color)), 8);
    EXPECT_EQ(BurstBlockOfModel(library, 0xFFFE), 0) << "no such model";
    VoxelModel empty;
    // Allocated but with no voxel filled, so there is no colour to match and the answer is 0.
    empty.Allocate(2, 2, 2, 256);
    EXPECT_EQ(BurstBlockOfModel(library, library.AddGenerated("hollow", empty)), 0);

    // Half red and half blue voxels average to the same colour as solid purple.
    VoxelModel halves = library_test::SolidModel(2, 1, 1, 1, 0xFF0000C8u);
    // The second voxel takes palette entry 2. Red 200 and blue 200 in equal numbers average to 100
    // and 100, which is the 0x64 in two bytes of the purple below.
    halves.voxels[1] = 2;
    halves.palette[2] = 0xFFC80000u;
    const std::uint16_t mixed = library.AddGenerated("halves", halves);
    const std::uint16_t purple = pose_test::Solid(library, "purple", 2, 2, 2, 0xFF640064u);
    EXPECT_EQ(BurstBlockOfModel(library, mixed), BurstBlockOfModel(library, purple));

    // The list is rebuilt only when the species count changes.
    std::vector<game::CreatureSpecies> species(1);
    game::InitCreatureSpecies(species[0]);
    pose_test::AddPart(species[0], game::BoneId::kBody, -1, Coloured("body", kBlockTable[1].color), {}, {});
    std::vector<std::uint8_t> blocks;
    RefreshBurstBlocks(blocks, species, library);
    ASSERT_EQ(blocks, std::vector<std::uint8_t>{1});
    // 77 is a mark: if it survives the next call, the list wasn't built again.
    blocks[0] = 77;
    RefreshBurstBlocks(blocks, species, library);
    EXPECT_EQ(blocks[0], 77);
    species.push_back(species[0]);
    // Without parts there is no model to take a colour from, so this species gets 0. The count
    // went from 1 to 2, so the rebuild also replaces the mark of 77.
    species[1].parts.clear();
    RefreshBurstBlocks(blocks, species, library);
    EXPECT_EQ(blocks, (std::vector<std::uint8_t>{1, 0}));
}

struct PoseInputs : ::testing::Test {
    game::CreatureSpecies species;
    Creature creature;
    PoseInputContext context;
    CreaturePoseInputs out;

    void SetUp() override
    {
        game::InitCreatureSpecies(species);
        InitCreatureDefaults(creature);
        creature.position = {0.0f, 64.0f, 0.0f};
        creature.view.yaw = 0.5f;
        creature.body.onGround = 1;
        // Far away on both axes, so a test has to move the player nearer before the creature looks
        // at it.
        context.player = {100.0f, 64.0f, 100.0f};
    }

    // Returns a reference into out, which the next Fill overwrites, so a test reads a value before
    // it fills again. Fill can also clear creature.swingStart.
    const PoseParams& Fill()
    {
        FillCreaturePoseInputs(creature, species, context, out);
        return out.params;
    }
};

TEST_F(PoseInputs, ACreatureNearThePlayerLooksAtItAndAFarOneKeepsItsYaw)
{
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    // The player stands along +x and yaw 0 faces +z, so looking at it is a quarter turn. 6 blocks
    // are near enough, 8 are not, and then the yaw of 0.5 stays exactly.
    context.player = {6.0f, 64.0f, 0.0f};
    EXPECT_NEAR(Fill().facingYaw, quarter, 1e-5f);
    context.player = {8.0f, 64.0f, 0.0f};
    EXPECT_EQ(Fill().facingYaw, 0.5f);
    // A chasing armed creature turns at any distance and looks up at the player's chest.
    creature.villager = 1;
    creature.chaseTimer = 1.0f;
    context.player = {30.0f, 70.0f, 0.0f};
    EXPECT_NEAR(Fill().facingYaw, quarter, 1e-5f);
    // A negative pitch looks up. The angle runs from 0.8 of the creature's height to 1.1 blocks
    // above the player's feet, here 30 blocks away.
    EXPECT_NEAR(out.params.lookPitch, -std::atan2(70.0f + 1.1f - (64.0f + 0.8f * species.height), 30.0f), 1e-5f);
}

TEST_F(PoseInputs, AWindUpShowsAsATelegraphOnTheHardestDifficultyWithoutTheProbe)
{
    struct Case {
        const char* name;
        float window;
        float windUp;
        float parried;
        const char* probe;
        float clock;
        float telegraph;
        float stagger;
    };
    // A telegraph of -1 means none, and so does a stagger of 0. The telegraph shows the wind-up
    // left but at most the window, so 0.9 becomes 0.6, and a window of 0 turns it off. The last
    // four rows leave window and timers at 0, so what they show comes from the probe alone.
    const Case cases[] = {
        {"hardest, winding up", 0.6f, 0.3f, 0.0f, nullptr, 0.0f, 0.3f, 0.0f},
        {"hardest, long wind-up shows 0.6", 0.6f, 0.9f, 0.0f, nullptr, 0.0f, 0.6f, 0.0f},
        {"easier difficulties warn of nothing", 0.0f, 0.3f, 0.0f, nullptr, 0.0f, -1.0f, 0.0f},
        {"not winding up", 0.6f, 0.0f, 0.0f, nullptr, 0.0f, -1.0f, 0.0f},
        {"a parried creature staggers", 0.0f, 0.0f, 1.2f, nullptr, 0.0f, -1.0f, 1.2f},
        {"a probe of another name changes nothing", 0.6f, 0.3f, 1.2f, "roll", 0.0f, 0.3f, 1.2f},
        {"the probe forces a fixed telegraph", 0.0f, 0.0f, 0.0f, "telegraph,0.3", 0.0f, 0.3f, 0.0f},
        {"the telegraph loops on the clock", 0.0f, 0.0f, 0.0f, "telegraph", 1.3f, 0.5f, 0.0f},
        {"the probe forces the stagger", 0.0f, 0.0f, 0.0f, "parried", 0.5f, -1.0f, 1.0f},
        {"the stagger holds at its end", 0.0f, 0.0f, 0.0f, "parried", 2.0f, -1.0f, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PoseTestProbe probe = ParsePoseTestProbe(c.probe);
        context.telegraphWindow = c.window;
        // The context keeps a pointer to this iteration's probe, so Fill has to run before the
        // loop body ends.
        context.probe = &probe;
        context.probeClock = c.clock;
        // The creature is kept between rows, so both timers are written for each one, zeros
        // included; otherwise a stagger would carry over.
        creature.windUpTimer = c.windUp;
        creature.stats.parriedTimer = c.parried;
        Fill();
        EXPECT_NEAR(out.params.telegraphLeft, c.telegraph, 1e-5f);
        EXPECT_NEAR(out.params.parryStagger, c.stagger, 1e-5f);
    }
}

TEST_F(PoseInputs, OnlyArmedCreaturesHoldTheirWeaponsAndTheMainPassTakesTheSwingStart)
{
    species.rightHand.model = 12;
    species.factionPose = game::FactionPose::kStaff;
    creature.swingStart = 1;
    creature.windUpTimer = 0.25f;
    Fill();
    EXPECT_EQ(out.rightHand.model, kNoModel) << "an unarmed member of the faction";
    EXPECT_EQ(creature.swingStart, 1);

    // One flag arms the creature, and the same species now shows its weapon. The start of the
    // swing stays with the creature until a main pass takes it, so a shadow pass can't use it up.
    creature.summonArmed = 1;
    context.shadowPass = true;
    Fill();
    EXPECT_EQ(out.rightHand.model, 12);
    EXPECT_EQ(out.params.attackStart, 0);
    EXPECT_EQ(creature.swingStart, 1) << "the shadow pass leaves it";
    // 0.25 s left of a 0.75 s wind-up: 1 - 0.333 = 0.667 charged.
    EXPECT_NEAR(out.params.charge, 1.0f - 0.25f / 0.75f, 1e-6f);
    EXPECT_EQ(out.params.swingTime, 0.75f);

    context.shadowPass = false;
    species.rangedRange = 12.0f;
    // Taking the flag clears it, so a swing starts once. With a ranged range set, the swing time
    // changes from 0.75 to 1.1.
    Fill();
    EXPECT_EQ(out.params.attackStart, 1);
    EXPECT_EQ(creature.swingStart, 0);
    EXPECT_EQ(out.params.holdPose, kHoldStaff);
    EXPECT_EQ(out.params.swingTime, 1.1f);
}

TEST_F(PoseInputs, StandingByHowTheSpeciesMoves)
{
    // Half under water and off the ground: the three ways of moving read this same state
    // differently.
    creature.body.onGround = 0;
    creature.body.waterFraction = 0.5f;
    EXPECT_EQ(Fill().onGround, 1) << "a ground creature that swims stands";
    EXPECT_EQ(out.params.inWater, 1);
    species.movementType = game::MovementType::kWater;
    EXPECT_EQ(Fill().onGround, 0);
    species.movementType = game::MovementType::kAir;
    // For a flyer perched decides, since body.onGround is still 0.
    creature.perched = 1;
    EXPECT_EQ(Fill().onGround, 1);
    creature.perched = 0;
    EXPECT_EQ(Fill().onGround, 0);
}

}  // namespace
}  // namespace creatures
