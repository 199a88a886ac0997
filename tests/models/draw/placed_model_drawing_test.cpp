/*
 * Checks how placed blocks become model draws: which model, where, with how many quarter turns, in
 * what order and under what light. The fixture registers small box models, puts blocks into a
 * world and sends a list of records through the drawing pass into a recording device, whose events
 * are read back as draws. The records say what to draw, while the neighbours found in the world
 * decide joins, facings and rail shapes, so a test puts its blocks before it runs the pass. Later
 * tests call the light sampling and the matrix directly, setting the frame counter by hand to age
 * the cached light.
 */
#include "models/draw/placed_model_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/farming.h"
#include "models/placed_model_fixtures.h"
#include "world/placed_furniture.h"

namespace {

using placed_test::Drawn;
using placed_test::Event;
using placed_test::kY;

// Compares axis by axis with a small tolerance, since the positions come out of float scaling and
// rotation. The label names the case, as most callers check from inside a loop.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& label)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << label;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << label;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << label;
}

// GoogleTest builds a new fixture object for each test, so world, assets and light cache start
// fresh there. Cases looped inside one test share them, which is why those cases use cells some
// distance apart.
class PlacedModels : public testing::Test {
protected:
    void SetUp() override
    {
        fencePost = scene.Model("fence_post", 4, 16, 4);
        // The index is the side of the cell. The tests below fix the order as 0 for +x, 1 for -x
        // and 3 for -z, which leaves 2 for +z. Rails and ladders number their directions
        // differently.
        for (int side = 0; side < 4; ++side) {
            fenceArms[side] = scene.Model("fence_arm_" + std::to_string(side), 6, 2, 2 + side);
            cactusJoins[side] = scene.Model("cactus_join_" + std::to_string(side), 2, 6, 2 + side);
        }
        scene.assets.fencePostModel = fencePost;
        scene.assets.fenceArmModels = fenceArms;
        scene.assets.cactusJoinModels = cactusJoins;
        ladder = scene.Model("ladder", 16, 16, 2);
        bars = scene.Model("iron_bars", 16, 16, 3);
        pane = scene.Model("glass_pane", 16, 16, 1);
        gate = scene.Model("locked_gate", 16, 14, 2);
        forge = scene.Model("forge", 32, 12, 16);
        chest = scene.Model("chest", 14, 10, 12);
        cactus = scene.Model("cactus", 12, 16, 12);
        scene.assets.blockModels[blocks::kLadder] = ladder;
        scene.assets.blockModels[blocks::kIronBars] = bars;
        scene.assets.blockModels[blocks::kGlassPane] = pane;
        scene.assets.blockModels[blocks::kLockedGate] = gate;
        scene.assets.blockModels[blocks::kForge] = forge;
        scene.assets.blockModels[blocks::kChest] = chest;
        scene.assets.blockModels[blocks::kCactus] = cactus;
        // The index is the kind of piece, as the rail tests use it: 0 straight, 1 curve, 2 slope,
        // 3 junction.
        for (int track = 0; track < 4; ++track)
            tracks[track] = scene.Model("track_" + std::to_string(track), 16, 1, 16 - track);
        lever = scene.Model("lever", 3, 4, 3);
        scene.assets.railTrackModels = tracks;
        scene.assets.railSwitchLeverModel = lever;
        for (int phase = 0; phase < 3; ++phase)
            wheat[phase] = scene.Model("wheat_" + std::to_string(phase), 10, 4 + phase, 10);
        single = scene.Model("mushroom_bed", 10, 3, 9);
        game::CropDefinition three;
        three.id = "wheat";
        three.phases = 3;
        three.minutes = 9.0f;
        game::CropDefinition one;
        one.id = "mushroom";
        one.phases = 1;
        one.minutes = 5.0f;
        // A crop record's index picks from both this list and cropPhaseModels, so the two must
        // keep the same order: wheat is 0, mushroom is 1.
        farming.crops = {three, one};
        // The assets keep only a pointer, so the book has to be a fixture member; a local of SetUp
        // would be gone before the test body ran.
        scene.assets.farmingCrops = &farming;
        scene.assets.cropPhaseModels = {{wheat[0], wheat[1], wheat[2]}, {single}};
    }

    std::vector<Drawn> Pass(const std::vector<PlacedModelRecord>& records)
    {
        // Cleared first, so that the draws returned, and the events a test reads afterwards,
        // belong to this pass alone.
        scene.device.events.clear();
        DrawPlacedModels(scene.assets, &scene.device, records);
        return scene.Draws();
    }

    // The one model a lone record draws.
    Drawn Single(const PlacedModelRecord& record, const std::string& label)
    {
        const std::vector<Drawn> drawn = Pass({record});
        // This has to be an EXPECT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. The line below therefore handles an empty
        // result itself.
        EXPECT_EQ(drawn.size(), 1u) << label;
        return drawn.empty() ? Drawn{} : drawn[0];
    }

    // A crop needs two things in the world: the block in the cell and a record under the same
    // cell's key. With the block alone the pass draws nothing.
    void PlantCrop(std::int32_t x, std::int32_t z, std::uint32_t crop, float growth)
    {
        scene.Put(x, kY, z, blocks::kCrop);
        CropRecord record;
        record.crop = crop;
        record.growth = growth;
        scene.world.marks.cropRecords[MakeBlockPosKey(x, kY, z)] = record;
    }

    placed_test::PlacedScene scene;
    game::CropBook farming;
    std::uint16_t fencePost = kNoModel;
    std::array<std::uint16_t, 4> fenceArms{};
    std::array<std::uint16_t, 4> cactusJoins{};
    std::array<std::uint16_t, 4> tracks{};
    std::array<std::uint16_t, 3> wheat{};
    std::uint16_t single = kNoModel;
    std::uint16_t lever = kNoModel;
    std::uint16_t ladder = kNoModel;
    std::uint16_t bars = kNoModel;
    std::uint16_t pane = kNoModel;
    std::uint16_t gate = kNoModel;
    std::uint16_t forge = kNoModel;
    std::uint16_t chest = kNoModel;
    std::uint16_t cactus = kNoModel;
};

TEST_F(PlacedModels, AnEmptyListStillOpensAndClosesTheBatchAndLeavesTheLightAtNoneAndFullSky)
{
    scene.Ready();
    // Sets a light other than the default, so the reset at the end of the pass is a real change
    // and not a value left from before.
    scene.device.SetModelLight(0.7f, 0.2f);
    scene.device.events.clear();
    DrawPlacedModels(scene.assets, &scene.device, {});
    ASSERT_EQ(scene.device.events.size(), 3u);
    EXPECT_EQ(scene.device.events[0].kind, Event::Kind::kBegin);
    EXPECT_EQ(scene.device.events[1].kind, Event::Kind::kEnd);
    EXPECT_EQ(scene.device.events[2].kind, Event::Kind::kLight);
    EXPECT_EQ(scene.device.events[2].blockLight, 0.0f);
    EXPECT_EQ(scene.device.events[2].skyLight, 1.0f);
    EXPECT_EQ(scene.assets.modelFrame, 2u);
    DrawPlacedModels(scene.assets, nullptr, {});
    // A call without a device must not advance the frame counter, because cached light is aged by
    // it.
    EXPECT_EQ(scene.assets.modelFrame, 2u) << "no device, no pass";
}

TEST_F(PlacedModels, EveryDrawOfAPassSitsInsideTheBatchWithItsCellLightSetBefore)
{
    scene.Ready();
    scene.Put(3, kY, 3, blocks::kChest);
    scene.Put(6, kY, 3, blocks::kFence);
    Pass({{3, kY, 3, blocks::kChest, 0, 0xFFFF}, {6, kY, 3, blocks::kFence, 0, 0xFFFF}});
    const std::vector<Event>& events = scene.device.events;
    // The least a correct pass can log is six events: begin, one light, a draw for the chest, one
    // for the fence post, end, and the closing light.
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events.front().kind, Event::Kind::kBegin);
    EXPECT_EQ(events[events.size() - 2].kind, Event::Kind::kEnd);
    bool lit = false;
    // Leaves out the begin at index 0 and the last two events, the end and the light reset. With 8
    // events, i runs from 1 to 5.
    for (std::size_t i = 1; i + 2 < events.size(); ++i) {
        EXPECT_NE(events[i].kind, Event::Kind::kBegin);
        EXPECT_NE(events[i].kind, Event::Kind::kEnd);
        if (events[i].kind == Event::Kind::kLight) {
            lit = true;
            EXPECT_EQ(events[i].blockLight, 0.0f) << "no emitters";
            EXPECT_EQ(events[i].skyLight, 1.0f) << "open sky";
        }
        if (events[i].kind == Event::Kind::kDraw) EXPECT_TRUE(lit) << "a draw before its light";
    }
}

TEST_F(PlacedModels, RecordsOf250AndAboveAndBlocksWithoutAModelDrawNothing)
{
    scene.assets.blockModels[blocks::kAnvil] = kNoModel;
    scene.assets.blockModels[blocks::kBarrel] = 60000;  // not a library record
    scene.Ready();
    // The ids come from the records and nothing is put in the world. 250 is the lowest id that is
    // refused and 255 a high one.
    EXPECT_TRUE(Pass({{1, kY, 1, 250, 0, 0xFFFF}, {1, kY, 1, 255, 0, 0xFFFF}}).empty());
    EXPECT_TRUE(Pass({{1, kY, 1, blocks::kAnvil, 0, 0xFFFF}, {2, kY, 1, blocks::kBarrel, 0, 0xFFFF}}).empty());
}

TEST_F(PlacedModels, AFenceRunJoinsFencesAndFullBlocksButNotPanes)
{
    scene.Ready();
    // x: stone, fence, fence, fence, pane; the middle fence joins both ways, the last one
    // joins only back toward the run.
    scene.Put(0, kY, 5, blocks::kStone);
    for (std::int32_t x = 1; x <= 3; ++x) scene.Put(x, kY, 5, blocks::kFence);
    scene.Put(4, kY, 5, blocks::kGlassPane);
    scene.Put(2, kY, 6, blocks::kTallGrass);  // +z of the middle: a plant, no arm
    struct Case {
        std::int32_t x;
        std::vector<std::uint16_t> models;
    };
    // The post is expected first and the arms after it in side order. The fence at x = 1 gets arm
    // 0 for the fence at +x and arm 1 for the stone at -x.
    const std::vector<Case> cases = {
        {1, {fencePost, fenceArms[0], fenceArms[1]}},  // fence at +x, stone at -x
        {2, {fencePost, fenceArms[0], fenceArms[1]}},
        {3, {fencePost, fenceArms[1]}},  // pane at +x
    };
    for (const Case& c : cases) {
        const std::vector<Drawn> drawn = Pass({{c.x, kY, 5, blocks::kFence, 0, 0xFFFF}});
        ASSERT_EQ(drawn.size(), c.models.size()) << c.x;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].model, c.models[i]) << c.x << " draw " << i;
            // Land carries a model point, in voxels of 1/16 block, through the matrix of the draw.
            // (8, 0, 8) is the bottom centre of a cell, so at x = 2 it must land on 2.5 and 5.5,
            // for the post and the arms alike.
            ExpectNear(drawn[i].Land({8, 0, 8}), {c.x + 0.5f, float(kY), 5.5f}, "fence centre");
            // Arms are not turned, since each side has a model of its own.
            EXPECT_EQ(drawn[i].QuarterTurns(), 0);
        }
    }
}

// Joins, rail shapes and crop records are all read from the world. Without one, the fence falls
// back to its plain entry in blockModels, while rails and crops have nothing to choose a piece by
// and are skipped.
TEST_F(PlacedModels, WithoutAWorldAFenceDrawsItsBlockModelAndRailsAndCropsNothing)
{
    const std::uint16_t plain = scene.Model("blocks_fence_post", 4, 15, 4);
    scene.assets.blockModels[blocks::kFence] = plain;
    scene.Ready(false);
    const std::vector<Drawn> drawn = Pass({{1, kY, 5, blocks::kFence, 0, 0xFFFF}, {2, kY, 5, blocks::kRail, 0, 0xFFFF},
                                           {3, kY, 5, blocks::kCrop, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, plain);
}

TEST_F(PlacedModels, ACactusJoinsOnlyTheCactiBesideIt)
{
    scene.Ready();
    scene.Put(10, kY, 10, blocks::kCactus);
    scene.Put(10, kY, 9, blocks::kCactus);   // -z
    // Stone here would give a fence an arm, but a cactus joins other cacti only.
    scene.Put(11, kY, 10, blocks::kStone);  // +x: no join
    const std::vector<Drawn> drawn = Pass({{10, kY, 10, blocks::kCactus, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].model, cactus);
    // The cactus itself comes first, then the join piece for side 3, which is -z.
    EXPECT_EQ(drawn[1].model, cactusJoins[3]);
}

TEST_F(PlacedModels, ALadderHangsOnTheFirstFullBlockBehindAnOpenSide)
{
    scene.Ready();
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> walls;  // (dx, dz) of stone around the cell
        std::uint8_t state;
        int turns;
    };
    // Directions run 0 for +z, 1 for +x, 2 for -z, 3 for -x. The first d with a full block behind
    // it and no full block in front wins; if none fits, the stored state is used. With walls at -z
    // and -x, d = 0 has stone behind and an open front, so the turn is 0 although the stored 1
    // would fit too.
    const std::vector<Case> cases = {
        {"wall at -z faces +z", {{0, -1}}, 3, 0},
        {"wall at -x faces +x", {{-1, 0}}, 0, 1},
        {"wall at +z faces -z", {{0, 1}}, 0, 2},
        {"wall at +x faces -x", {{1, 0}}, 0, 3},
        {"walls at -z and +z: the first open front is none", {{0, -1}, {0, 1}}, 2, 2},
        {"walls at +z and +x: d = 2 comes first", {{0, 1}, {1, 0}}, 0, 2},
        {"walls at -z and -x: d = 0 comes first", {{0, -1}, {-1, 0}}, 1, 0},
        {"walled in: the stored facing stays", {{0, -1}, {0, 1}, {1, 0}, {-1, 0}}, 1, 1},
        {"in the open: the stored facing stays", {}, 3, 3},
    };
    std::int32_t x = 2;
    for (const Case& c : cases) {
        // Four cells between ladders keep the walls of one case from being neighbours of the next.
        x += 4;
        scene.Put(x, kY, 20, blocks::kLadder);
        for (const auto& [dx, dz] : c.walls) scene.Put(x + dx, kY, 20 + dz, blocks::kStone);
        const Drawn drawn = Single({x, kY, 20, blocks::kLadder, c.state, 0xFFFF}, c.name);
        EXPECT_EQ(drawn.model, ladder) << c.name;
        EXPECT_EQ(drawn.QuarterTurns(), c.turns) << c.name;
        // (8, 0, 1) is the middle of the 16 by 2 footprint of the ladder model. It must land on
        // the cell centre for every facing, which shows that the model turns about its own middle.
        ExpectNear(drawn.Land({8, 0, 1}), {x + 0.5f, float(kY), 20.5f}, c.name);
    }
}

TEST_F(PlacedModels, BarsPanesAndGatesStandAlongTheirNeighbours)
{
    scene.Ready();
    struct Case {
        const char* name;
        BlockId block;
        // Each entry is an offset (dx, dz) from the cell and the block to put there.
        std::vector<std::pair<std::pair<int, int>, BlockId>> around;
        std::uint8_t state;
        int turns;
    };
    const BlockId kStone = blocks::kStone;
    // Turn 0 stands along x and turn 1 along z. Bars look first for other bars, then for full
    // blocks on both x sides, and otherwise stand along z; one full block is not enough. Panes
    // look only at other panes, with x before z, and a lone pane is the one case here that keeps
    // its stored state. Bars and gates ignore theirs: the gate stored as 3 still gets 0.
    const std::vector<Case> cases = {
        {"bars alone stand along z", blocks::kIronBars, {}, 0, 1},
        {"bars between full blocks on x", blocks::kIronBars, {{{-1, 0}, kStone}, {{1, 0}, kStone}}, 1, 0},
        {"bars with one full block on x", blocks::kIronBars, {{{-1, 0}, kStone}}, 0, 1},
        {"bars beside bars on x", blocks::kIronBars, {{{1, 0}, blocks::kIronBars}}, 3, 0},
        {"bars beside bars on z", blocks::kIronBars, {{{0, -1}, blocks::kIronBars}, {{1, 0}, kStone}, {{-1, 0}, kStone}}, 0, 1},
        {"pane alone keeps its state", blocks::kGlassPane, {}, 3, 3},
        {"pane beside a pane on z", blocks::kGlassPane, {{{0, 1}, blocks::kGlassPane}}, 0, 1},
        {"pane beside a pane on x", blocks::kGlassPane, {{{-1, 0}, blocks::kGlassPane}, {{0, 1}, blocks::kGlassPane}}, 2, 0},
        {"locked gate alone", blocks::kLockedGate, {}, 0, 1},
        {"locked gate in a row on x", blocks::kLockedGate, {{{1, 0}, blocks::kLockedGate}}, 3, 0},
    };
    std::int32_t x = 0;
    for (const Case& c : cases) {
        x += 4;
        scene.Put(x, kY, 30, c.block);
        for (const auto& [step, id] : c.around) scene.Put(x + step.first, kY, 30 + step.second, id);
        const Drawn drawn = Single({x, kY, 30, c.block, c.state, 0xFFFF}, c.name);
        EXPECT_EQ(drawn.QuarterTurns(), c.turns) << c.name;
    }
}

TEST_F(PlacedModels, AForgePairDrawsOnceMidwayBetweenItsCells)
{
    scene.Ready();
    struct Case {
        const char* name;
        std::uint8_t state;
        int partnerDx;
        int partnerDz;
        int turns;
    };
    // One quarter turn takes the long side of the model from x to z. Facing 1 with its partner at
    // -z therefore fits as it is, while facing 1 with its partner at +x would lie across the pair
    // and needs a second turn, giving 2.
    const std::vector<Case> cases = {
        {"facing 0, second half at +x", 0, 1, 0, 0},
        {"facing 0, second half at -x", 0, -1, 0, 0},
        {"facing 1, second half at +x: turned once more", 1, 1, 0, 2},
        {"facing 1, second half at -z", 1, 0, -1, 1},
        {"facing 3, second half at +z", 3, 0, 1, 3},
    };
    std::int32_t z = 40;
    for (const Case& c : cases) {
        z += 4;
        const std::int32_t x = 10;
        scene.Put(x, kY, z, blocks::kForge);
        scene.world.StoreBlockState(x, kY, z, c.state);
        scene.Put(x + c.partnerDx, kY, z + c.partnerDz, blocks::kForge);
        // The 4 marks the second half and the low two bits still hold the facing, so facing 3 is
        // stored as 7. The record of that half draws nothing, since the first half draws the model
        // for both cells.
        scene.world.StoreBlockState(x + c.partnerDx, kY, z + c.partnerDz, static_cast<std::uint8_t>(c.state | 4));
        const std::vector<Drawn> drawn = Pass({{x, kY, z, blocks::kForge, c.state, 0xFFFF},
                                               {x + c.partnerDx, kY, z + c.partnerDz, blocks::kForge,
                                                static_cast<std::uint8_t>(c.state | 4), 0xFFFF}});
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(drawn[0].model, forge) << c.name;
        EXPECT_EQ(drawn[0].QuarterTurns(), c.turns) << c.name;
        // (16, 0, 8) is the middle of the 32 by 16 footprint. From x = 10 with the partner at +x
        // it lands on 11.0, the face the two cells share; with the partner at -x it lands on 10.0.
        ExpectNear(drawn[0].Land({16, 0, 8}), {x + 0.5f + c.partnerDx * 0.5f, float(kY), z + 0.5f + c.partnerDz * 0.5f},
                   c.name);
    }
    // A forge without its second half stands on its own cell with its own facing.
    scene.Put(30, kY, 70, blocks::kForge);
    // The test stores no state in the world for this forge; the facing of 2 is given by the
    // record.
    const Drawn lone = Single({30, kY, 70, blocks::kForge, 2, 0xFFFF}, "lone forge");
    EXPECT_EQ(lone.QuarterTurns(), 2);
    ExpectNear(lone.Land({16, 0, 8}), {30.5f, float(kY), 70.5f}, "lone forge");
}

TEST_F(PlacedModels, ACropShowsThePhaseOfItsGrowth)
{
    scene.Ready();
    struct Case {
        std::uint32_t crop;
        float growth;
        std::uint16_t model;
    };
    // Three phases over nine minutes change at 4.5 and at 9, which matches growth / minutes *
    // (phases - 1) rounded down and kept between 0 and 2. Growth 8.99 gives 1.99 and so phase 1,
    // -3 is held at 0 and 50 at 2. A crop with one phase shows the same model at any growth.
    const std::vector<Case> cases = {
        {0, 0.0f, wheat[0]},    {0, -3.0f, wheat[0]},  {0, 4.49f, wheat[0]}, {0, 4.5f, wheat[1]},
        {0, 8.99f, wheat[1]},   {0, 9.0f, wheat[2]},   {0, 50.0f, wheat[2]}, {1, 0.0f, single},
        {1, 5.0f, single},      {1, 99.0f, single},
        {0x30000u, 9.0f, wheat[2]},  // only the low 16 bits name the crop
    };
    std::int32_t x = 0;
    for (const Case& c : cases) {
        x += 2;
        PlantCrop(x, 50, c.crop, c.growth);
        const std::string label = std::to_string(c.crop) + " at " + std::to_string(c.growth);
        const Drawn drawn = Single({x, kY, 50, blocks::kCrop, 0, 0xFFFF}, label);
        EXPECT_EQ(drawn.model, c.model) << label;
        EXPECT_EQ(drawn.QuarterTurns(), 0) << label;
        ExpectNear(drawn.Land({8, 0, 8}), {x + 0.5f, float(kY), 50.5f}, label);
    }
}

TEST_F(PlacedModels, ACropIndexPastTheListsOrACellWithoutACropDrawsNothing)
{
    // The definition of the second crop stays while its models go, so index 1 passes the first
    // list and fails the second. Both lists need their own bounds check.
    scene.assets.cropPhaseModels.resize(1);  // the second crop has no phase models
    scene.Ready();
    PlantCrop(2, 52, 2, 9.0f);       // past the crop definitions (save or network data)
    PlantCrop(4, 52, 0xFFFF, 0.0f);  // likewise
    PlantCrop(6, 52, 1, 1.0f);       // defined, but no phase models
    scene.Put(8, kY, 52, blocks::kCrop);  // no crop record
    // The only drawable crop comes last, so the pass has to skip the four before it and go on, not
    // stop at the first bad one.
    PlantCrop(10, 52, 0, 9.0f);
    const std::vector<Drawn> drawn = Pass({{2, kY, 52, blocks::kCrop, 0, 0xFFFF}, {4, kY, 52, blocks::kCrop, 0, 0xFFFF},
                                           {6, kY, 52, blocks::kCrop, 0, 0xFFFF}, {8, kY, 52, blocks::kCrop, 0, 0xFFFF},
                                           {10, kY, 52, blocks::kCrop, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, wheat[2]);
    // The number of phases and the minutes come from the book, so without it nothing is drawn even
    // though the phase models are still there.
    scene.assets.farmingCrops = nullptr;
    EXPECT_TRUE(Pass({{10, kY, 52, blocks::kCrop, 0, 0xFFFF}}).empty());
}

TEST_F(PlacedModels, RailsDrawTheirPieceTurnedByTheShape)
{
    scene.Ready();
    const Vector3 trackCentre{8, 0, 8};
    // A crossing at (20, 60): the straight track twice, turned 0 and 1.
    scene.Put(20, kY, 60, blocks::kRail);
    // These steps follow the side order of rails, 0 to 3: +z, +x, -z, -x. It is the order of the
    // ladder facings, not of the fence arms.
    for (const auto& [dx, dz] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {0, -1}, {-1, 0}})
        scene.Put(20 + dx, kY, 60 + dz, blocks::kRail);
    std::vector<Drawn> drawn = Pass({{20, kY, 60, blocks::kRail, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].model, tracks[0]);
    EXPECT_EQ(drawn[0].QuarterTurns(), 0);
    EXPECT_EQ(drawn[1].model, tracks[0]);
    EXPECT_EQ(drawn[1].QuarterTurns(), 1);
    for (const Drawn& d : drawn) ExpectNear(d.Land(trackCentre), {20.5f, float(kY), 60.5f}, "crossing");

    // The end of the +z arm of the crossing is a lone rail with rail at -z: straight, turn 0.
    drawn = Pass({{20, kY, 61, blocks::kRail, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, tracks[0]);
    // The +x arm joins the centre: east-west, turned once.
    drawn = Pass({{21, kY, 60, blocks::kRail, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].QuarterTurns(), 1);

    // A curve joined on -z and -x (turn 2) and a slope rising to +x (turn 1).
    scene.Put(40, kY, 60, blocks::kRail);
    scene.Put(40, kY, 59, blocks::kRail);
    scene.Put(39, kY, 60, blocks::kRail);
    // The unturned curve joins +z and +x, so two quarter turns bring it to -z and -x.
    drawn = Pass({{40, kY, 60, blocks::kRail, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, tracks[1]);
    EXPECT_EQ(drawn[0].QuarterTurns(), 2);
    ExpectNear(drawn[0].Land(trackCentre), {40.5f, float(kY), 60.5f}, "curve");
    scene.Put(50, kY, 60, blocks::kRail);
    // The neighbour lies one block higher and none is on the same level, which makes the lower
    // rail a slope. The unturned slope rises to +z, and one turn takes +z to +x.
    scene.Put(51, kY + 1, 60, blocks::kRail);
    drawn = Pass({{50, kY, 60, blocks::kRail, 0, 0xFFFF}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, tracks[2]);
    EXPECT_EQ(drawn[0].QuarterTurns(), 1);
}

// The frame hands the world itself: a rail the player laid (a curve here) and a crop are drawn
// from it even when the assets held no world or another one, and that binding comes back.
TEST_F(PlacedModels, TheWorldsOwnPassDrawsRailsAndCropsFromThatWorldAndGivesTheBindingBack)
{
    World elsewhere;
    // The cast gives both entries the type World*, without which the list has no single element
    // type to deduce.
    for (World* held : {static_cast<World*>(nullptr), &elsewhere}) {
        scene.Ready(false);
        // Set after Ready(false) so that the assets hold exactly this world when the pass starts;
        // the last check of the loop expects the same pointer again.
        scene.assets.world = held;
        scene.Put(40, kY, 60, blocks::kRail);
        scene.Put(40, kY, 59, blocks::kRail);
        scene.Put(39, kY, 60, blocks::kRail);
        PlantCrop(44, 60, 0, 9.0f);
        // This pass takes its records from the drawing data and not from an argument, so the Pass
        // helper cannot be used and the events are cleared by hand.
        scene.drawing.placedModels = {{40, kY, 60, blocks::kRail, 0, 0xFFFF}, {44, kY, 60, blocks::kCrop, 0, 0xFFFF}};
        scene.device.events.clear();
        DrawWorldPlacedModels(scene.assets, &scene.device, scene.world, scene.drawing);
        const std::vector<Drawn> drawn = scene.Draws();
        ASSERT_EQ(drawn.size(), 2u) << (held == nullptr ? "no world held" : "another world held");
        EXPECT_EQ(drawn[0].model, tracks[1]);
        EXPECT_EQ(drawn[0].QuarterTurns(), 2);
        EXPECT_EQ(drawn[1].model, wheat[2]);
        EXPECT_EQ(scene.assets.world, held);
    }
}

TEST_F(PlacedModels, AJunctionDrawsTheSwitchTrackAndALeverTiltedByTheSwitch)
{
    scene.Ready();
    // A plain rail with three joins becomes the same junction as a switch block. Only the lean of
    // the lever tells them apart.
    for (BlockId centre : {blocks::kRail, blocks::kRailSwitch}) {
        const std::int32_t x = centre == blocks::kRail ? 20 : 30;
        scene.Put(x, kY, 80, centre);
        scene.Put(x, kY, 81, blocks::kRail);
        scene.Put(x + 1, kY, 80, blocks::kRail);
        scene.Put(x, kY, 79, blocks::kRail);
        // Joined on 0, 1 and 2: turn 0.
        const std::vector<Drawn> drawn = Pass({{x, kY, 80, centre, 0, 0xFFFF}});
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].model, tracks[3]);
        EXPECT_EQ(drawn[0].QuarterTurns(), 0);
        EXPECT_EQ(drawn[1].model, lever);
        // The lever's pivot (1.5, 2, 1.5) sits 6.5 voxels to -x and 4.5 to -z of the centre, 2 up.
        ExpectNear(drawn[1].Land({1.5f, 2.0f, 1.5f}), {x + 0.5f - 6.5f / 16, kY + 2.0f / 16, 80.5f - 4.5f / 16},
                   "lever pivot");
        // Its top leans to +z when switched, to -z otherwise.
        const Vector3 top = drawn[1].Land({1.5f, 4.0f, 1.5f});
        const Vector3 pivot = drawn[1].Land({1.5f, 2.0f, 1.5f});
        const float lean = top.z - pivot.z;
        EXPECT_NEAR(std::abs(lean), 2.0f / 16 * std::sin(0.6f), 1e-4f);
        EXPECT_EQ(lean > 0.0f, centre == blocks::kRailSwitch) << int(centre);
    }
}

TEST_F(PlacedModels, OnePassOverATinyWorldDrawsEachPieceInListOrderUnderItsCellLight)
{
    scene.Ready();
    // A fence run of two, a ladder on a wall, a forge pair, a ripe three-phase crop and a
    // rail curve, listed as the world lists them.
    scene.Put(1, kY, 1, blocks::kFence);
    scene.Put(2, kY, 1, blocks::kFence);
    scene.Put(5, kY, 1, blocks::kLadder);
    scene.Put(5, kY, 0, blocks::kStone);
    scene.Put(8, kY, 1, blocks::kForge);
    scene.Put(9, kY, 1, blocks::kForge);
    // Only the second half is given a state: 4 is facing 0 plus the second-half mark, which lets
    // the first half at x = 8 find its partner.
    scene.world.StoreBlockState(9, kY, 1, 4);
    PlantCrop(12, 1, 0, 9.0f);
    scene.Put(15, kY, 1, blocks::kRail);
    scene.Put(15, kY, 2, blocks::kRail);
    scene.Put(16, kY, 1, blocks::kRail);
    const std::vector<PlacedModelRecord> records = {
        {1, kY, 1, blocks::kFence, 0, 0xFFFF},  {2, kY, 1, blocks::kFence, 0, 0xFFFF},
        {5, kY, 1, blocks::kLadder, 2, 0xFFFF}, {8, kY, 1, blocks::kForge, 0, 0xFFFF},
        {9, kY, 1, blocks::kForge, 4, 0xFFFF},  {12, kY, 1, blocks::kCrop, 0, 0xFFFF},
        {15, kY, 1, blocks::kRail, 0, 0xFFFF},
    };
    const std::vector<Drawn> drawn = Pass(records);
    // Seven records give eight draws: each fence adds a post and one arm toward the other, and the
    // second half of the forge adds none. The ladder is listed with state 2, but its wall
    // overrides that.
    const std::vector<std::uint16_t> expected = {fencePost, fenceArms[0], fencePost, fenceArms[1], ladder,
                                                 forge,     wheat[2],     tracks[1]};
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].model, expected[i]) << i;
    EXPECT_EQ(drawn[4].QuarterTurns(), 0) << "the ladder faces away from its wall at -z";
    EXPECT_EQ(drawn[7].QuarterTurns(), 0) << "a curve joined on +z and +x";
    std::size_t lights = 0;
    for (const Event& e : scene.device.events) lights += e.kind == Event::Kind::kLight ? 1u : 0u;
    EXPECT_EQ(lights, 6u + 1u) << "one light per drawing record, then the reset";
    EXPECT_EQ(scene.assets.modelLightCache.size(), 6u) << "the forge's second half samples nothing";
}

TEST_F(PlacedModels, ALightEntryIsSampledAgainOnceOlderThan30FramesPlusZMod16)
{
    scene.Ready();
    // Each z is a different cell with no cached entry yet, so the counter can go back to 10 for
    // every round. The remainder must be the non-negative one: -11 counts as 5, where the %
    // operator of C++ would give -11.
    for (std::int32_t z : {5, -11, 21}) {  // z mod 16 = 5 for all three
        scene.assets.modelFrame = 10;
        EXPECT_EQ(SampleModelLight(scene.assets, 3, kY, z).stamp, 10u) << z;
        // The limit for these cells is 30 + 5 = 35 frames. At 45 the entry is exactly 35 old and
        // is kept; at 46 it is 36 old and is sampled again, which the new stamp shows.
        scene.assets.modelFrame = 45;
        EXPECT_EQ(SampleModelLight(scene.assets, 3, kY, z).stamp, 10u) << z;
        scene.assets.modelFrame = 46;
        EXPECT_EQ(SampleModelLight(scene.assets, 3, kY, z).stamp, 46u) << z;
    }
    scene.assets.modelFrame = 100;
    EXPECT_EQ(SampleModelLight(scene.assets, 4, kY, 16).stamp, 100u);
    scene.assets.modelFrame = 131;
    EXPECT_EQ(SampleModelLight(scene.assets, 4, kY, 16).stamp, 131u) << "z mod 16 = 0: after 31 frames";
}

TEST_F(PlacedModels, TheLightComesFromTheWorldAndIsHeldUntilOld)
{
    scene.Ready();
    world_testing::AddColumn(scene.world, 0, 0, nullptr);  // every level loaded, all air
    scene.Put(5, kY - 1, 5, blocks::kStone);              // the floor
    // The heights are worked out again after each change to the column, here for the floor and
    // below for the roof, so that the sky light read afterwards takes the new blocks into account.
    ComputeColumnHeights(scene.world.blocks.columns[ColumnKey(0, 0)]);
    scene.assets.modelFrame = 1;
    const ModelLightEntry open = SampleModelLight(scene.assets, 5, kY, 5);
    EXPECT_FLOAT_EQ(open.skyLight, 1.0f);
    EXPECT_FLOAT_EQ(open.blockLight, 0.0f) << "no emitters";
    // A roof goes up, but the entry is still young.
    scene.Put(5, kY + 3, 5, blocks::kStone);
    ComputeColumnHeights(scene.world.blocks.columns[ColumnKey(0, 0)]);
    // Sky light runs from 0 to 15 and is scaled to 0 to 1. The expected value is asked from the
    // world, so the test does not depend on how dark the roof makes the cell.
    const float roofed = static_cast<float>(scene.world.SkyLightAt({5.5f, kY + 0.5f, 5.5f})) / 15.0f;
    // If the roof made no difference, the held value and the fresh one would be equal and the
    // checks below would prove nothing.
    ASSERT_LT(roofed, 1.0f) << "the fixture needs a shaded cell";
    // SkyLightFactorAt reads the world directly and sees the roof at once, while SampleModelLight
    // goes on returning its cached entry.
    EXPECT_FLOAT_EQ(SkyLightFactorAt(scene.assets, {5.5f, kY + 0.5f, 5.5f}), roofed);
    // At z = 5 an entry lasts 35 frames. Sampled at frame 1, it is 19 frames old here and still
    // held; at frame 60 it is 59 old and is replaced.
    scene.assets.modelFrame = 20;
    EXPECT_FLOAT_EQ(SampleModelLight(scene.assets, 5, kY, 5).skyLight, 1.0f);
    scene.assets.modelFrame = 60;
    EXPECT_FLOAT_EQ(SampleModelLight(scene.assets, 5, kY, 5).skyLight, roofed);
    scene.assets.world = nullptr;
    EXPECT_FLOAT_EQ(SkyLightFactorAt(scene.assets, {5.5f, kY + 0.5f, 5.5f}), 1.0f);
    // Far enough ahead that the entry from frame 60 has expired. Otherwise the cached roofed value
    // would come back, and not the full sky used when there is no world.
    scene.assets.modelFrame = 200;
    const ModelLightEntry bare = SampleModelLight(scene.assets, 5, kY, 5);
    EXPECT_FLOAT_EQ(bare.skyLight, 1.0f);
    EXPECT_FLOAT_EQ(bare.blockLight, 0.0f);
}

TEST_F(PlacedModels, TheLightCacheIsEmptiedPastItsBound)
{
    scene.Ready();
    // The <= adds one entry more than the limit, the smallest number that makes the pass empty the
    // cache. Plain counters serve as keys, since only the size matters here.
    for (std::size_t i = 0; i <= kModelLightCacheLimit; ++i)
        scene.assets.modelLightCache[i] = ModelLightEntry{};
    Pass({});
    EXPECT_TRUE(scene.assets.modelLightCache.empty());
    scene.Put(3, kY, 3, blocks::kChest);
    // The cache must go on working after being emptied: the one cell drawn now leaves one entry.
    Pass({{3, kY, 3, blocks::kChest, 0, 0xFFFF}});
    EXPECT_EQ(scene.assets.modelLightCache.size(), 1u);
}

TEST_F(PlacedModels, PlacedModelMatrixScalesTurnsThenMoves)
{
    // The model index plays no part here; Drawn is used only for its Land helper.
    const Drawn turned{kNoModel, PlacedModelMatrix({2.0f, 3.0f, 4.0f}, 1)};
    ExpectNear(turned.Land({0, 0, 0}), {2, 3, 4}, "origin");
    // One quarter turn about y takes +x to -z.
    ExpectNear(turned.Land({16, 0, 0}), {2, 3, 3}, "+x");
    ExpectNear(turned.Land({0, 16, 0}), {2, 4, 4}, "+y");
    ExpectNear(turned.Land({0, 0, 16}), {3, 3, 4}, "+z");
    // Turns wrap at four, so 5 is the same as 1.
    EXPECT_EQ(PlacedModelMatrix({}, 5).m[0], PlacedModelMatrix({}, 1).m[0]);
}

TEST(FullBlocks, TheNonFullClass)
{
    // Several ids are chosen on both sides of an edge, such as 226 and 227, or 187 between 186 and
    // 188, so a range that grows or shrinks by one id fails here.
    for (int id : {0, 8, 9, 17, 29, 30, 47, 51, 52, 54, 59, 117, 161, 185, 186, 188, 194, 196, 198, 199, 200, 206, 207,
                   212, 213, 219, 222, 227, 238, 249})
        EXPECT_FALSE(IsFullBlock(static_cast<BlockId>(id))) << id;
    // 250 and 255 count as full blocks, although records with those ids draw no model.
    for (int id : {1, 2, 3, 7, 34, 48, 53, 187, 214, 218, 220, 221, 226, 250, 255})
        EXPECT_TRUE(IsFullBlock(static_cast<BlockId>(id))) << id;
}

}  // namespace
