/*
 * Checks three drawing functions, for single furniture pieces, for the pass over placed records
 * and for the fishing line, through the events a test scene's device records. SetUp registers the
 * models, and each test then calls scene.Ready() once its own extra models and table entries are
 * in place. The helpers Furniture, Line and Pass clear the old events, make one call and return
 * its draws, so a test sees that call's output alone. Which model and turn a record gets depends
 * on the item, the facing and the block in its cell, so the tests steer the choice through
 * scene.assets, scene.Put and the world's piece store.
 */
#include "models/draw/furniture_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/draw/fishing_line_drawing.h"
#include "models/draw/placed_model_drawing.h"
#include "models/placed_model_fixtures.h"
#include "world/placed_furniture.h"

namespace {

using placed_test::Drawn;
using placed_test::Event;
using placed_test::kY;

// The ids need only differ from one another. One test also uses kBareItem + 1, so that id has to
// stay free.
constexpr std::uint16_t kTableItem = 300;
constexpr std::uint16_t kGateItem = 301;
constexpr std::uint16_t kMenhirItem = 302;
constexpr std::uint16_t kDoorItem = 303;
constexpr std::uint16_t kBareItem = 304;  // a furniture item without a model

// The label goes into each of the three messages, because a failure in here would otherwise not
// show which check of the calling test it belongs to.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& label, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << label;
    EXPECT_NEAR(a.y, b.y, tolerance) << label;
    EXPECT_NEAR(a.z, b.z, tolerance) << label;
}

// Keeps the light events in the order they were recorded, so index 0 is the light set for the
// first draw.
std::vector<Event> Lights(const std::vector<Event>& events)
{
    std::vector<Event> lights;
    for (const Event& e : events)
        if (e.kind == Event::Kind::kLight) lights.push_back(e);
    return lights;
}

// Holds the scene and the ids of its models. The ids start as kNoModel and are filled in SetUp,
// which gtest runs before each test on a fresh object, so a test may overwrite assets freely.
class FurnitureAndArrows : public testing::Test {
protected:
    void SetUp() override
    {
        table = scene.Model("furniture/table", 16, 16, 16);
        gateClosed = scene.Model("furniture/fence_gate", 16, 12, 2);
        // The open gate is modelled with its long side along z, where the closed one has it along
        // x. The quarter turn of opening is thus already in the voxels, which is why an open gate
        // is drawn one turn back.
        gateOpen = scene.Model("furniture/fence_gate_open", 2, 12, 16);
        menhir = scene.Model("furniture/travel_menhir", 8, 16, 8);
        menhirActive = scene.Model("furniture/travel_menhir_active", 8, 16, 9);
        door = scene.Model("furniture/door", 16, 16, 3);
        line = scene.Model("items/fishing_line", 1, 1, 1);
        bobber = scene.Model("items/bobber", 4, 5, 4);
        // kBareItem is left out on purpose, so that looking it up finds no model.
        scene.assets.furnitureModels = {{kTableItem, table}, {kGateItem, gateClosed}, {kMenhirItem, menhir},
                                        {kDoorItem, door}};
        // The open gate and the active menhir are not in furnitureModels; they have fields of
        // their own, next to the item id they belong to.
        scene.assets.fenceGateItem = kGateItem;
        scene.assets.fenceGateOpenModel = gateOpen;
        scene.assets.menhirItem = kMenhirItem;
        scene.assets.menhirActiveModel = menhirActive;
        scene.assets.fishingLineModel = line;
        scene.assets.bobberModel = bobber;
    }

    // Draws one piece in the cell (4, kY, 6). A test that checks positions relies on that cell:
    // its floor centre is (4.5, kY, 6.5).
    std::vector<Drawn> Furniture(std::uint16_t item, std::uint8_t facing, float light)
    {
        scene.device.events.clear();
        DrawFurnitureModel(scene.assets, &scene.device, item, 4, kY, 6, facing, light);
        return scene.Draws();
    }

    std::vector<Drawn> Line(const Vector3& tip, const Vector3& end, float dip)
    {
        scene.device.events.clear();
        DrawFishingLine(scene.assets, &scene.device, tip, end, dip);
        return scene.Draws();
    }

    // Runs the pass without a glow; the glow test calls DrawPlacedModels itself to hand one in.
    std::vector<Drawn> Pass(const std::vector<PlacedModelRecord>& records)
    {
        scene.device.events.clear();
        DrawPlacedModels(scene.assets, &scene.device, records);
        return scene.Draws();
    }

    placed_test::PlacedScene scene;
    std::uint16_t table = kNoModel;
    std::uint16_t gateClosed = kNoModel;
    std::uint16_t gateOpen = kNoModel;
    std::uint16_t menhir = kNoModel;
    std::uint16_t menhirActive = kNoModel;
    std::uint16_t door = kNoModel;
    std::uint16_t line = kNoModel;
    std::uint16_t bobber = kNoModel;
};

// Sixteen voxels make one block, so the table must fill x 4 to 5 and z 6 to 7 exactly. That holds
// at all four facings only if the model turns about the middle of its cell and not about its
// corner.
TEST_F(FurnitureAndArrows, AFullSizeFurnitureModelFillsItsCellAtEveryFacing)
{
    scene.Ready();
    for (std::uint8_t facing : {0, 1, 2, 3}) {
        const std::vector<Drawn> drawn = Furniture(kTableItem, facing, 0.5f);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].model, table);
        EXPECT_EQ(drawn[0].QuarterTurns(), facing);
        ExpectNear(drawn[0].Land({8, 0, 8}), {4.5f, float(kY), 6.5f}, "centre of the floor");
        const Vector3 a = drawn[0].Land({0, 0, 0});
        const Vector3 b = drawn[0].Land({16, 16, 16});
        // Turning moves the two opposite corners: after two quarter turns voxel (0, 0, 0) lands at
        // (5, kY, 7). Taking the minimum and maximum per axis makes the check hold for each
        // facing.
        ExpectNear({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}, {4, float(kY), 6}, "low corner");
        ExpectNear({std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}, {5, kY + 1.0f, 7}, "high corner");
    }
    // 5 is 101 in binary, and its two low bits give 1.
    const std::vector<Drawn> five = Furniture(kTableItem, 5, 0.5f);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].QuarterTurns(), 1) << "only the two low bits of the facing count";
}

// A light of zero or more is used as the block light under full sky, while a negative one asks for
// the cell's own light. Each draw is wrapped in two light events, the light itself and then the
// reset to (0, 1), so that the next thing drawn does not inherit it.
TEST_F(FurnitureAndArrows, TheGivenLightIsUsedAndTheLightEndsAtNoneAndFullSky)
{
    scene.Ready();
    struct Case {
        float light;
        float block;
        float sky;
    };
    // The fixture's cell has no emitters and open sky, so a sampled light is (0, 1).
    for (const Case& c : {Case{0.0f, 0.0f, 1.0f}, Case{0.55f, 0.55f, 1.0f}, Case{-1.0f, 0.0f, 1.0f}}) {
        Furniture(kTableItem, 0, c.light);
        const std::vector<Event> lights = Lights(scene.device.events);
        ASSERT_EQ(lights.size(), 2u) << c.light;
        EXPECT_FLOAT_EQ(lights[0].blockLight, c.block) << c.light;
        EXPECT_FLOAT_EQ(lights[0].skyLight, c.sky) << c.light;
        EXPECT_EQ(lights[1].blockLight, 0.0f);
        EXPECT_EQ(lights[1].skyLight, 1.0f);
        EXPECT_EQ(scene.device.events.back().kind, Event::Kind::kLight) << "the reset comes after the draw";
    }
    // Only a negative light samples the cell, through the cache.
    scene.assets.modelLightCache.clear();
    Furniture(kTableItem, 0, 0.0f);
    EXPECT_TRUE(scene.assets.modelLightCache.empty());
    Furniture(kTableItem, 0, -0.5f);
    EXPECT_EQ(scene.assets.modelLightCache.count(MakeBlockPosKey(4, kY, 6)), 1u);
}

// Covers an item with no entry, an entry whose id lies past the library and a null device. In each
// case the function has to leave before it sets or samples a light, or the reset and the cache
// would show traces of a piece that was never drawn.
TEST_F(FurnitureAndArrows, AnItemWithoutAModelOrAMissingDeviceTouchesNothing)
{
    scene.assets.furnitureModels[kBareItem + 1] = 60000;  // a model id past the library
    scene.Ready();
    EXPECT_TRUE(Furniture(kBareItem, 0, 0.5f).empty());
    EXPECT_TRUE(scene.device.events.empty()) << "the light is not touched";
    EXPECT_TRUE(Furniture(kBareItem + 1, 0, -1.0f).empty());
    EXPECT_TRUE(scene.device.events.empty());
    DrawFurnitureModel(scene.assets, nullptr, kTableItem, 0, kY, 0, 0, -1.0f);
    // The cache was not cleared since the start, so being empty also covers the bad model id
    // above, which was drawn with a negative light too.
    EXPECT_TRUE(scene.assets.modelLightCache.empty());
    scene.device.events.clear();
    // The pass has to skip such a record in the same way as the direct call.
    EXPECT_TRUE(Pass({{4, kY, 6, blocks::kFurniture, 0, kBareItem}}).empty());
}

// Plain furniture and furniture that gives light take the same path. The blocks are put into the
// world first because a record whose cell holds air is taken for an opened piece.
TEST_F(FurnitureAndArrows, ThePlacedPassDrawsFurnitureThroughThePieceModel)
{
    scene.Ready();
    scene.Put(4, kY, 6, blocks::kFurniture);
    scene.Put(7, kY, 6, blocks::kFurnitureLight);
    const std::vector<Drawn> drawn =
        Pass({{4, kY, 6, blocks::kFurniture, 3, kTableItem}, {7, kY, 6, blocks::kFurnitureLight, 2, kTableItem}});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].QuarterTurns(), 3);
    EXPECT_EQ(drawn[1].QuarterTurns(), 2);
    ExpectNear(drawn[1].Land({8, 0, 8}), {7.5f, float(kY), 6.5f}, "lamp");
}

TEST_F(FurnitureAndArrows, AnOpenedGateDrawsItsOpenModelTurnedAQuarterBack)
{
    scene.Ready();
    // The world lists an open piece one quarter on from its facing; its cell holds air.
    const std::vector<Drawn> open = Pass({{4, kY, 6, blocks::kFurniture, 0, kGateItem}});
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].model, gateOpen);
    // One quarter back from the listed facing 0 wraps round to 3: (0 - 1) mod 4.
    EXPECT_EQ(open[0].QuarterTurns(), 3);
    ExpectNear(open[0].Land({8, 0, 8}), {4.5f, float(kY), 6.5f}, "open gate");
    // A closed gate stands on its furniture block and draws its own model.
    scene.Put(4, kY, 6, blocks::kFurniture);
    const std::vector<Drawn> closed = Pass({{4, kY, 6, blocks::kFurniture, 1, kGateItem}});
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].model, gateClosed);
    EXPECT_EQ(closed[0].QuarterTurns(), 1);
    // Without a World the open model is never chosen.
    scene.assets.world = nullptr;
    const std::vector<Drawn> bare = Pass({{4, kY, 6, blocks::kFurniture, 1, kGateItem}});
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].model, gateClosed);
}

// Whether a menhir is active is asked through menhirActiveTest, once per menhir record and with
// the cell's coordinates. The first record also has facing 6, whose two low bits give 2 quarter
// turns.
TEST_F(FurnitureAndArrows, AnActiveMenhirGlowsWithAtLeastItsOwnLightFloor)
{
    scene.Ready();
    scene.Put(4, kY, 6, blocks::kFurniture);
    scene.Put(8, kY, 6, blocks::kFurniture);
    std::vector<Vector3i> asked;
    scene.assets.menhirActiveTest = [&asked](int x, int y, int z) {
        asked.push_back({x, y, z});
        // Just the menhir at x 4 is active, so one pass shows both models.
        return x == 4;
    };
    const std::vector<Drawn> drawn =
        Pass({{4, kY, 6, blocks::kFurniture, 6, kMenhirItem}, {8, kY, 6, blocks::kFurniture, 1, kMenhirItem}});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].model, menhirActive);
    EXPECT_EQ(drawn[0].QuarterTurns(), 2);
    EXPECT_EQ(drawn[1].model, menhir);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (Vector3i{4, kY, 6}));
    const std::vector<Event> lights = Lights(scene.device.events);
    ASSERT_GE(lights.size(), 1u);
    EXPECT_FLOAT_EQ(lights[0].blockLight, 0.45f) << "a dark cell is raised to 0.45";
}

// The aimed piece's highlight: the pass draws that one piece glowing, whatever model it
// shows, and the glow is gone before the next record.
TEST_F(FurnitureAndArrows, OnlyThePieceAtTheGlowOriginIsDrawnGlowing)
{
    const std::uint16_t bench = scene.Model("blocks/workbench", 16, 14, 16);
    scene.assets.blockModels[blocks::kWorkbench] = bench;
    scene.Ready();
    // With blocks in their cells the pieces count as standing, not opened, so the item and the
    // menhir test alone decide the model.
    for (std::int32_t x : {4, 7, 10}) scene.Put(x, kY, 6, blocks::kFurniture);
    scene.Put(13, kY, 6, blocks::kWorkbench);
    scene.assets.menhirActiveTest = [](int, int, int) { return true; };
    const std::vector<PlacedModelRecord> records = {{4, kY, 6, blocks::kFurniture, 0, kTableItem},
                                                    {7, kY, 6, blocks::kFurnitureLight, 0, kTableItem},
                                                    {10, kY, 6, blocks::kFurniture, 0, kMenhirItem},
                                                    {13, kY, 6, blocks::kWorkbench, 0, 0xFFFF}};
    struct Case {
        const char* what;
        Vector3i origin;
        int glowing;  // the index of the draw that glows; -1 for none
    };
    const Case cases[] = {
        {"a table", {4, kY, 6}, 0},
        {"a lamp", {7, kY, 6}, 1},
        {"an awake menhir, through its awake model", {10, kY, 6}, 2},
        {"a station block is no piece", {13, kY, 6}, -1},
        {"the cell above a piece", {4, kY + 1, 6}, -1},
    };
    for (const Case& c : cases) {
        // The glow's strength and colour must reach the draw unchanged.
        const PieceGlow glow{c.origin, 0.4f, 0x7CFF00};
        scene.device.events.clear();
        DrawPlacedModels(scene.assets, &scene.device, records, &glow);
        const std::vector<Drawn> drawn = scene.Draws();
        // All four records are drawn in every case and in list order, so the index of a draw is
        // also the index of its record.
        ASSERT_EQ(drawn.size(), 4u) << c.what;
        EXPECT_EQ(drawn[2].model, menhirActive) << c.what;
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(drawn[i].glow, i == c.glowing ? 0.4f : 0.0f) << c.what << ", draw " << i;
            if (i == c.glowing) {
                EXPECT_EQ(drawn[i].glowColour, 0x7CFF00u) << c.what;
            }
        }
        // The glow is state on the device, so one left set would tint whatever is drawn after the
        // pass.
        EXPECT_EQ(scene.device.glow, 0.0f) << c.what << ": the pass leaves no glow behind";
    }
    // Without a glow nothing glows.
    const std::vector<Drawn> plain = Pass(records);
    ASSERT_EQ(plain.size(), 4u);
    for (const Drawn& d : plain) EXPECT_EQ(d.glow, 0.0f);
}

// An opened wing normally keeps the record's facing, here 1. Beside a matching opened twin it gets
// two quarter turns more, 1 + 2 = 3. The first case meets all the conditions and each of the
// others breaks a single one, so a failure names the condition that is no longer checked.
TEST_F(FurnitureAndArrows, AnOpenedWingBesideItsOpenedTwinTurnsHalfAround)
{
    scene.Ready();
    // The record's cell holds air (the wing is open). The twin's cell behind it along facing 1
    // is (x - 1, z); the twin is open, of the same item, at its origin, and faces (1 - 1) mod 4.
    PlacedFurniture twin;
    twin.x = 9;
    twin.y = kY;
    twin.z = 6;
    twin.item = kDoorItem;
    twin.facing = 0;
    twin.open = 1;
    ASSERT_TRUE(scene.world.marks.pieceStore.Place(twin));
    struct Case {
        const char* name;
        std::uint8_t twinFacing;
        std::uint16_t twinItem;
        std::uint8_t twinOpen;
        int turns;
    };
    const std::vector<Case> cases = {
        {"opened twin", 0, kDoorItem, 1, 3},
        {"twin not open", 0, kDoorItem, 0, 1},
        {"twin of another item", 0, kTableItem, 1, 1},
        {"twin facing the other way", 2, kDoorItem, 1, 1},
    };
    for (const Case& c : cases) {
        // The store holds one piece, so begin() is the twin. It is edited in place through the
        // reference, which leaves its key and position as they were placed.
        PlacedFurniture& stored = scene.world.marks.pieceStore.pieces.begin()->second;
        stored.facing = c.twinFacing;
        stored.item = c.twinItem;
        stored.open = c.twinOpen;
        const std::vector<Drawn> drawn = Pass({{10, kY, 6, blocks::kFurniture, 1, kDoorItem}});
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(drawn[0].QuarterTurns(), c.turns) << c.name;
    }
    // A wing standing on its furniture block is never turned by its neighbour.
    scene.Put(10, kY, 6, blocks::kFurniture);
    PlacedFurniture& stored = scene.world.marks.pieceStore.pieces.begin()->second;
    // The last case left the twin facing the wrong way. Restoring it makes the neighbour match
    // again, so the block in the wing's own cell is the one thing that can prevent the turn.
    stored = twin;
    const std::vector<Drawn> drawn = Pass({{10, kY, 6, blocks::kFurniture, 1, kDoorItem}});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].QuarterTurns(), 1);
}

// The expected numbers fit a sag of 0.08 of the length, at most 1.5, and 12 steps a block held
// between 4 and 400, with one copy more than steps. So 10 blocks give 120 steps, 121 copies and a
// sag of 0.8, while 40 blocks would give 480 steps and 3.2 and are cut to 401 copies and 1.5.
// Length zero must still draw its five copies, all on the tip.
TEST_F(FurnitureAndArrows, TheFishingLineSagsBetweenTipAndBobber)
{
    scene.Ready();
    struct Case {
        float length;
        std::size_t copies;
        float sag;  // below the straight line in the middle
    };
    for (const Case& c : {Case{0.0f, 5, 0.0f}, Case{0.2f, 5, 0.016f}, Case{10.0f, 121, 0.8f}, Case{40.0f, 401, 1.5f},
                          Case{100.0f, 401, 1.5f}}) {
        const Vector3 tip{1.0f, 70.0f, 2.0f};
        const Vector3 end{tip.x + c.length, tip.y, tip.z};
        const std::vector<Drawn> drawn = Line(tip, end, 0.0f);
        // The bobber is the one extra draw and comes last, after the copies of the line.
        ASSERT_EQ(drawn.size(), c.copies + 1) << c.length;
        for (std::size_t i = 0; i < c.copies; ++i) EXPECT_EQ(drawn[i].model, line);
        EXPECT_EQ(drawn.back().model, bobber);
        const Vector3 centre{0.5f, 0.5f, 0.5f};
        ExpectNear(drawn.front().Land(centre), tip, "first copy on the tip", 1e-3f);
        ExpectNear(drawn[c.copies - 1].Land(centre), end, "last copy on the bobber", 1e-3f);
        // The number of copies is odd in each case, so there is an exact middle one: index 60 of
        // 121.
        const Vector3 middle = drawn[(c.copies - 1) / 2].Land(centre);
        EXPECT_NEAR(tip.y - middle.y, c.sag, 1e-3f) << c.length;
        EXPECT_NEAR(middle.x, tip.x + c.length / 2, 1e-3f) << c.length;
        const Vector3 corner = drawn.front().Land({1, 1, 1});
        // The corner of the one-voxel model is half a voxel from its centre, and half of 0.02 is
        // 0.01.
        EXPECT_NEAR(corner.x - tip.x, 0.01f, 1e-4f) << "a copy is 0.02 blocks";
    }
}

// The dip belongs to the bobber alone: the line still ends at the given point, so both calls draw
// the same number of copies.
TEST_F(FurnitureAndArrows, TheDipLowersOnlyTheBobber)
{
    scene.Ready();
    const Vector3 tip{0.0f, 70.0f, 0.0f};
    const Vector3 end{3.0f, 64.0f, 4.0f};
    const std::vector<Drawn> still = Line(tip, end, 0.0f);
    const std::vector<Drawn> dipped = Line(tip, end, 0.03f);
    ASSERT_EQ(still.size(), dipped.size());
    const Vector3 centre{0.5f, 0.5f, 0.5f};
    // The last draw is the bobber, so the line's final copy is the one before it.
    ExpectNear(dipped[dipped.size() - 2].Land(centre), still[still.size() - 2].Land(centre), "line end");
    // The bobber's point is its centre column 2.5 voxels (of 1/32) up from its base.
    const Vector3 bob{2.0f, 2.5f, 2.0f};
    ExpectNear(still.back().Land(bob), end, "bobber");
    ExpectNear(dipped.back().Land(bob), {end.x, end.y - 0.03f, end.z}, "dipped bobber");
    ExpectNear(still.back().Land({bob.x, bob.y + 1.0f, bob.z}), {end.x, end.y + 1.0f / 32, end.z}, "a voxel is 1/32");
}

// Line and bobber are checked for a model separately, so a missing one does not take the other
// with it. A line of one block makes 12 steps and so 13 copies.
TEST_F(FurnitureAndArrows, TheLineAndTheBobberAreSkippedApartAndNoLightIsSet)
{
    scene.Ready();
    scene.assets.bobberModel = kNoModel;
    std::vector<Drawn> drawn = Line({0, 70, 0}, {1, 70, 0}, 0.0f);
    EXPECT_EQ(drawn.size(), 13u);
    EXPECT_TRUE(Lights(scene.device.events).empty());
    scene.assets.bobberModel = bobber;
    // This id is past the library and must be treated like a missing model.
    scene.assets.fishingLineModel = 60000;
    drawn = Line({0, 70, 0}, {1, 70, 0}, 0.0f);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].model, bobber);
    // There is no expectation for the null device; the call just has to return.
    DrawFishingLine(scene.assets, nullptr, {0, 70, 0}, {1, 70, 0}, 0.0f);
}

}  // namespace
