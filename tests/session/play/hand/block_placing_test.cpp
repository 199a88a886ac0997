/*
 * Checks where a held block goes, when a press places nothing and what the player is told. The
 * fixture lays a stone floor, fills the selected slot with two stones and sets the place button; a
 * test then adjusts that state, aims a ray and calls Place, which builds a HandWorld and hands
 * over the fixture's hand, body and inventory. Results are read back from the world's blocks, the
 * slot's count and the message list. The map and fight tests call PlaceHeldBlock themselves,
 * because they must first attach a map or fights to the HandWorld.
 */
#include "session/play/hand/block_placing.h"

#include <gtest/gtest.h>

#include "session/hand_fixture.h"
#include "saves/world_map.h"
#include "world/body_movement.h"

namespace {

using hand_testing::HandFixture;
using hand_testing::Looking;
using hand_testing::LookingDownAt;

// Height of the floor blocks. Their top face lies at kY + 1 = 71, so a block set on the floor has
// y 71.
constexpr std::int32_t kY = 70;

struct Placing : HandFixture {
    game::Inventory inventory;
    PhysicsBody body;
    game::ItemDefinition held;

    Placing()
    {
        // Two stones rather than one, so that a placing (2 to 1) and a refusal (still 2) both
        // leave a filled slot to check.
        inventory.slots[0].item = stoneItem;
        inventory.slots[0].count = 2;
        inventory.selectedSlot = 0;
        held.id = "stone";
        held.name = "Piedra";
        held.placesBlock = blocks::kStone;
        // Standing on a floor away from the cells the tests aim at.
        body.position = {20.5f, static_cast<float>(kY + 1), 20.5f};
        for (std::int32_t x = 0; x < 32; ++x)
            for (std::int32_t z = 0; z < 32; ++z) Put(x, kY, z, blocks::kStone);
        hand.input.placePressed = true;
    }

    // Takes held by address and the inventory by name, so a test can change either before the call
    // and read the slot afterwards.
    PlacingResult Place(const HandAim& aim)
    {
        HandWorld world = Hand();
        return PlaceHeldBlock(world, hand, aim, &held, body, inventory);
    }
};

TEST(PlaceHeldBlock, GoesBeforeTheAimedFace)
{
    Placing fixture;
    fixture.Put(10, kY + 1, 10, blocks::kStone);
    // From the -x side, level with the block: the new block stands at x 9.
    EXPECT_EQ(fixture.Place(Looking({7.5f, kY + 1.5f, 10.5f}, {1.0f, 0.0f, 0.0f})), PlacingResult::kPlaced);
    EXPECT_EQ(fixture.At(9, kY + 1, 10), blocks::kStone);
    EXPECT_EQ(fixture.inventory.slots[0].count, 1u);
}

// Straight down from y 73.5 the ray meets the flower at y 71 before the floor. Going before the
// hit face would put the stone at y 72, so that cell is checked to be air as well.
TEST(PlaceHeldBlock, ReplacesTheSmallPlantItHits)
{
    Placing fixture;
    fixture.Put(10, kY + 1, 10, blocks::kFlowerRed);
    EXPECT_EQ(fixture.Place(Looking({10.5f, kY + 3.5f, 10.5f}, {0.0f, -1.0f, 0.0f})), PlacingResult::kPlaced);
    EXPECT_EQ(fixture.At(10, kY + 1, 10), blocks::kStone);
    EXPECT_EQ(fixture.At(10, kY + 2, 10), blocks::kAir);
}

TEST(PlaceHeldBlock, IsRefusedSilentlyInsideThePlayer)
{
    // The cases give a body 1.75 high. Feet at 69.5 put the head at 71.25, inside the cell that
    // starts at 71; feet at 69.25 put it at exactly 71.0, and touching does not count as
    // overlapping.
    struct Case {
        const char* name;
        float feetY;  // of the body standing at (10.5, feet, 10.5)
        PlacingResult result;
    };
    // The target is (10, kY + 1, 10), on top of the floor.
    const Case cases[] = {
        {"feet in the cell", kY + 1.0f, PlacingResult::kNone},
        {"head in the cell", kY + 0.0f - 0.5f, PlacingResult::kNone},
        {"head exactly at its bottom", kY + 1.0f - 1.75f, PlacingResult::kPlaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placing fixture;
        fixture.body.position = {10.5f, c.feetY, 10.5f};
        // The ray comes in from the side: it falls from y 73 to the floor's top at 71 while x goes
        // from 12 to about 10.49, so it hits the top of floor block (10, 70, 10).
        EXPECT_EQ(fixture.Place(Looking({12.0f, kY + 3.0f, 10.5f}, {-1.5f, -1.99f, 0.0f})), c.result);
        const bool placed = c.result == PlacingResult::kPlaced;
        EXPECT_EQ(fixture.At(10, kY + 1, 10), placed ? blocks::kStone : blocks::kAir);
        EXPECT_EQ(fixture.inventory.slots[0].count, placed ? 1u : 2u);
        EXPECT_TRUE(fixture.messages.entries.empty());
    }
}

TEST(PlaceHeldBlock, NeedsAPressABlockItemAndAnItemInTheSlot)
{
    // The aim is a good one, straight down on the floor from 2.5 above, so in the cases that share
    // it the refusal comes from the changed input or slot.
    const HandAim aim = Looking({10.5f, kY + 3.5f, 10.5f}, {0.0f, -1.0f, 0.0f});
    {
        Placing fixture;
        fixture.hand.input.placePressed = false;
        EXPECT_EQ(fixture.Place(aim), PlacingResult::kNone);
    }
    {
        Placing fixture;
        // placePressed is still set here: a press that something else has already used must not
        // place a block too.
        fixture.hand.input.useTaken = true;
        EXPECT_EQ(fixture.Place(aim), PlacingResult::kNone);
    }
    {
        Placing fixture;
        // The held definition still says stone, so this shows that the slot itself has to hold an
        // item.
        fixture.inventory.slots[0].count = 0;
        fixture.inventory.slots[0].item = game::kNoItem;
        EXPECT_EQ(fixture.Place(aim), PlacingResult::kNone);
        EXPECT_EQ(fixture.At(10, kY + 1, 10), blocks::kAir);
    }
    {
        // Too far: the floor lies 5.6 below the eye.
        Placing fixture;
        EXPECT_EQ(fixture.Place(Looking({10.5f, kY + 6.6f, 10.5f}, {0.0f, -1.0f, 0.0f})), PlacingResult::kNone);
        EXPECT_EQ(fixture.At(10, kY + 1, 10), blocks::kAir);
    }
}

// The same aim is used dry and wet. In water the kelp replaces the water block itself; on dry
// floor the cell stays air and the refusal is told, with the item's name in front.
TEST(PlaceHeldBlock, KelpGrowsOnlyInWater)
{
    for (const bool water : {false, true}) {
        SCOPED_TRACE(water);
        Placing fixture;
        fixture.held.name = "Alga";
        fixture.held.placesBlock = blocks::kKelp;
        if (water) fixture.Put(10, kY + 1, 10, blocks::kWater);
        EXPECT_EQ(fixture.Place(Looking({10.5f, kY + 3.5f, 10.5f}, {0.0f, -1.0f, 0.0f})),
                  water ? PlacingResult::kPlaced : PlacingResult::kRefused);
        EXPECT_EQ(fixture.At(10, kY + 1, 10), water ? blocks::kKelp : blocks::kAir);
        EXPECT_EQ(fixture.Texts(), water ? std::vector<std::string>{}
                                         : std::vector<std::string>{"Alga: sólo se planta dentro del agua"});
    }
}

// A forge fills two cells or none: with stone in the second cell, the free first cell must stay
// air too.
TEST(PlaceHeldBlock, AForgeTakesTheCellOnThePlayersRight)
{
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        Placing fixture;
        fixture.held.placesBlock = blocks::kForge;
        // Standing on the +z side of the target (10, kY + 1, 10): the second half goes to +x.
        fixture.body.position = {10.5f, kY + 1.0f, 12.5f};
        if (blocked) fixture.Put(11, kY + 1, 10, blocks::kStone);
        EXPECT_EQ(fixture.Place(Looking({10.5f, kY + 2.6f, 12.5f}, {0.0f, -1.6f, -2.0f})),
                  blocked ? PlacingResult::kRefused : PlacingResult::kPlaced);
        EXPECT_EQ(fixture.At(10, kY + 1, 10), blocked ? blocks::kAir : blocks::kForge);
        EXPECT_EQ(fixture.At(11, kY + 1, 10), blocked ? blocks::kStone : blocks::kForge);
        if (blocked) {
            EXPECT_EQ(fixture.Texts(),
                      std::vector<std::string>{"La fragua ocupa dos bloques: deja libre el de su derecha"});
        }
    }
}

// The second cell is the player's offset from the block's centre turned a quarter: (dx, dz)
// becomes the direction (dz, -dx). For the first case the offset is (3, 0), which gives (0, -3),
// so the cell lies one step towards -z.
TEST(ForgeSecondCell, LiesToThePlayersRight)
{
    struct Case {
        Vector3 player;
        Vector3i cell;
    };
    const Case cases[] = {
        {{8.5f, 0.0f, 5.5f}, {5, 0, 4}},  // east of the block: -z
        {{2.5f, 0.0f, 5.5f}, {5, 0, 6}},  // west: +z
        {{5.5f, 0.0f, 9.5f}, {6, 0, 5}},  // south: +x
        {{5.5f, 0.0f, 1.5f}, {4, 0, 5}},  // north: -x
    };
    for (const Case& c : cases) {
        const Vector3i cell = ForgeSecondCell({5, 0, 5}, c.player);
        EXPECT_EQ(cell.x, c.cell.x);
        EXPECT_EQ(cell.z, c.cell.z);
    }
}

TEST(PlaceHeldBlock, TheExploredMapShowsThePlacedBlock)
{
    Placing fixture;
    WorldMap map;
    const std::uint64_t key = MapColumnKey(0, 0);
    // The column is put in beforehand, so the placing finds a sample to update at (10, 10).
    map.columns[key] = MapColumn{};
    HandWorld world = fixture.Hand();
    world.map = &map;
    ASSERT_EQ(PlaceHeldBlock(world, fixture.hand, LookingDownAt(10, kY, 10), &fixture.held, fixture.body,
                             fixture.inventory),
              PlacingResult::kPlaced);
    ASSERT_EQ(fixture.At(10, kY + 1, 10), blocks::kStone);
    // Block (10, 10) is sample (5, 5) of column (0, 0).
    const MapSample& sample = map.columns[key][5 * kMapSamplesPerSide + 5];
    EXPECT_EQ(sample.block, blocks::kStone);
    EXPECT_EQ(sample.height, kY + 1);
    // Besides the sample, the column has to be listed as changed and the map marked dirty.
    EXPECT_TRUE(map.changed.contains(key));
    EXPECT_TRUE(map.dirty);
}

}  // namespace

// A room whose fight runs takes no block, walls included; the refusal is told at most every 3 s.
TEST(PlaceHeldBlock, IsRefusedInARunningFightsRoomWithOneHint)
{
    Placing fixture;
    fixture.Put(10, kY + 1, 10, blocks::kStone);
    DungeonEncounter fight;
    fight.box = {5, kY + 1, 5, 9, kY + 5, 12};  // its wall at x 9 is the cell the block would take
    const std::vector<DungeonEncounter> fights{fight};
    // Both presses share the fixture's hand and messages and no time passes between them, so the
    // second falls within the hint's 3 s and adds no message. Unlike the kelp and forge refusals,
    // the result is kNone although a text is shown.
    for (int press = 0; press < 2; ++press) {
        HandWorld world = fixture.Hand();
        world.fights = fights;
        EXPECT_EQ(PlaceHeldBlock(world, fixture.hand, Looking({7.5f, kY + 1.5f, 10.5f}, {1.0f, 0.0f, 0.0f}), &fixture.held,
                                 fixture.body, fixture.inventory),
                  PlacingResult::kNone);
    }
    EXPECT_EQ(fixture.At(9, kY + 1, 10), blocks::kAir);
    EXPECT_EQ(fixture.inventory.slots[0].count, 2u);
    ASSERT_EQ(fixture.messages.entries.size(), 1u);
    EXPECT_EQ(fixture.messages.entries[0].text, "En plena pelea no se construye: vence primero a la horda");
}
