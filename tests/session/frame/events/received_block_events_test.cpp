/*
 * Feeds block events into a session as if they came over the network, drains them, and checks what
 * the world and the session's side state became. Most tests queue an event straight into an event
 * rig and run the received-events drain; those about meshing then run the frame's edit drain,
 * which is where touched sections are meshed. The last group sends datagrams through the host's
 * dispatcher from guest slot 2, so that the drain also has to judge who sent an edit, answer a
 * refused blast and pass an accepted edit on. The role given to the rig, host or client, decides
 * which rules apply.
 */
#include "session/frame/events/received_block_events.h"

#include <gtest/gtest.h>

#include "session/play/upkeep/block_edit_drain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "net/lan_messages.h"
#include "net/messages/edit_messages.h"
#include "scene/chunk_meshing.h"
#include "session/play/events/forge_pairing.h"
#include "session/play/events/simulated_changes.h"
#include "session/event_rig.h"
#include "session/frame/step/room_worlds.h"
#include "session/view/fx/liquid_contact.h"
#include "world/particle_system.h"
#include "support/lan_loopback.h"

using event_testing::BlockChangeAt;
using event_testing::EventRig;
using event_testing::kGroundY;

namespace {

// Looks at a cube of 2 * reach + 1 cells a side, so a reach of 4 reads 729 cells. It counts all
// air, including air that was there before, so a caller needs solid surroundings or a count taken
// earlier to compare with.
int CountAirAround(EventRig& rig, const Vector3i& centre, int reach)
{
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dz = -reach; dz <= reach; ++dz)
            for (int dx = -reach; dx <= reach; ++dx)
                count += rig.At(centre.x + dx, centre.y + dy, centre.z + dz) == blocks::kAir ? 1 : 0;
    return count;
}

// A furniture piece of the test's width, one cell deep and high.
void PlacePiece(EventRig& rig, const Vector3i& origin, std::uint8_t width)
{
    PlacedFurniture piece;
    piece.x = origin.x;
    piece.y = origin.y;
    piece.z = origin.z;
    piece.item = 300;
    piece.width = width;
    // A failed ASSERT in a helper returns from the helper alone; the test that called it runs on
    // with the failure recorded.
    ASSERT_TRUE(rig.TheWorld().SetPieceBlocks(piece, false));
}

// The blast size is in tenths of a block: 35 is a radius of 3.5. The event still carries stone as
// its block, so a drain that wrote the block field after the blast would leave stone in the middle
// of the crater.
BlockEvent BlastAt(const Vector3i& cell, std::uint8_t tenths)
{
    BlockEvent event = BlockChangeAt(cell.x, cell.y, cell.z, blocks::kStone);
    event.blast = tenths;
    return event;
}

TEST(ReceivedBlockEvents, ABlastBreaksItsSphereAndShakesTheCameraByDistance)
{
    const float shake = game::CombatJuice{}.shakeExplosion;
    struct Case {
        float distance;
        float strength;
    };
    // The shake fades linearly to nothing at 32 blocks: at 3 blocks 1 - 3/32 leaves 0.90625 of the
    // full strength, while at 40 the formula would go below zero and the result has to stop at 0.
    for (const Case c : {Case{3.0f, shake * (1.0f - 3.0f / 32.0f)}, Case{40.0f, 0.0f}}) {
        EventRig rig(LanRole::kClient);
        const Vector3i cell{16, 20, 16};
        // The body shares y and z with the centre of the blast's cell, so the distance is exactly
        // the case's number and the shake must point along +x, from the blast to the player.
        rig.session.player.playerBody.position = {16.5f + c.distance, 20.5f, 16.5f};
        rig.Receive(BlastAt(cell, 35));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));

        // Lattice points within 3.5 of the centre: every offset with dx² + dy² + dz² <= 12.
        int expected = 0;
        // The radius squared is 12.25, and whole offsets give whole sums: (2, 2, 2) adds up to 12
        // and breaks, (3, 2, 0) adds up to 13 and stays.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dz = -3; dz <= 3; ++dz)
                for (int dx = -3; dx <= 3; ++dx) expected += dx * dx + dy * dy + dz * dz <= 12 ? 1 : 0;
        // The reach of 4 is one cell wider than the crater, so a blast that broke too much is
        // counted as well.
        EXPECT_EQ(CountAirAround(rig, cell, 4), expected) << c.distance;
        EXPECT_EQ(rig.At(16, 20, 16), blocks::kAir) << "the block field of a blast is not written";
        const CameraShake& camera = rig.session.player.shake;
        EXPECT_NEAR(camera.shakeStrength, c.strength, 1e-6f) << c.distance;
        if (c.strength > 0.0f) {
            EXPECT_NEAR(camera.direction.x, 1.0f, 1e-6f);
            EXPECT_NEAR(camera.direction.y, 0.0f, 1e-6f);
        } else {
            EXPECT_EQ(camera.shakeTime, 0.0f);
        }
        // The drain must consume the event, or the next frame would set off the same blast again.
        EXPECT_TRUE(rig.session.lanSession.BlockEvents().empty());
    }
}

TEST(ReceivedBlockEvents, TwoForgesPairOnlyWithinASecondSideBySide)
{
    struct Case {
        double secondsApart;
        Vector3i second;
        bool pairs;
    };
    const Case cases[] = {
        {0.5, {11, 40, 10}, true},   // facing 0: the second half stands on +x
        {1.5, {11, 40, 10}, false},  // too late
        {0.5, {10, 40, 11}, false},  // beside it, but not on the facing's side
    };
    for (const Case& c : cases) {
        EventRig rig(LanRole::kClient);
        rig.session.timing.realTime = 100.0;
        rig.Receive(BlockChangeAt(10, 40, 10, blocks::kForge));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        // The pairing goes by the session's real time, which the test moves by hand: forges at
        // 100.0 and 100.5 may pair, forges at 100.0 and 101.5 may not.
        rig.session.timing.realTime += c.secondsApart;
        rig.Receive(BlockChangeAt(c.second.x, c.second.y, c.second.z, blocks::kForge));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));

        // The second forge is written whether or not it pairs; pairing shows only in the state bit
        // that marks it as the second half.
        ASSERT_EQ(rig.At(c.second.x, c.second.y, c.second.z), blocks::kForge);
        const std::uint8_t state = rig.TheWorld().GetBlockState(c.second.x, c.second.y, c.second.z);
        EXPECT_EQ((state & kStateSecondHalf) != 0, c.pairs) << c.secondsApart;
        // A pair is spent: a third forge starts a new one.
        EXPECT_EQ(rig.session.network.forgePairing.lastTime == -1e9, c.pairs);
    }
}

TEST(ReceivedBlockEvents, AForgeOfTheLastWorldPairsWithNothingInTheNext)
{
    {
        EventRig earlier(LanRole::kClient);
        earlier.session.timing.realTime = 100.0;
        earlier.Receive(BlockChangeAt(10, 40, 10, blocks::kForge));
        DrainReceivedBlockEvents(BlockEventsWorldOf(earlier.session));
    }
    // The next world has a forge of its own where the last one stood, and its clock starts again.
    EventRig next(LanRole::kClient);
    // Written by the world and not received as an event, so this forge must not count as one
    // waiting for its second half, although it stands on the right side of the one that follows.
    next.TheWorld().SetBlock(10, 40, 10, blocks::kForge, BlockEditCause::kWorld);
    // The clock is set back on purpose. If the time 100 of the earlier session survived, 5 - 100 =
    // -95 would be less than one second and the two forges would pair.
    next.session.timing.realTime = 5.0;
    next.Receive(BlockChangeAt(11, 40, 10, blocks::kForge));
    DrainReceivedBlockEvents(BlockEventsWorldOf(next.session));
    ASSERT_EQ(next.At(11, 40, 10), blocks::kForge);
    EXPECT_EQ(next.TheWorld().GetBlockState(11, 40, 10) & kStateSecondHalf, 0) << "paired with the last world's forge";
}

TEST(ReceivedBlockEvents, ACropEventGrowsOnlyTheCropItNames)
{
    game::CropDefinition wheat;
    // Four phases, numbered 0 to 3, are spread over nine minutes, so phase 2 stands for 9 * 2 / 3
    // = 6 minutes of growth, the value the first case expects.
    wheat.phases = 4;
    wheat.minutes = 9.0f;
    game::CropBook farming;
    // Two equal crops make index 1 a valid crop too, so in the second case the mismatch with the
    // planted crop is the one thing that can stop the event.
    farming.crops = {wheat, wheat};
    struct Case {
        std::uint16_t crop;
        float growth;
    };
    for (const Case c : {Case{0, 6.0f}, Case{1, 0.5f}}) {
        EventRig rig(LanRole::kClient);
        rig.app.farming = &farming;
        // The record holds crop 0 with 0.5 of growth and 7 as its last update. An event for crop 1
        // must leave both numbers alone; one for crop 0 must replace both.
        rig.TheWorld().marks.cropRecords[MakeBlockPosKey(5, 40, 5)] = CropRecord{0, 0.5f, 7};
        BlockEvent event = BlockChangeAt(5, 40, 5, blocks::kCrop);
        event.crop = c.crop;
        event.cropGrowth = 1;
        event.phase = 2;
        rig.Receive(event);
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        const CropRecord& record = rig.TheWorld().marks.cropRecords.at(MakeBlockPosKey(5, 40, 5));
        EXPECT_FLOAT_EQ(record.growth, c.growth) << c.crop;
        EXPECT_EQ(record.lastUpdate != 7, c.crop == 0) << c.crop;
    }
}

TEST(ReceivedBlockEvents, ADoorEventOnlyMovesThePieceAtItsOrigin)
{
    EventRig rig(LanRole::kClient);
    PlacePiece(rig, {5, 40, 5}, 2);
    // The piece covers x = 5 and x = 6, and this names its second cell. The event must neither
    // swing the door nor write its block field, which would punch a hole of air into the piece.
    BlockEvent event = BlockChangeAt(6, 40, 5, blocks::kAir);
    event.door = 1;
    event.doorOpen = 1;
    rig.Receive(event);
    DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
    EXPECT_EQ(rig.At(6, 40, 5), blocks::kFurniture);
    EXPECT_EQ(FindPieceAt(rig.TheWorld().marks.pieceStore, 5, 40, 5)->open, 0);

    // The same event, now at the origin, opens the piece, and an open piece leaves its cells as
    // air, including the one at x = 6 that the event does not name.
    event.x = 5;
    rig.Receive(event);
    DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
    EXPECT_EQ(rig.At(6, 40, 5), blocks::kAir);
    EXPECT_EQ(FindPieceAt(rig.TheWorld().marks.pieceStore, 5, 40, 5)->open, 1);
}

TEST(ReceivedBlockEvents, APlacedChestFacesTheNearestOtherPlayerWithinTwelveBlocks)
{
    struct Case {
        Vector3 offset;  // from the chest's centre
        bool present;
        std::uint8_t facing;
    };
    // The axis with the larger offset decides: (-5, 0, 1) faces -x, which is 3, and (1, 0, -5)
    // faces -z, which is 2. The last case repeats the first one's offset with the list entry
    // unused, so a stale position there must not turn the chest.
    const Case cases[] = {
        {{5.0f, 0.0f, 0.0f}, true, 1},
        {{-5.0f, 0.0f, 1.0f}, true, 3},
        {{1.0f, 0.0f, -5.0f}, true, 2},
        {{12.5f, 0.0f, 0.0f}, true, 0},  // too far: the default facing
        {{5.0f, 0.0f, 0.0f}, false, 0},
    };
    for (const Case& c : cases) {
        EventRig rig(LanRole::kHost);
        LanPlayerListEntry& other = rig.session.lanSession.playerList[3];
        other.used = c.present;
        other.position = Vector3{10.5f, 40.5f, 10.5f} + c.offset;
        rig.Receive(BlockChangeAt(10, 40, 10, blocks::kChest));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        EXPECT_EQ(rig.At(10, 40, 10), blocks::kChest);
        EXPECT_EQ(rig.TheWorld().GetBlockState(10, 40, 10) & kStateFacingMask, c.facing) << c.offset.x;
    }
}

// On a guest, sand the host's falling blocks took away goes quietly, starts the falling
// animation and is re-meshed once, after the last event.
TEST(ReceivedBlockEvents, AGuestWritesSandFallingQuietlyAndMeshesOnce)
{
    EventRig rig(LanRole::kClient);
    int meshings = 0;
    rig.TheWorld().streaming.jobPool.mesher = [&meshings](const SectionMeshInput&, MeshData&) { ++meshings; };
    rig.Put(10, 50, 10, blocks::kSand);
    rig.Put(12, 50, 10, blocks::kSand);
    rig.Receive(BlockChangeAt(10, 50, 10, blocks::kAir));
    rig.Receive(BlockChangeAt(12, 50, 10, blocks::kAir));
    DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
    EXPECT_EQ(rig.At(10, 50, 10), blocks::kAir);
    EXPECT_EQ(rig.At(12, 50, 10), blocks::kAir);
    std::vector<Vector3i> woken;
    // Changed blocks wake their neighbours through this list. It has to stay empty here, as a
    // guest that woke them would start its own simulation of what the host already decides.
    rig.TheWorld().TakeChangedBlocks(woken);
    EXPECT_TRUE(woken.empty()) << "written quietly";
    EXPECT_EQ(meshings, 0) << "the frame's drain meshes them";
    rig.DrainEdits();
    // Both cells lie in the same section, so two changes cost one meshing, while each of the two
    // columns of sand gets a falling entry of its own.
    EXPECT_EQ(meshings, 1);
    EXPECT_EQ(rig.session.upkeep.falling.columns.size(), 2u);
    EXPECT_TRUE(rig.session.upkeep.remeshList.empty());
}

// A guest's building arrives as hundreds of changes a frame: the host writes them all and
// meshes each touched section once, in the frame's drain, and again in the next frame only
// for that frame's own changes. A cell on the column's border touches the section beside it.
TEST(ReceivedBlockEvents, AFramesChangesMeshEachTouchedSectionOnceInTheDrain)
{
    EventRig rig(LanRole::kHost);
    // The change at x = 0 can only have the section beside it meshed if that column is loaded, so
    // the neighbour is added first.
    world_testing::AddColumn(rig.TheWorld(), -1, 0, event_testing::StoneGround);
    std::vector<std::array<std::int32_t, 3>> meshed;
    rig.TheWorld().streaming.jobPool.mesher = [&meshed](const SectionMeshInput& input, MeshData&) {
        meshed.push_back({input.section->cx, input.section->sy, input.section->cz});
    };
    // The section's index counted from the one that holds y = 0, which is how the recorded
    // sections number their height.
    const std::int32_t sy = SlotOfY(kGroundY + 1) - kSlotOfYZero;
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        // The second frame builds one layer higher, so its changes are real ones and not repeats
        // of blocks already there.
        const std::int32_t y = kGroundY + 1 + frame;
        // Ten values of x, from 1 to 28, by thirty of z make 300 changes. All of them keep off the
        // column's border, so the single change at x = 0 is what touches the column at -1.
        for (std::int32_t z = 1; z < 31; ++z)
            for (std::int32_t x = 1; x < 31; x += 3) rig.Receive(BlockChangeAt(x, y, z, blocks::kPlanks));
        rig.Receive(BlockChangeAt(0, y, 5, blocks::kPlanks));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        EXPECT_EQ(rig.At(0, y, 5), blocks::kPlanks);
        EXPECT_EQ(rig.At(28, y, 30), blocks::kPlanks);
        EXPECT_TRUE(meshed.empty()) << "nothing is meshed before the frame's drain";
        rig.DrainEdits();
        // Sorted because the order in which the drain meshes the sections is not part of what is
        // tested.
        std::sort(meshed.begin(), meshed.end());
        const std::vector<std::array<std::int32_t, 3>> once = {{-1, sy, 0}, {0, sy, 0}};
        EXPECT_EQ(meshed, once);
        // Without this the second frame would also see the first one's meshings, and a section
        // meshed again without need could not be told apart.
        meshed.clear();
    }
}

// What the game's mesher made of one section, and how often it ran.
struct SectionMeshings {
    int count = 0;
    MeshData last;
};

void MeshWithTheGamesMesher(EventRig& rig, SectionMeshings& meshings)
{
    // The real mesher is kept inside the wrapper, and the record is held by reference, so it has
    // to stay alive for as long as sections are being meshed.
    rig.TheWorld().streaming.jobPool.mesher = [&meshings, mesher = MakeChunkSectionMesher()](
                                                  const SectionMeshInput& input, MeshData& out) {
        mesher(input, out);
        ++meshings.count;
        meshings.last = out;
    };
}

// A boss's breaking and a guest's building inside one section, hundreds of changes in one
// frame: the section is meshed once, after the drain, and its mesh is the one that meshing
// after every single change ends with, vertex for vertex.
TEST(ReceivedBlockEvents, AFramesChangesInOneSectionMeshItOnceToThePictureOfMeshingEachChange)
{
    // At x = 2, z = 2 both patterns hit: 16 divides by 4, so the cell one below the ground's top
    // is dug out, and 6 divides by 3, so planks go five above it. Over the 28 by 28 columns that
    // makes 196 digs and 262 planks, 458 changes. Coordinates from 2 to 29 keep off the borders,
    // so no neighbouring section is touched.
    std::vector<BlockEvent> changes;
    for (std::int32_t z = 2; z < 30; ++z) {
        for (std::int32_t x = 2; x < 30; ++x) {
            if ((x * 5 + z * 3) % 4 == 0) changes.push_back(BlockChangeAt(x, kGroundY - (x + z) % 3, z, blocks::kAir));
            if ((x + 2 * z) % 3 == 0) changes.push_back(BlockChangeAt(x, kGroundY + 1 + (x * z) % 5, z, blocks::kPlanks));
        }
    }
    ASSERT_GT(changes.size(), 400u);
    EventRig batched(LanRole::kHost);
    EventRig eachChange(LanRole::kHost);
    SectionMeshings batchedMeshings;
    SectionMeshings eachChangeMeshings;
    MeshWithTheGamesMesher(batched, batchedMeshings);
    MeshWithTheGamesMesher(eachChange, eachChangeMeshings);
    // Both rigs get the same changes in the same order. One drains after each change, the other
    // lets them pile up and drains once after the loop, so the two differ in nothing but the
    // batching.
    for (const BlockEvent& change : changes) {
        batched.Receive(change);
        eachChange.Receive(change);
        DrainReceivedBlockEvents(BlockEventsWorldOf(eachChange.session));
        eachChange.DrainEdits();
    }
    DrainReceivedBlockEvents(BlockEventsWorldOf(batched.session));
    batched.DrainEdits();

    EXPECT_EQ(batchedMeshings.count, 1);
    // This count holds because each change alters its cell: digs hit the ground, planks go into
    // the air above it, and no cell is named twice.
    EXPECT_EQ(eachChangeMeshings.count, static_cast<int>(changes.size()));
    for (const BlockEvent& change : changes) ASSERT_EQ(batched.At(change.x, change.y, change.z), change.block);
    const MeshData& once = batchedMeshings.last;
    const MeshData& after = eachChangeMeshings.last;
    // Two empty meshes would be equal too, so the comparison needs this check to mean anything.
    ASSERT_FALSE(once.vertices.empty());
    ASSERT_EQ(once.vertices.size(), after.vertices.size());
    for (std::size_t v = 0; v < once.vertices.size(); ++v) {
        ASSERT_EQ(once.vertices[v].packed, after.vertices[v].packed) << v;
        ASSERT_EQ(once.vertices[v].light, after.vertices[v].light) << v;
    }
    EXPECT_EQ(once.indices, after.indices);
    EXPECT_EQ(once.visibility, after.visibility);
}

TEST(ReceivedBlockEvents, TheHostKeepsWhatTheHandCouldNotBreak)
{
    struct Case {
        const char* name;
        Vector3i cell;
        BlockId block;
        bool protect;
        bool stacks;
        bool kept;
    };
    // The dungeon wall and the plain stone are the same block in the same cell, as are the two
    // chests, so the protected box and the stored items alone account for the different results.
    const Case cases[] = {
        {"bottom layer", {4, kMinBlockY, 4}, blocks::kStone, false, false, true},
        {"dungeon wall", {4, 30, 4}, blocks::kStone, true, false, true},
        {"chest with items", {4, 40, 4}, blocks::kChest, false, true, true},
        {"empty chest", {4, 40, 4}, blocks::kChest, false, false, false},
        {"plain stone", {4, 30, 4}, blocks::kStone, false, false, false},
    };
    for (const Case& c : cases) {
        EventRig rig(LanRole::kHost);
        rig.Put(c.cell.x, c.cell.y, c.cell.z, c.block);
        // A box lists the lowest and highest x, then y, then z: here x 0 to 8, y 20 to 35 and z 0
        // to 8, which holds the cell (4, 30, 4).
        if (c.protect) rig.TheWorld().marks.protectedBoxes.push_back({0, 8, 20, 35, 0, 8});
        game::ItemStack coins;
        coins.item = 7;
        coins.count = 3;
        if (c.stacks) rig.session.world.sideFiles.furniture.containers[MakeBlockPosKey(4, 40, 4)] = {coins};
        rig.Receive(BlockChangeAt(c.cell.x, c.cell.y, c.cell.z, blocks::kAir));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        EXPECT_EQ(rig.At(c.cell.x, c.cell.y, c.cell.z), c.kept ? c.block : blocks::kAir) << c.name;
        // This holds for the broken blocks too: the host leaves no drop in its world for a block
        // that an event removed.
        EXPECT_TRUE(rig.session.world.drops.empty()) << c.name;
    }
}

TEST(ReceivedBlockEvents, TheHostDropsTheStacksOfAContainerAnEventRemoves)
{
    EventRig rig(LanRole::kHost);
    PlacePiece(rig, {8, 40, 8}, 1);
    ASSERT_TRUE(rig.TheWorld().SetPieceState({8, 40, 8}, 1));  // swung open: its cell is air
    game::ItemStack coins;
    coins.item = 7;
    coins.count = 3;
    // The empty first stack must be skipped, which is why two stacks give a single drop.
    rig.session.world.sideFiles.furniture.containers[MakeBlockPosKey(8, 40, 8)] = {game::ItemStack{}, coins};

    // The cell is air already, so a drain that looked at the block alone would miss the piece
    // standing open there, and its stacks would be lost under the stone.
    rig.Receive(BlockChangeAt(8, 40, 8, blocks::kStone));
    DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
    EXPECT_EQ(rig.At(8, 40, 8), blocks::kStone);
    EXPECT_EQ(FindPieceAt(rig.TheWorld().marks.pieceStore, 8, 40, 8), nullptr);
    ASSERT_EQ(rig.session.world.drops.size(), 1u) << "the stacks only: the piece went with its breaker";
    const DropRecord& drop = rig.session.world.drops[0];
    EXPECT_EQ(drop.stack.item, 7);
    EXPECT_EQ(drop.stack.count, 3);
    // The drop lies at the centre of the cell, 8 + 0.5.
    EXPECT_FLOAT_EQ(drop.x, 8.5f);
    EXPECT_FLOAT_EQ(drop.z, 8.5f);
    // The record must go together with the drop; if it stayed, the same coins would exist twice.
    EXPECT_TRUE(rig.session.world.sideFiles.furniture.containers.empty());
}

TEST(ReceivedBlockEvents, TheHostWakesTheUniquesWhenABlockBreaks)
{
    struct Case {
        bool host;
        BlockId before;
        BlockId after;
        bool wakes;
    };
    // Waking takes all three conditions at once: the session is the host, the cell held something
    // before, and it is air now.
    const Case cases[] = {
        {true, blocks::kStone, blocks::kAir, true},
        {true, blocks::kAir, blocks::kAir, false},  // air already: nothing broke
        {true, blocks::kAir, blocks::kStone, false},
        {false, blocks::kStone, blocks::kAir, false},  // a guest leaves it to the host
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReceivedChangeWakesUniques(c.host, c.before, c.after), c.wakes) << (&c - cases);
}

// A guest hears the host's water harden lava where it stands: the steam rises above the
// cell the change hardened, and nowhere else.
TEST(ReceivedBlockEvents, AGuestSteamsWhereTheHostsWaterHardenedLava)
{
    struct Case {
        const char* name;
        LanRole role;
        BlockId before;
        BlockId above;
        BlockId after;
        bool steams;
    };
    const Case cases[] = {
        {"lava to obsidian", LanRole::kClient, blocks::kMagma, blocks::kAir, blocks::kObsidian, true},
        {"lava to cobblestone", LanRole::kClient, blocks::kMagma, blocks::kAir, blocks::kCobblestone, true},
        {"water to stone under lava", LanRole::kClient, blocks::kWater, blocks::kMagma, blocks::kStone, true},
        {"water to stone under air", LanRole::kClient, blocks::kWater, blocks::kAir, blocks::kStone, false},
        {"air to obsidian", LanRole::kClient, blocks::kAir, blocks::kAir, blocks::kObsidian, false},
        {"the host runs its own liquids", LanRole::kHost, blocks::kMagma, blocks::kAir, blocks::kObsidian, false},
    };
    const Vector3i cell{10, 50, 10};
    for (const Case& c : cases) {
        EventRig rig(c.role);
        rig.Put(cell.x, cell.y, cell.z, c.before);
        rig.Put(cell.x, cell.y + 1, cell.z, c.above);
        // Cleared after the cells are prepared, so what is counted below comes from the event.
        rig.session.upkeep.particles.particles.clear();
        rig.Receive(BlockChangeAt(cell.x, cell.y, cell.z, c.after));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        int steam = 0;
        for (const Particle& puff : rig.session.upkeep.particles.particles) {
            // A changed block may throw particles of its own, so the steam is picked out by its
            // colour block before it is counted and placed.
            if (puff.block != kSteamColourBlock) continue;
            ++steam;
            EXPECT_NEAR(puff.x, cell.x + 0.5f, 0.31f) << c.name;
            EXPECT_NEAR(puff.y, cell.y + kSteamRise, 0.31f) << c.name;
            EXPECT_NEAR(puff.z, cell.z + 0.5f, 0.31f) << c.name;
        }
        EXPECT_EQ(steam, c.steams ? kSteamParticles : 0) << c.name;
    }
}

TEST(SimulatedBlockChange, IsWhatAGuestsOwnSimulationsMake)
{
    struct Case {
        BlockId old;
        BlockId now;
        bool simulated;
    };
    // Order matters where two rules could claim a change: water turning into fire would fit the
    // rule for spreading fire, but water as the old block is ruled out first. Sand and gravel
    // count when they land in air, tall grass or a flare, not when they replace stone, and when
    // they leave air behind.
    const Case cases[] = {
        {blocks::kWater, blocks::kFire, false},   // water first, even with fire
        {blocks::kFire, blocks::kSeaGrass, false},
        {blocks::kWood, blocks::kFire, true},
        {blocks::kFire, blocks::kAir, true},
        {blocks::kSand, blocks::kAir, true},
        {blocks::kGravel, blocks::kAir, true},
        {blocks::kSand, blocks::kStone, false},
        {blocks::kAir, blocks::kGravel, true},
        {blocks::kTallGrass, blocks::kSand, true},
        {blocks::kFlare, blocks::kSand, true},
        {blocks::kStone, blocks::kSand, false},
        {blocks::kFlowerRed, blocks::kAir, true},
        {blocks::kAir, blocks::kAir, false},
        {blocks::kStone, blocks::kAir, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSimulatedBlockChange(c.old, c.now), c.simulated) << int(c.old) << " -> " << int(c.now);
}

}  // namespace

namespace {

// A guest's edit as the host's dispatcher takes it from slot 2, standing at (8, 41, 8).
void ReceiveGuestEdit(EventRig& rig, std::vector<std::uint8_t> datagram)
{
    // The host takes the edit as coming from a seated guest, so the slot needs to be in use and
    // the guest to stand near the cells the tests edit.
    LanPeerSlot& guest = rig.session.lanSession.slots[2];
    guest.used = true;
    guest.position = {8.0f, 41.0f, 8.0f};
    // Byte 4 is passed apart from the whole datagram, so a datagram must be at least five bytes
    // long. Success means that the edit was queued; whether the world takes it is settled in the
    // drain.
    ASSERT_TRUE(LanHostHandleGameMessage(rig.session.lanSession, 2, datagram[4], datagram));
}

TEST(ReceivedBlockEvents, TheHostPassesOnAGuestsEditOnlyOnceItsWorldTookIt)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> datagram;
        bool applied;
    };
    const Case cases[] = {
        {"plain stone broken", BuildBlockChangeDatagram(4, 30, 4, blocks::kAir, 0), true},
        {"the bottom layer broken", BuildBlockChangeDatagram(4, kMinBlockY, 4, blocks::kAir, 0), false},
        {"a piece nobody knows", BuildPieceEventDatagram(33, 6, 40, 6, 31999, 0), false},
        {"a door where no piece stands", BuildPieceEventDatagram(33, 6, 40, 6, 0, 192), false},
    };
    for (const Case& c : cases) {
        EventRig rig(LanRole::kHost);
        ReceiveGuestEdit(rig, c.datagram);
        // Refused edits reach the queue too, which shows that it is the drain that turns them down
        // and not the dispatcher.
        ASSERT_EQ(rig.session.lanSession.BlockEvents().size(), 1u) << c.name;
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        EXPECT_EQ(rig.session.lanSession.voxelEventsSent, c.applied ? 1u : 0u) << c.name;
        // The note of who sent an edit must be used up for refused edits as well, or it would be
        // left for a later edit that someone else made.
        EXPECT_TRUE(rig.session.lanSession.queues.editOrigins.empty()) << c.name;
    }
}

// The weapons a guest may hold: a rocket launcher (a crater of 3 every 2.5 s) and a sword.
struct GuestWeapons {
    game::ItemRegistry items;
    std::int16_t launcher = -1;
    std::int16_t sword = -1;
    GuestWeapons()
    {
        std::string message;
        game::ItemDefinition rocket;
        rocket.id = "rocket_launcher";
        rocket.weaponKind = game::WeaponKind::kRocket;
        rocket.craterRadius = 3.0f;
        rocket.cooldown = 2.5f;
        // The index the registry returns is narrowed to 16 bits to fit a slot's held item, where
        // -1 stands for an empty hand.
        launcher = static_cast<std::int16_t>(items.Register(rocket, message));
        game::ItemDefinition blade;
        blade.id = "sword";
        blade.weaponKind = game::WeaponKind::kMelee;
        sword = static_cast<std::int16_t>(items.Register(blade, message));
    }
};

// What the guest in slot 2 and the others heard of the drain.
struct GuestHearing {
    std::vector<HeardBlockChange> toSender;
    std::size_t toOthers = 0;
};

GuestHearing HeardByGuests(EventRig& rig)
{
    GuestHearing hearing;
    std::vector<HeardRecord> toSender;
    // Records for slot 2 are kept and reduced to block changes, while those for anyone else are
    // merely counted, whatever they carry.
    for (const HeardRecord& record : rig.listeners.Heard()) {
        if (record.toSlot == 2)
            toSender.push_back(record);
        else
            ++hearing.toOthers;
    }
    hearing.toSender = BlockChangesIn(toSender);
    return hearing;
}

TEST(ReceivedBlockEvents, AGuestBlastsOnlyWithAWeaponThatMakesThatCraterAtItsRate)
{
    GuestWeapons weapons;
    struct Case {
        const char* name;
        bool launcherHeld;
        bool swordHeld;
        std::uint8_t blast;
        int shots;        // sent at once
        int applied;      // of them
    };
    // Blasts are in tenths and the launcher's crater is 3 blocks, so 30 and 20 are within its
    // reach and 120, a radius of 12, is not. With 2.5 seconds between shots, twenty in one drain
    // leave 2 applied and 18 refused.
    const Case cases[] = {
        {"nothing in hand", false, false, 30, 1, 0},
        {"a sword makes no crater", false, true, 30, 1, 0},
        {"the launcher's own crater", true, false, 30, 1, 1},
        {"a smaller one is what a near miss leaves", true, false, 20, 1, 1},
        {"a crater larger than the launcher's", true, false, 120, 1, 0},
        {"twenty at once: a late shot and the next", true, false, 30, 20, 2},
    };
    for (const Case& c : cases) {
        EventRig rig(LanRole::kHost);
        // The session keeps a pointer to the registry, so the weapons are declared outside the
        // loop and outlive each rig.
        rig.session.items = &weapons.items;
        rig.session.lanSession.slots[2].heldItem =
            c.launcherHeld ? weapons.launcher : c.swordHeld ? weapons.sword : std::int16_t{-1};
        for (int shot = 0; shot < c.shots; ++shot)
            ReceiveGuestEdit(rig, BuildBlockChangeDatagram(8 + shot % 5, 38, 8, blocks::kAir, c.blast));
        // Forgetting comes after the sending and before the drain, so what the guests heard is the
        // drain's work alone.
        rig.listeners.Forget();
        // The cube reaches above the ground and holds air from the start, so a refused blast is
        // checked against this count and not against zero.
        const int airBefore = CountAirAround(rig, {8, 38, 8}, 6);
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));

        EXPECT_EQ(rig.session.lanSession.voxelEventsSent, static_cast<std::uint32_t>(c.applied)) << c.name;
        EXPECT_EQ(rig.At(8, 38, 8) == blocks::kAir, c.applied > 0) << c.name;
        const GuestHearing hearing = HeardByGuests(rig);
        // Every refused blast goes back to the sender with the real block of its cell.
        ASSERT_EQ(hearing.toSender.size(), static_cast<std::size_t>(c.shots - c.applied)) << c.name;
        for (const HeardBlockChange& answer : hearing.toSender) {
            // The answer is a plain change of one cell; with a blast size in it, the sender would
            // break a crater that the host refused.
            EXPECT_EQ(answer.blast, 0) << c.name;
            // Compared with the world as it is now and not with stone, since the cell of a refused
            // shot can lie inside the crater of an accepted one.
            EXPECT_EQ(answer.block, rig.At(answer.x, answer.y, answer.z)) << c.name;
        }
        EXPECT_EQ(hearing.toOthers > 0, c.applied > 0) << c.name << ": only what the world took reaches the others";
        if (c.applied == 0) {
            EXPECT_EQ(CountAirAround(rig, {8, 38, 8}, 6), airBefore) << c.name;
        }
    }
}

TEST(ReceivedBlockEvents, AGuestsBlastSparesTheProtectedBoxBesideIt)
{
    GuestWeapons weapons;
    EventRig rig(LanRole::kHost);
    rig.session.items = &weapons.items;
    rig.session.lanSession.slots[2].heldItem = weapons.launcher;
    World& world = rig.TheWorld();
    // The box begins one cell beside the blast's centre, well within its radius of 3, so the loop
    // below would find air if the crater ignored it. The cell at x = 6 is two away on the open
    // side and has to break.
    world.marks.protectedBoxes.push_back(BlockBox{9, 11, 36, 39, 7, 9});
    ReceiveGuestEdit(rig, BuildBlockChangeDatagram(8, 38, 8, blocks::kAir, 30));
    DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));

    EXPECT_EQ(rig.At(6, 38, 8), blocks::kAir) << "outside the box the crater opens";
    for (int y = 36; y <= 39; ++y)
        for (int z = 7; z <= 9; ++z)
            for (int x = 9; x <= 11; ++x) EXPECT_EQ(rig.At(x, y, z), blocks::kStone) << x << "," << y << "," << z;
}

TEST(ReceivedBlockEvents, AGuestsPieceMustFitWhereItLands)
{
    EventRig rig(LanRole::kHost);
    game::FurnitureCatalog catalog;
    game::FurniturePiece bench;
    bench.width = 2;
    catalog.pieces.push_back(bench);
    // Item 500 leads to the bench in two steps: the index maps 500 to entry 0 of the items, and
    // that entry names piece 0. Both must agree, or the host could not tell how wide the piece is.
    catalog.items.push_back({0, game::kNoFurnitureMaterial, 500});
    catalog.itemIndex[500] = 0;
    rig.app.furniture = &catalog;
    rig.Put(7, 40, 6, blocks::kStone);
    struct Case {
        Vector3i origin;
        bool placed;
    };
    // Its second cell runs into stone at (7, 40, 6); one row over it fits.
    for (const Case c : {Case{{6, 40, 6}, false}, Case{{6, 40, 7}, true}}) {
        // Both cases share one rig, so the counter keeps what earlier edits added and only its
        // growth tells whether this piece was passed on.
        const std::uint32_t before = rig.session.lanSession.voxelEventsSent;
        ReceiveGuestEdit(rig, BuildPieceEventDatagram(33, c.origin.x, c.origin.y, c.origin.z, 500, 0));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        EXPECT_EQ(rig.session.lanSession.voxelEventsSent - before, c.placed ? 1u : 0u) << c.origin.z;
        EXPECT_EQ(FindPieceAt(rig.TheWorld().marks.pieceStore, c.origin.x, c.origin.y, c.origin.z) != nullptr, c.placed);
    }
}

}  // namespace
