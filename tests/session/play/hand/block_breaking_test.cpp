/*
 * Strikes blocks through MineAimedBlock, or clears the cells around a struck one through
 * BreakExtraCells, and checks what is left in the world, the drops, the messages, the network and
 * the sound list. A HandFixture owns that state and Hand() gives a HandWorld that works on it, so
 * results are read from the fixture after the call. Blocks are laid first, then the view is taken
 * and its optional links (locks, network session, sounds, natural-break callback) are set by the
 * tests that need them. No time passes by itself: a test that strikes again clears mineCooldown
 * first.
 */
#include "session/play/hand/block_breaking.h"

#include <gtest/gtest.h>

#include <optional>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "session/hand_fixture.h"
#include "net/lan_session.h"
#include "session/play/upkeep/block_edit_drain.h"
#include "session/play/use/use_locks.h"
#include "session/state/world_objects/ground_drops.h"
#include "support/lan_loopback.h"
#include "world/world_drawing.h"

namespace {

using hand_testing::HandFixture;
using hand_testing::LookingDownAt;
using hand_testing::Pick;

// Far above the bottom layer at -448, so the rule that protects that layer does not enter into
// tests at this height.
constexpr std::int32_t kY = 70;

// Hits until the aimed block breaks, each after its cooldown; 0 when it never does.
std::uint32_t HitsUntilBroken(HandFixture& fixture, const HandAim& aim, const HeldTool& tool)
{
    HandWorld world = fixture.Hand();
    // The limit of 20 ends the loop for a block that does not break; the largest count expected
    // here is 6. Counting starts at 1, so 0 stays free to mean failure.
    for (std::uint32_t hits = 1; hits <= 20; ++hits) {
        // Cleared by hand because no time passes between blows here, and a blow during the
        // cooldown would not count.
        fixture.hand.mineCooldown = 0.0f;
        const MiningResult result = MineAimedBlock(world, fixture.hand, aim, tool).result;
        if (result == MiningResult::kBroken) return hits;
        if (result != MiningResult::kHit) return 0;
    }
    return 0;
}

TEST(MineAimedBlock, HardnessSixTakesThreeHitsWithAGradeTwoToolAndSixBareHanded)
{
    // The items are declared outside the loop because the cases and HeldTool keep pointers to
    // them. A null item stands for bare hands.
    const game::ItemDefinition grade2 = Pick(2);
    const game::ItemDefinition grade0 = Pick(0);
    struct Case {
        const char* name;
        const game::ItemDefinition* item;
        bool creative;
        std::uint32_t hits;
    };
    // Grade 2 takes two of the six off per blow, 6 / 2 = 3. Grade 0 does no better than bare hands
    // at one per blow, and creative breaks the block at the first blow whatever is held.
    const Case cases[] = {
        {"grade-2 tool", &grade2, false, 3},
        {"grade-0 tool", &grade0, false, 6},
        {"bare hands", nullptr, false, 6},
        {"creative, bare hands", nullptr, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandFixture fixture;
        fixture.Put(10, kY, 10, blocks::kStone);
        HeldTool tool;
        tool.item = c.item;
        tool.creative = c.creative;
        EXPECT_EQ(HitsUntilBroken(fixture, LookingDownAt(10, kY, 10), tool), c.hits);
        EXPECT_EQ(fixture.At(10, kY, 10), blocks::kAir);
        // One stack of one item, at the middle of the cell and 0.1 above its floor. The hit count
        // is back at 0 after the break, so the next block starts afresh.
        ASSERT_EQ(fixture.drops.size(), 1u);
        EXPECT_EQ(fixture.drops[0].stack.item, fixture.stoneItem);
        EXPECT_EQ(fixture.drops[0].stack.count, 1u);
        EXPECT_FLOAT_EQ(fixture.drops[0].x, 10.5f);
        EXPECT_FLOAT_EQ(fixture.drops[0].y, kY + 0.1f);
        EXPECT_FLOAT_EQ(fixture.drops[0].seconds, kDropLifetimeSeconds);
        EXPECT_EQ(fixture.hand.mining.hits, 0);
    }
}

TEST(MineAimedBlock, NothingIsMinedBeyondReachFromTheEyeEvenWhenTheRayIsLonger)
{
    // The two gaps lie on either side of the 5.5 reach. Each is measured from the eye down to the
    // block's upper face at kY + 1.
    for (const float gap : {5.4f, 5.6f}) {
        SCOPED_TRACE(gap);
        HandFixture fixture;
        fixture.Put(10, kY, 10, blocks::kStone);
        // A camera 2 blocks behind the eye: the ray is 7.5 long and starts at the eye.
        const Vector3 eye{10.5f, kY + 1.0f + gap, 10.5f};
        Camera camera;
        camera.position = {eye.x, eye.y + 2.0f, eye.z};
        // A quarter turn in radians; positive pitch looks down, so the ray goes straight to the
        // block.
        camera.pitch = 1.5707964f;
        const HandAim aim = AimFromCamera(camera, eye);
        EXPECT_NEAR(aim.rayLength, 7.5f, 1e-4f);
        HandWorld world = fixture.Hand();
        HeldTool tool;
        // Creative breaks at one blow, so a single call tells whether the block was within reach.
        tool.creative = true;
        const MiningResult result = MineAimedBlock(world, fixture.hand, aim, tool).result;
        // At 5.6 the block still lies on the 7.5 ray, so kNone comes from the distance to the eye
        // and not from a ray that ends too early.
        EXPECT_EQ(result, gap < 5.5f ? MiningResult::kBroken : MiningResult::kNone);
        EXPECT_EQ(fixture.At(10, kY, 10), gap < 5.5f ? blocks::kAir : blocks::kStone);
    }
}

TEST(MineAimedBlock, RefusalsKeepTheBlockAndTellWhy)
{
    struct Case {
        const char* name;
        BlockId block;
        std::int32_t y;
        const char* text;
        bool lockedByAnother = false;  // on the host, another slot has the chest open
    };
    const Case cases[] = {
        {"bottom layer", blocks::kStone, -448, "El fondo del mundo no se puede romper"},
        {"cracked wall", blocks::kCrackedWall, kY, "La pared está agrietada: sólo cae con una explosión"},
        {"locked gate", blocks::kLockedGate, kY,
         "Una reja de calavera: la abre la llave que guarda el carcelero (clic derecho o E con ella en la mano)"},
        {"grade", blocks::kIronOre, kY, "Necesitas un pico de grado II (llevas 0)"},
        {"chest holding stacks", blocks::kChest, kY, "Vacíalo antes de romperlo"},
        {"chest another player has open", blocks::kChest, kY, "Lo está usando otro jugador: espera a que lo cierre",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandFixture fixture;
        // Sets the grade that iron ore asks for. The tool below has no item and counts as grade 0,
        // which gives the "llevas 0" in the expected text.
        fixture.mining.grade[blocks::kIronOre] = 2;
        fixture.Put(10, c.y, 10, c.block);
        game::ItemStack coins;
        coins.item = fixture.stoneItem;
        coins.count = 3;
        // Laid under all the cases, though the stacks matter just for the chests. The first slot
        // is empty and the second is filled, so the check has to look past the first slot.
        fixture.containers[MakeBlockPosKey(10, c.y, 10)] = {game::ItemStack{}, coins};
        HandWorld world = fixture.Hand();
        UseLocks locks;
        GrantUseLock(locks, {10, c.y, 10}, 3);
        // The lock is granted in each case but linked just for the last one. That chest also holds
        // stacks, yet the expected text is about the other player: the lock is checked before the
        // contents.
        if (c.lockedByAnother) world.locks = &locks;
        HeldTool tool;
        // Creative shortens the mining but does not lift the refusals: even the grade rule still
        // holds.
        tool.creative = true;
        EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(10, c.y, 10), tool).result, MiningResult::kRefused);
        EXPECT_EQ(fixture.At(10, c.y, 10), c.block);
        EXPECT_TRUE(fixture.drops.empty());
        EXPECT_EQ(fixture.Texts(), std::vector<std::string>{c.text});
        EXPECT_GT(fixture.hand.mineCooldown, 0.0f) << "a refused hit waits for the hit rate";

        // The next refusal within 3 s shows no second hint.
        fixture.hand.mineCooldown = 0.0f;
        // Stands for 0.1 s gone out of the 3 s wait between hints. The blow is refused again, but
        // the message list stays at one entry.
        fixture.hand.hintCooldown = 2.9f;
        EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(10, c.y, 10), tool).result, MiningResult::kRefused);
        EXPECT_EQ(fixture.messages.entries.size(), 1u);
    }
}

TEST(MineAimedBlock, ProtectedDungeonWallsHold)
{
    HandFixture fixture;
    fixture.Put(10, kY, 10, blocks::kStone);
    // The box is given as lowest and highest x, then y, then z, with both ends included. Plain
    // stone has no refusal of its own, so the box alone makes this blow fail, even in creative.
    fixture.world.marks.protectedBoxes.push_back({8, 12, kY, kY + 4, 8, 12});
    HandWorld world = fixture.Hand();
    HeldTool tool;
    tool.creative = true;
    EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(10, kY, 10), tool).result, MiningResult::kRefused);
    EXPECT_EQ(fixture.At(10, kY, 10), blocks::kStone);
    EXPECT_EQ(fixture.Texts(),
              std::vector<std::string>{"Los muros de la mazmorra aguantan: no caen hasta que vences a su jefe"});
}

TEST(MineAimedBlock, AnotherCellOrAPauseRestartsTheCount)
{
    HandFixture fixture;
    fixture.Put(10, kY, 10, blocks::kStone);
    fixture.Put(12, kY, 10, blocks::kStone);
    // With grade 2 stone takes three blows, so two leave it standing and a third on the same count
    // would break it.
    const game::ItemDefinition pick = Pick(2);
    HeldTool tool;
    tool.item = &pick;
    HandWorld world = fixture.Hand();
    auto hit = [&](std::int32_t x) {
        fixture.hand.mineCooldown = 0.0f;
        return MineAimedBlock(world, fixture.hand, LookingDownAt(x, kY, 10), tool).result;
    };
    EXPECT_EQ(hit(10), MiningResult::kHit);
    EXPECT_EQ(hit(10), MiningResult::kHit);
    // Striking the second block starts its count at 1 and drops the two blows on the first. Two
    // more on the first then make 2 and not 4, which is why it still stands after four blows in
    // all.
    EXPECT_EQ(hit(12), MiningResult::kHit);
    EXPECT_EQ(fixture.hand.mining.hits, 1);
    EXPECT_EQ(hit(10), MiningResult::kHit);
    EXPECT_EQ(hit(10), MiningResult::kHit);
    EXPECT_EQ(fixture.At(10, kY, 10), blocks::kStone);

    // Left alone longer than max(1.0, 0.3 * 1.5 + 0.25) = 1 s, the block is forgotten.
    EXPECT_FLOAT_EQ(fixture.hand.mining.resetSeconds, 1.0f);
    // Just past the limit: 0.3 * 1.5 + 0.25 = 0.7 is under the minimum of 1.0, so the minimum
    // applies. Three full blows are needed afterwards; had the old two been kept, the first would
    // have broken the block.
    AgeHand(fixture.hand, 1.01f);
    EXPECT_EQ(fixture.hand.mining.hits, 0);
    EXPECT_EQ(hit(10), MiningResult::kHit);
    EXPECT_EQ(hit(10), MiningResult::kHit);
    EXPECT_EQ(hit(10), MiningResult::kBroken);
}

// Broken at its second cell, a two-cell piece drops its own item once, both its cells go and
// its (empty) container at the origin goes with it.
TEST(MineAimedBlock, ABrokenPieceDropsItsOwnItem)
{
    HandFixture fixture;
    fixture.Put(10, kY, 10, blocks::kFurniture);
    fixture.Put(11, kY, 10, blocks::kFurniture);
    PlacedFurniture piece;
    piece.x = 10;
    piece.y = kY;
    piece.z = 10;
    piece.width = 2;
    piece.item = fixture.stoneItem;
    // The store ties both cells to one piece with its origin at x = 10 and a width of 2. This is
    // how a blow at x = 11 finds the other cell, the item to drop and the container.
    ASSERT_TRUE(fixture.world.marks.pieceStore.Place(piece));
    // A container with nothing but an empty stack does not hold up the break, unlike the filled
    // chest in the refusal cases.
    fixture.containers[MakeBlockPosKey(10, kY, 10)] = {game::ItemStack{}};
    HandWorld world = fixture.Hand();
    HeldTool tool;
    tool.creative = true;
    EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(11, kY, 10), tool).result, MiningResult::kBroken);
    ASSERT_EQ(fixture.drops.size(), 1u);
    EXPECT_EQ(fixture.drops[0].stack.item, fixture.stoneItem);
    EXPECT_EQ(fixture.At(10, kY, 10), blocks::kAir);
    EXPECT_EQ(fixture.At(11, kY, 10), blocks::kAir);
    EXPECT_EQ(FindPieceAt(fixture.world.marks.pieceStore, 10, kY, 10), nullptr);
    EXPECT_TRUE(fixture.containers.empty());
    EXPECT_TRUE(fixture.world.edits.removedEntities.empty());
}

TEST(MineAimedBlock, MagmaHeldByTheLavaFlowDropsNothing)
{
    for (const bool flowing : {false, true}) {
        SCOPED_TRACE(flowing);
        HandFixture fixture;
        // Registers an item for magma and keeps its id for the drop table. Without that entry the
        // still magma might drop nothing either, and the two runs could not be told apart.
        const std::uint16_t magmaItem = [&] {
            game::ItemDefinition magma;
            magma.id = "magma";
            std::string message;
            return fixture.items.Register(magma, message);
        }();
        fixture.items.SetBlockDrop(blocks::kMagma, magmaItem);
        fixture.Put(10, kY, 10, blocks::kMagma);
        // An entry in the lava levels marks this cell as part of the flow. The block breaks in
        // both runs; just the drop differs, 1 for still magma and 0 for the flow's own.
        if (flowing) fixture.lava.levels[MakeCellKey(10, kY, 10)] = 3;
        HandWorld world = fixture.Hand();
        HeldTool tool;
        tool.creative = true;
        EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(10, kY, 10), tool).result, MiningResult::kBroken);
        EXPECT_EQ(fixture.drops.size(), flowing ? 0u : 1u);
    }
}

TEST(MineAimedBlock, AnAreaThreeToolFromAboveClearsTheSquareButTheChest)
{
    HandFixture fixture;
    for (std::int32_t x = 9; x <= 11; ++x)
        for (std::int32_t z = 9; z <= 11; ++z) fixture.Put(x, kY, z, blocks::kStone);
    fixture.Put(11, kY, 11, blocks::kChest);
    fixture.Put(10, kY - 1, 10, blocks::kStone);  // below the square: untouched
    // Grade 2 with an area of 3, a square of three by three cells. The blow comes from above, so
    // the square lies flat at the struck height.
    const game::ItemDefinition pick = Pick(2, 3);
    HeldTool tool;
    tool.item = &pick;
    // The count is that of the struck block alone: the cells around it take no blows of their own
    // and go when it breaks.
    EXPECT_EQ(HitsUntilBroken(fixture, LookingDownAt(10, kY, 10), tool), 3u);
    for (std::int32_t x = 9; x <= 11; ++x)
        for (std::int32_t z = 9; z <= 11; ++z) {
            SCOPED_TRACE(testing::Message() << x << ", " << z);
            EXPECT_EQ(fixture.At(x, kY, z), x == 11 && z == 11 ? blocks::kChest : blocks::kAir);
        }
    EXPECT_EQ(fixture.At(10, kY - 1, 10), blocks::kStone);
    // Nine cells less the chest give 8 drops.
    EXPECT_EQ(fixture.drops.size(), 8u);
}

// The host tells its guests of every cell the hand broke, the extra cells of an area tool
// as well; a refused hit changes nothing and sends nothing.
TEST(MineAimedBlock, TheBreakAndItsExtraCellsGoToThePeers)
{
    HandFixture fixture;
    for (std::int32_t x = 9; x <= 11; ++x)
        for (std::int32_t z = 9; z <= 11; ++z) fixture.Put(x, kY, z, blocks::kStone);
    fixture.Put(20, kY, 20, blocks::kCrackedWall);
    LanSession lan;
    LanListeners listeners;
    listeners.Listen(lan, LanRole::kHost);
    HandWorld world = fixture.Hand();
    world.lan = &lan;
    const game::ItemDefinition pick = Pick(2, 3);
    HeldTool tool;
    tool.item = &pick;
    tool.creative = true;
    std::vector<BlockEdit> drained;
    WorldDrawing drawing;
    EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(20, kY, 20), tool).result, MiningResult::kRefused);
    // Edits wait in the world until they are drained, so the drain has to come before the
    // listeners are read. The empty list also shows that blocks laid with Put are not sent as
    // changes.
    DrainBlockEdits(fixture.world, drawing, nullptr, lan, drained);
    EXPECT_TRUE(listeners.BlockChanges().empty());

    // The refused blow left a cooldown behind, which would keep this one from counting.
    fixture.hand.mineCooldown = 0.0f;
    EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(10, kY, 10), tool).result, MiningResult::kBroken);
    DrainBlockEdits(fixture.world, drawing, nullptr, lan, drained);
    // Three by three cells, the struck one included. It leads the list because it is broken before
    // the extra cells.
    ASSERT_EQ(listeners.BlockChanges().size(), 9u);
    EXPECT_EQ((Vector3i{listeners.BlockChanges()[0].x, listeners.BlockChanges()[0].y, listeners.BlockChanges()[0].z}),
              (Vector3i{10, kY, 10}))
        << "the struck cell first";
    for (const HeardBlockChange& sent : listeners.BlockChanges()) {
        EXPECT_EQ(sent.block, blocks::kAir);
        EXPECT_EQ(sent.blast, 0u);
        EXPECT_EQ(fixture.At(sent.x, sent.y, sent.z), blocks::kAir);
    }
}

// An extra cell of an area tool skips what the main hit would refuse, and leaves a
// container's stacks in place instead of losing them.
TEST(BreakExtraCells, SkipsWhatTheRefusalsGuard)
{
    struct Case {
        const char* name;
        BlockId block;
        std::int32_t y;  // of the extra cell
        bool protectedWall;
        bool holdsStacks;
    };
    const Case cases[] = {
        {"chest", blocks::kChest, kY, false, false},
        {"furniture", blocks::kFurniture, kY, false, false},
        {"lit furniture", blocks::kFurnitureLight, kY, false, false},
        {"crate holding stacks", blocks::kCrate, kY, false, true},
        {"protected dungeon wall", blocks::kStone, kY, true, false},
        {"bottom layer", blocks::kStone, -448, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandFixture fixture;
        // A struck face along x: the square stands in the y-z plane around (10, y0, 10).
        const std::int32_t y0 = c.y == -448 ? -447 : kY;
        const Vector3i other{10, c.y, c.y == -448 ? 10 : 11};
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dz = -1; dz <= 1; ++dz) fixture.Put(10, y0 + dy, 10 + dz, blocks::kStone);
        fixture.Put(other.x, other.y, other.z, c.block);
        // Lowest and highest are equal on each axis, so the box covers the guarded cell and no
        // other stone of the square.
        if (c.protectedWall) fixture.world.marks.protectedBoxes.push_back({10, 10, c.y, c.y, 11, 11});
        if (c.holdsStacks) {
            game::ItemStack stack;
            stack.item = fixture.stoneItem;
            stack.count = 5;
            fixture.containers[MakeBlockPosKey(other.x, other.y, other.z)] = {stack};
        }
        // BreakExtraCells comes after the struck block has gone, so the centre is emptied first.
        // The block that stood there is passed separately, as the world can no longer tell.
        fixture.world.SetBlock(10, y0, 10, blocks::kAir);
        HandWorld world = fixture.Hand();
        BreakExtraCells(world, Pick(6, 3), {10, y0, 10}, blocks::kStone, {1, 0, 0});
        // Of nine cells the centre is already air and the guarded one stays, which leaves 9 - 1 -
        // 1 = 7 drops. At the bottom a whole row of three stays, 9 - 1 - 3 = 5.
        EXPECT_EQ(fixture.At(other.x, other.y, other.z), c.block);
        // The bottom layer holds its three cells of the square.
        EXPECT_EQ(fixture.drops.size(), c.y == -448 ? 5u : 7u);
        if (c.y == -448) {
            EXPECT_EQ(fixture.At(10, -448, 9), blocks::kStone);
            EXPECT_EQ(fixture.At(10, -448, 11), blocks::kStone);
        }
        if (c.holdsStacks) {
            // The entry must outlast the call, since the crate that holds its stacks still stands.
            EXPECT_EQ(fixture.containers.size(), 1u);
        }
    }
}

TEST(BreakExtraCells, AChainFollowsTheOreItBrokeUpToItsLength)
{
    HandFixture fixture;
    for (std::int32_t x = 10; x <= 15; ++x) fixture.Put(x, kY, 10, blocks::kCoalOre);
    // A different block touching the start by an edge, to show that the chain follows the ore
    // alone.
    fixture.Put(10, kY + 1, 11, blocks::kStone);
    fixture.world.SetBlock(10, kY, 10, blocks::kAir);
    HandWorld world = fixture.Hand();
    // Area 1 adds no square, and a chain length of 3 takes three cells beyond the struck one: 11,
    // 12 and 13 go, 14 stays. The ore is passed in because cell 10 is already air.
    BreakExtraCells(world, Pick(2, 1, 3), {10, kY, 10}, blocks::kCoalOre, {0, 1, 0});
    for (std::int32_t x = 11; x <= 13; ++x) EXPECT_EQ(fixture.At(x, kY, 10), blocks::kAir);
    EXPECT_EQ(fixture.At(14, kY, 10), blocks::kCoalOre);
    EXPECT_EQ(fixture.At(10, kY + 1, 11), blocks::kStone);
}

TEST(MineAimedBlock, OnlyBlocksTheWorldMadeAreReportedAsNaturalBreaks)
{
    HandFixture fixture;
    fixture.Put(4, kY, 4, blocks::kFlowerRed);                               // grown there
    fixture.world.SetBlock(6, kY, 6, blocks::kFlowerRed);           // planted by a player
    std::vector<Vector3i> reported;
    HandWorld world = fixture.Hand();
    // Called during the break, so the cells are gathered in a list and checked after the loop.
    world.naturalBlockBroken = [&](const Vector3i& cell, std::uint8_t block) {
        EXPECT_EQ(block, blocks::kFlowerRed);
        reported.push_back(cell);
    };
    HeldTool bare;
    for (const Vector3i& cell : {Vector3i{4, kY, 4}, Vector3i{6, kY, 6}}) {
        fixture.hand.mineCooldown = 0.0f;
        EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(cell.x, cell.y, cell.z), bare).result,
                  MiningResult::kBroken);
    }
    // Both flowers break at one blow with bare hands, but just the one laid with Put is reported.
    // The one set through SetBlock counts as placed by a player.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], (Vector3i{4, kY, 4}));
}

}  // namespace

// Every blow asks for one sound at the block: a quiet chip that rises in pitch as the block
// nears breaking, then the break itself, louder and at its own pitch.
TEST(MineAimedBlock, EachChipAndTheBreakReachTheSoundListOnce)
{
    const game::ItemDefinition grade2 = Pick(2);
    struct Case {
        const char* name;
        const game::ItemDefinition* item;
        bool creative;
        std::size_t chips;
    };
    // The chips are the blows before the last: three blows give 2, six give 5, and the single
    // creative blow gives none.
    const Case cases[] = {
        {"grade-2 tool", &grade2, false, 2},
        {"bare hands", nullptr, false, 5},
        {"creative", nullptr, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandFixture fixture;
        fixture.Put(10, kY, 10, blocks::kStone);
        audio::SoundRequests sounds;
        HandWorld world = fixture.Hand();
        world.sounds = &sounds;
        HeldTool tool;
        tool.item = c.item;
        tool.creative = c.creative;
        const HandAim aim = LookingDownAt(10, kY, 10);
        // Starts as a hit so that the loop is entered; it then runs until a blow returns something
        // else, or 20 blows have been struck.
        MiningResult result = MiningResult::kHit;
        for (std::size_t blow = 1; blow <= 20 && result == MiningResult::kHit; ++blow) {
            fixture.hand.mineCooldown = 0.0f;
            result = MineAimedBlock(world, fixture.hand, aim, tool).result;
            // The list grows by exactly one per blow, and the breaking blow adds its own sound in
            // place of a chip and not on top of one.
            ASSERT_EQ(sounds.pending.size(), blow) << "one request a blow";
        }
        ASSERT_EQ(result, MiningResult::kBroken);
        ASSERT_EQ(sounds.pending.size(), c.chips + 1);
        // The break is the last request. The reference stays valid because nothing is added to the
        // list from here on.
        const audio::SoundRequest& broken = sounds.pending.back();
        for (std::size_t i = 0; i < sounds.pending.size(); ++i) {
            const audio::SoundRequest& request = sounds.pending[i];
            EXPECT_EQ(request.kind, audio::SoundRequestKind::kAt);
            EXPECT_EQ(request.soundId, audio::kSoundBlockBreak);
            EXPECT_FLOAT_EQ(request.position.x, 10.5f);
            EXPECT_FLOAT_EQ(request.position.z, 10.5f);
            // The break itself stops here, as the volume and pitch comparisons below are for
            // chips.
            if (i + 1 == sounds.pending.size()) continue;
            EXPECT_LT(request.volume, broken.volume) << "chip " << i;
            // From the second chip on, each is compared with the one before: one comparison for
            // the grade-2 tool, four for bare hands.
            if (i > 0) EXPECT_GT(request.pitch, sounds.pending[i - 1].pitch) << "chip " << i;
        }
        EXPECT_FLOAT_EQ(broken.pitch, 1.0f);
    }
}

TEST(MineAimedBlock, WithoutASoundListTheBlowsAreSilentAndStillBreak)
{
    HandFixture fixture;
    fixture.Put(10, kY, 10, blocks::kStone);
    HandWorld world = fixture.Hand();
    // Makes sure that the fixture sets no sound list by default; otherwise the blow below would
    // not cover the case without one.
    ASSERT_EQ(world.sounds, nullptr);
    HeldTool tool;
    tool.creative = true;
    EXPECT_EQ(MineAimedBlock(world, fixture.hand, LookingDownAt(10, kY, 10), tool).result, MiningResult::kBroken);
    EXPECT_EQ(fixture.At(10, kY, 10), blocks::kAir);
}
