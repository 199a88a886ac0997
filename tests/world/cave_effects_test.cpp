/*
 * Drives falling stalactites and thrown flares through fixed steps of 0.05 s, then checks how they
 * are drawn. A CaveEffects object carries the state between calls: breaking a run empties its
 * cells and adds a falling column, which later updates turn into an impact. A thrown flare flies
 * until an update settles it, usually as a block with a burn time, and sparks live beside it.
 * Changes to the world are also appended to a list of edits, so tests compare both. Drawing is
 * checked through recording devices that keep the calls they receive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "world/cave_effects.h"
#include "world/world.h"
#include "world_fixture.h"
#include "instanced_draw_recorder.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

// Both lie inside column (0, 0), and they differ so that swapped x and z would show up in the
// expected positions.
constexpr std::int32_t kX = 5;
constexpr std::int32_t kZ = 7;

// One loaded column of air over a stone floor whose top is at y 6 (the floor cell is 5).
struct CaveScene {
    World world;
    CaveEffects effects;
    std::vector<BlockChange> edits;

    CaveScene()
    {
        // A null fill leaves the column as air. The floor is then laid across all 16 by 16 cells,
        // so whatever falls inside the column meets stone at y 5.
        AddColumn(world, 0, 0, nullptr);
        for (std::int32_t x = 0; x < 16; ++x)
            for (std::int32_t z = 0; z < 16; ++z) PutBlock(world, x, 5, z, blocks::kStone);
    }
    void FallUntilLanded()
    {
        // The limit of 400 steps is 20 s of falling. A column that never lands then fails the
        // checks that follow instead of hanging the test.
        for (int i = 0; i < 400 && !effects.columns.empty(); ++i) UpdateFallingStalactites(effects, 0.05f, world);
    }
};

TEST(CaveEffectsTest, HittingTheMiddleDropsTheWholeRunAsOneColumnThatLandsWithItsImpact)
{
    CaveScene scene;
    PutBlock(scene.world, kX, 12, kZ, blocks::kStalactiteStone);
    PutBlock(scene.world, kX, 11, kZ, blocks::kStalactiteStone);
    PutBlock(scene.world, kX, 10, kZ, blocks::kStalactiteStoneTip);

    // The hit is at y 11, between the other two cells, so the run has to be followed both up to y
    // 12 and down to the tip at y 10.
    ASSERT_TRUE(BreakStalactiteColumn(scene.effects, scene.world, kX, 11, kZ, scene.edits));
    // The order matters in this comparison: edits are listed from the top of the run downwards, as
    // are the blocks stored in the column.
    const std::vector<BlockChange> expected = {
        {kX, 12, kZ, blocks::kAir}, {kX, 11, kZ, blocks::kAir}, {kX, 10, kZ, blocks::kAir}};
    EXPECT_EQ(scene.edits, expected);
    for (std::int32_t y = 10; y <= 12; ++y) EXPECT_EQ(scene.world.GetBlock(kX, y, kZ), blocks::kAir);
    ASSERT_EQ(scene.effects.columns.size(), 1u);
    const FallingStalactite& column = scene.effects.columns[0];
    EXPECT_FLOAT_EQ(column.x, kX + 0.5f);
    // The column's y is the underside of its lowest block, here the tip's cell at y 10, while x
    // and z are moved by 0.5 to the middle of the cell.
    EXPECT_FLOAT_EQ(column.y, 10.0f);
    EXPECT_FLOAT_EQ(column.z, kZ + 0.5f);
    EXPECT_EQ(column.blocks, (std::vector<BlockId>{blocks::kStalactiteStone, blocks::kStalactiteStone,
                                                    blocks::kStalactiteStoneTip}));

    scene.FallUntilLanded();
    EXPECT_TRUE(scene.effects.columns.empty());
    ASSERT_EQ(scene.effects.impacts.size(), 1u);
    const StalactiteImpact& impact = scene.effects.impacts[0];
    EXPECT_FLOAT_EQ(impact.radius, 1.45f);
    EXPECT_FLOAT_EQ(impact.y, 6.0f);  // on top of the floor cell
    EXPECT_FLOAT_EQ(impact.x, kX + 0.5f);
    // The underside drops from y 10 to the floor's top at y 6, which is four blocks, so the
    // expected damage is (18 + 24) * 1.2 = 50.4.
    EXPECT_FLOAT_EQ(impact.damage, (18.0f + 6.0f * 4.0f) * 1.2f);
    EXPECT_EQ(impact.block, blocks::kStalactiteStoneTip);
}

TEST(CaveEffectsTest, OnlyStalactiteBlocksBreakOff)
{
    // Two refusals are tried: plain stone at y 10 and the air above it at y 11. A refusal must
    // leave the world, the edits and the falling columns as they were.
    CaveScene scene;
    PutBlock(scene.world, kX, 10, kZ, blocks::kStone);
    EXPECT_FALSE(BreakStalactiteColumn(scene.effects, scene.world, kX, 10, kZ, scene.edits));
    EXPECT_FALSE(BreakStalactiteColumn(scene.effects, scene.world, kX, 11, kZ, scene.edits));
    EXPECT_TRUE(scene.edits.empty());
    EXPECT_TRUE(scene.effects.columns.empty());
    EXPECT_EQ(scene.world.GetBlock(kX, 10, kZ), blocks::kStone);
}

TEST(CaveEffectsTest, RunReachingTheTopStopsThereAndAColumnWithNoFloorLandsAtTheBottom)
{
    World world;
    AddColumn(world, 0, 0, nullptr);  // all air, no floor
    CaveEffects effects;
    std::vector<BlockChange> edits;
    // The run's upper block is in the world's highest layer, so the upward search has to end at y
    // 319 and still count that block as the top of the run.
    PutBlock(world, kX, 319, kZ, blocks::kIcicle);
    PutBlock(world, kX, 318, kZ, blocks::kIcicleTip);
    ASSERT_TRUE(BreakStalactiteColumn(effects, world, kX, 318, kZ, edits));
    EXPECT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits.front().y, 319);

    // The fall is from y 318 to y -447, 765 blocks, so the limit is far higher than in the scene
    // with a floor: 2000 steps, or 100 s.
    for (int i = 0; i < 2000 && !effects.columns.empty(); ++i) UpdateFallingStalactites(effects, 0.05f, world);
    ASSERT_EQ(effects.impacts.size(), 1u);
    // With no block to land on, the column stops at y -447, one above the lowest cell, and still
    // leaves an impact.
    EXPECT_FLOAT_EQ(effects.impacts[0].y, -447.0f);
    EXPECT_FLOAT_EQ(effects.impacts[0].radius, 1.3f);
}

TEST(CaveEffectsTest, FlareAgainstAWallBouncesBackAtFourTenthsOfItsSpeed)
{
    CaveScene scene;
    // The wall covers y 6 to 11, so the flare at y 8 still meets it if it sinks a little during
    // the step.
    for (std::int32_t y = 6; y < 12; ++y) PutBlock(scene.world, 8, y, kZ, blocks::kStone);
    ThrowFlare(scene.effects, {7.9f, 8.0f, kZ + 0.5f}, {10.0f, 0.0f, 0.0f});
    // At speed 10 the step would carry x from 7.9 to 8.4, inside the wall cell. The blocked move
    // is dropped, so x stays at 7.9, and the speed becomes 10 * -0.4 = -4. The null edit list
    // shows that a caller may decline the record of changes.
    UpdateFlares(scene.effects, 0.05f, scene.world, {0.0f, 0.0f, 0.0f}, nullptr);
    ASSERT_EQ(scene.effects.flares.size(), 1u);
    EXPECT_FLOAT_EQ(scene.effects.flares[0].velocity.x, -4.0f);
    EXPECT_FLOAT_EQ(scene.effects.flares[0].position.x, 7.9f);
}

// Where a flare settles: the cell it comes to rest in, or the one above.
struct SettleCase {
    const char* name;
    BlockId restCell;   // the block at y 6 where the flare lands
    BlockId aboveCell;  // the block at y 7
    int flareY;         // -1: no flare block written
};

// The fixture holds no state of its own; it supplies the parameter, and each case builds its scene
// in the test body.
class FlareSettleTest : public testing::TestWithParam<SettleCase> {};

TEST_P(FlareSettleTest, SettlesIntoTheCellThatCanTakeIt)
{
    const SettleCase& c = GetParam();
    CaveScene scene;
    PutBlock(scene.world, kX, 6, kZ, c.restCell);
    PutBlock(scene.world, kX, 7, kZ, c.aboveCell);
    ThrowFlare(scene.effects, {kX + 0.5f, 6.2f, kZ + 0.5f}, {0.0f, -1.0f, 0.0f});
    // Ten steps are 0.5 s, well under the six seconds after which a flare settles anyway, so here
    // it must settle because it came to rest.
    for (int i = 0; i < 10 && !scene.effects.flares.empty(); ++i)
        UpdateFlares(scene.effects, 0.05f, scene.world, {kX + 0.5f, 6.0f, kZ + 0.5f}, &scene.edits);
    EXPECT_TRUE(scene.effects.flares.empty());
    // With water in both cells the flare disappears without leaving a block, an edit or a burn
    // time, and the water stays.
    if (c.flareY < 0) {
        EXPECT_TRUE(scene.edits.empty());
        EXPECT_TRUE(scene.effects.litFlares.empty());
        EXPECT_EQ(scene.world.GetBlock(kX, 6, kZ), c.restCell);
        return;
    }
    EXPECT_EQ(scene.world.GetBlock(kX, c.flareY, kZ), blocks::kFlare);
    ASSERT_EQ(scene.edits.size(), 1u);
    EXPECT_EQ(scene.edits[0], (BlockChange{kX, c.flareY, kZ, blocks::kFlare}));
    ASSERT_EQ(scene.effects.litFlares.size(), 1u);
    // A thrown flare burns for about 40 s, against 20 s for a flare block found by the scan. The
    // tolerance of 0.5 s is as long as the loop above can run.
    EXPECT_NEAR(scene.effects.litFlares[0].timeLeft, 40.0f, 0.5f);
}

// Tall grass is replaced in the cell itself at y 6. Water there sends the flare up to y 7 if that
// cell is air, and water in both leaves it nowhere to go. The names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cells, FlareSettleTest,
                         testing::Values(SettleCase{"TallGrass", blocks::kTallGrass, blocks::kAir, 6},
                                         SettleCase{"WaterBelowAir", blocks::kWater, blocks::kAir, 7},
                                         SettleCase{"WaterBelowWater", blocks::kWater, blocks::kWater, -1}),
                         [](const testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

TEST(CaveEffectsTest, FlareThatNeverComesToRestSettlesAfterSixSeconds)
{
    World world;
    AddColumn(world, 0, 0, nullptr);  // all air: the flare never touches ground
    CaveEffects effects;
    std::vector<BlockChange> edits;
    ThrowFlare(effects, {kX + 0.5f, 300.0f, kZ + 0.5f}, {0.0f, 0.0f, 0.0f});
    int updates = 0;
    while (!effects.flares.empty() && updates < 1000) {
        // The position is copied because the update may remove the flare it belongs to. Passing it
        // as the player's position keeps the player beside the flare all the way down.
        const Vector3 last = effects.flares[0].position;
        UpdateFlares(effects, 0.05f, world, last, &edits);
        ++updates;
    }
    // The first update whose age passes 6 s: 120 or 121 steps, as the float sum of 0.05 rounds.
    EXPECT_GE(updates, 120);
    EXPECT_LE(updates, 121);
    // Settling by age needs no ground: the flare block is written in mid-air, and the edit must
    // name the cell that really changed.
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].id, blocks::kFlare);
    EXPECT_EQ(world.GetBlock(edits[0].x, edits[0].y, edits[0].z), blocks::kFlare);
}

TEST(CaveEffectsTest, FlareBlocksBurnOutAfterTheirTimeUnlessAlreadyGone)
{
    CaveScene scene;
    PutBlock(scene.world, 2, 6, 2, blocks::kFlare);  // found by the scan: 20 s
    PutBlock(scene.world, 9, 6, 9, blocks::kFlare);  // found too, but removed by the player
    const Vector3 player{5.0f, 6.0f, 5.0f};
    // One update both finds the two blocks and takes its own step off their time, which is why
    // 19.95 s is left rather than 20.
    UpdateFlares(scene.effects, 0.05f, scene.world, player, &scene.edits);
    ASSERT_EQ(scene.effects.litFlares.size(), 2u);
    EXPECT_FLOAT_EQ(scene.effects.litFlares[0].timeLeft, 20.0f - 0.05f);
    // The cell changes after its burn time has started. When that time runs out the block must be
    // checked again, or the stone would be replaced with air.
    scene.world.SetBlock(9, 6, 9, blocks::kStone);

    // Starts at 0.05 to count the update already made. The loop stops just short of 20 s with the
    // block still burning, and four more steps, 0.2 s, carry it past the end.
    float elapsed = 0.05f;
    while (elapsed < 19.9f) {
        UpdateFlares(scene.effects, 0.05f, scene.world, player, &scene.edits);
        elapsed += 0.05f;
    }
    EXPECT_EQ(scene.world.GetBlock(2, 6, 2), blocks::kFlare);
    for (int i = 0; i < 4; ++i) UpdateFlares(scene.effects, 0.05f, scene.world, player, &scene.edits);
    EXPECT_EQ(scene.world.GetBlock(2, 6, 2), blocks::kAir);
    EXPECT_EQ(scene.world.GetBlock(9, 6, 9), blocks::kStone);
    // A single edit is expected: finding the blocks records nothing, and the entry whose block had
    // become stone is dropped without one.
    EXPECT_EQ(scene.edits, (std::vector<BlockChange>{{2, 6, 2, blocks::kAir}}));
    EXPECT_TRUE(scene.effects.litFlares.empty());
}

TEST(CaveEffectsTest, AtMostSixteenFlaresFlyAndFourHundredSparksLive)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    CaveEffects effects;
    // The z coordinate numbers the throws from 0 to 19, so the front flare shows which ones were
    // dropped when the limit of 16 was reached.
    for (int i = 0; i < 20; ++i) ThrowFlare(effects, {5.0f, 200.0f, static_cast<float>(i)}, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(effects.flares.size(), 16u);
    EXPECT_FLOAT_EQ(effects.flares.front().position.z, 4.0f);  // the four oldest were dropped
    // These 200 steps last 10 s, longer than a flare can fly. Throwing a new one whenever there is
    // room keeps sparks coming, so their limit is tested under load.
    for (int i = 0; i < 200; ++i) {
        UpdateFlares(effects, 0.05f, world, {5.0f, 200.0f, 5.0f}, nullptr);
        EXPECT_LE(effects.sparks.size(), kMaxFlareSparks);
        if (effects.flares.size() < 16u) ThrowFlare(effects, {5.0f, 200.0f, 5.0f}, {0.0f, 0.0f, 0.0f});
    }
}

TEST(CaveEffectsTest, ModelsAreLookedUpByNameAndStayNoneWhenAbsent)
{
    CaveEffects effects;
    std::vector<std::string> names;
    std::vector<std::string> problems;
    LoadCaveEffectModels(
        effects,
        [&](std::string_view name, std::vector<std::string>&) {
            names.emplace_back(name);
            return kNoModel;
        },
        problems);
    EXPECT_EQ(names, (std::vector<std::string>{"blocks/flare", "blocks/stalactite_stone", "blocks/stalactite_stone_tip",
                                               "blocks/stalactite_lime", "blocks/stalactite_lime_tip",
                                               "blocks/icicle", "blocks/icicle_tip"}));
    EXPECT_EQ(effects.flareModel, kNoModel);
    for (std::uint16_t id : effects.stalactiteModels) EXPECT_EQ(id, kNoModel);
}

TEST(CaveEffectsTest, SparksNearTheCameraAreDrawnAsSmallGlowingBlocks)
{
    CaveEffects effects;
    effects.sparks.push_back({{1.0f, 2.0f, 3.0f}, {}, 1.0f});
    effects.sparks.push_back({{1.0f, 2.0f, 3.0f}, {}, 0.1f});
    effects.sparks.push_back({{100.0f, 2.0f, 3.0f}, {}, 1.0f});  // beyond 64 blocks
    InstancedDrawRecorder device;
    // The vertex count is set to the block id, which lets the check on the drawn mesh tell which
    // block the sparks were built from.
    const SingleBlockMesher mesher = [](BlockId id) {
        MeshData data;
        data.vertices.resize(id);
        data.indices.resize(6);
        return data;
    };
    World world;
    // Drawing twice shows that the mesh is kept: two draws are recorded but one mesh is created.
    DrawFlares(effects, &device, nullptr, world, {0.0f, 0.0f, 0.0f}, mesher);
    DrawFlares(effects, &device, nullptr, world, {0.0f, 0.0f, 0.0f}, mesher);
    EXPECT_EQ(device.meshesCreated, 1);
    ASSERT_EQ(device.draws.size(), 2u);
    EXPECT_EQ(device.draws[0].mesh, blocks::kLimestoneBricksSlab);
    ASSERT_EQ(device.draws[0].instances.size(), 2u);
    // The instance starts half a spark's size before its position, 0.11 / 2 = 0.055, so the small
    // block is centred on x 1. The size itself travels in w, as -(0.11 + 64) = -64.11.
    EXPECT_FLOAT_EQ(device.draws[0].instances[0].x, 1.0f - 0.055f);
    EXPECT_FLOAT_EQ(device.draws[0].instances[0].w, -(0.11f + 64.0f));
    EXPECT_FLOAT_EQ(device.draws[0].instances[1].w, -(0.062f + 64.0f));
}

// Keeps the model draws and light changes, in order.
class ModelDrawRecorder final : public InertRenderDevice {
public:
    struct Call {
        bool light = false;
        float a = 0.0f;  // block light, or the drawn mesh's vertex buffer
        float b = 0.0f;  // sky light
        Matrix4 transform;
    };
    std::vector<Call> calls;
    void DrawModel(const GpuMesh& mesh, const Matrix4& model, std::uint32_t) override
    {
        // The vertex buffer number serves as the mesh's identity; small values such as 101 are
        // exact as floats.
        calls.push_back({false, static_cast<float>(mesh.vertexBuffer), 0.0f, model});
    }
    void SetModelLight(float block, float sky) override { calls.push_back({true, block, sky, {}}); }
};

Vector3 Transform(const Matrix4& m, const Vector3& p)
{
    // Multiplies the point by a matrix stored column by column, with the translation in elements
    // 12 to 14 and the point's fourth coordinate taken as 1.
    return {p.x * m.m[0] + p.y * m.m[4] + p.z * m.m[8] + m.m[12], p.x * m.m[1] + p.y * m.m[5] + p.z * m.m[9] + m.m[13],
            p.x * m.m[2] + p.y * m.m[6] + p.z * m.m[10] + m.m[14]};
}

TEST(CaveEffectsTest, FallingColumnIsDrawnBlockByBlockWithItsModelsAndItsLight)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    CaveEffects effects;
    // Slots 0 and 1 are the stone block and its tip, pointing at models 1 and 2. The other slots
    // stay empty, so the lime block in the middle of the column has nothing to draw.
    effects.stalactiteModels = {1, 2, kNoModel, kNoModel, kNoModel, kNoModel};
    // Entry 0 is a filler that makes a model's id equal to its index.
    std::vector<EffectModel> models(3);
    models[1].mesh = {101, 0, 6, 0};
    models[1].sizeX = 8;
    models[1].sizeZ = 4;
    models[2].mesh = {102, 0, 6, 0};
    models[2].sizeX = 8;
    models[2].sizeZ = 4;
    const EffectModelFinder find = [&](std::uint16_t id) { return id < models.size() ? &models[id] : nullptr; };
    effects.columns.push_back({5.5f, 20.0f, 7.5f, 0.0f, 20.0f,
                               {blocks::kStalactiteStone, blocks::kStalactiteLime, blocks::kStalactiteStoneTip}});

    ModelDrawRecorder device;
    DrawFallingStalactites(effects, &device, find, world, false);
    // Light, the two blocks with a model (the lime one has none), light back to (0, 1).
    ASSERT_EQ(device.calls.size(), 4u);
    EXPECT_TRUE(device.calls[0].light);
    // Light is read at the column's own position and scaled from the range 0 to 15 down to 0 to 1.
    EXPECT_FLOAT_EQ(device.calls[0].b, static_cast<float>(world.SkyLightAt({5.5f, 20.0f, 7.5f})) / 15.0f);
    EXPECT_FLOAT_EQ(device.calls[1].a, 101.0f);
    EXPECT_FLOAT_EQ(device.calls[2].a, 102.0f);
    // The light is put back after the last block, so models drawn later do not inherit the
    // column's.
    EXPECT_TRUE(device.calls[3].light);
    EXPECT_FLOAT_EQ(device.calls[3].a, 0.0f);
    EXPECT_FLOAT_EQ(device.calls[3].b, 1.0f);
    // The top block sits two above the bottom; voxel (4, 0, 2) is the model's footprint centre.
    const Vector3 top = Transform(device.calls[1].transform, {4.0f, 0.0f, 2.0f});
    EXPECT_NEAR(top.x, 5.5f, 1e-5f);
    // The blocks are listed from the top, at y 22, 21 and 20. The lime block still takes up its
    // place although it is not drawn; otherwise the top block would end up at y 21.
    EXPECT_NEAR(top.y, 22.0f, 1e-5f);
    EXPECT_NEAR(top.z, 7.5f, 1e-5f);
    EXPECT_NEAR(Transform(device.calls[2].transform, {4.0f, 0.0f, 2.0f}).y, 20.0f, 1e-5f);

    // Cleared so that the count covers the shadow pass alone: two model draws and no light
    // changes.
    device.calls.clear();
    DrawFallingStalactites(effects, &device, find, world, true);
    ASSERT_EQ(device.calls.size(), 2u);  // the shadow pass leaves the light alone
    EXPECT_FALSE(device.calls[0].light);
}

TEST(CaveEffectsTest, FlyingFlareIsDrawnAboutItsPivotOnceItsModelIsLoaded)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    CaveEffects effects;
    // No update follows the throw, so the flare is still exactly at (3, 40, 4) when it is drawn.
    ThrowFlare(effects, {3.0f, 40.0f, 4.0f}, {});
    EffectModel flare;
    flare.mesh = {77, 0, 6, 0};
    flare.sizeX = 4;
    flare.sizeZ = 2;
    const EffectModelFinder find = [&](std::uint16_t id) { return id == 9 ? &flare : nullptr; };

    ModelDrawRecorder device;
    // Without a flare model the light must not be touched either, so no calls at all are expected.
    // The mesher can be null here because there are no sparks to build a mesh for.
    DrawFlares(effects, &device, find, world, {}, nullptr);
    EXPECT_TRUE(device.calls.empty());  // no flare model loaded yet

    effects.flareModel = 9;
    DrawFlares(effects, &device, find, world, {}, nullptr);
    ASSERT_EQ(device.calls.size(), 3u);
    // The flare is drawn at full block light, whatever the light around it, while its sky light
    // still comes from where it is.
    EXPECT_FLOAT_EQ(device.calls[0].a, 1.0f);
    EXPECT_FLOAT_EQ(device.calls[0].b, static_cast<float>(world.SkyLightAt({3.0f, 40.0f, 4.0f})) / 15.0f);
    // The pivot is half of sizeX 4 and sizeZ 2, at a height of 1.5. It must land on the flare's
    // position, since a turn about the pivot leaves that point in place.
    const Vector3 pivot = Transform(device.calls[1].transform, {2.0f, 1.5f, 1.0f});
    EXPECT_NEAR(pivot.x, 3.0f, 1e-4f);
    EXPECT_NEAR(pivot.y, 40.0f, 1e-4f);
    EXPECT_NEAR(pivot.z, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(device.calls[2].b, 1.0f);
}

}  // namespace
