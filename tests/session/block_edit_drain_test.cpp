#include "session/play/upkeep/block_edit_drain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "net/lan_session.h"
#include "render/inert_render_device.h"
#include "scene/chunk_meshing.h"
#include "session/frame/events/received_block_events.h"
#include "session/event_rig.h"
#include "session/frame/input/block_breaking.h"
#include "session/frame/input/held_item.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world/world_fixture.h"
#include "session/frame/step/room_worlds.h"
#include "support/lan_loopback.h"

namespace {

using event_testing::EventRig;
using event_testing::kGroundY;

constexpr std::int32_t kTop = kGroundY + 1;  // the first air cell above the stone

// A device that draws nothing and records every section draw by its place and index count.
class DrawRecorder final : public InertRenderDevice {
public:
    struct Draw {
        Vector3 position;
        std::uint32_t indices = 0;
        bool operator==(const Draw& other) const
        {
            return position.x == other.position.x && position.y == other.position.y &&
                   position.z == other.position.z && indices == other.indices;
        }
    };
    std::vector<Draw> draws;

    GpuMesh CreateMesh(const MeshData& data) override
    {
        GpuMesh mesh;
        if (data.indices.empty()) return mesh;
        mesh.vertexBuffer = ++handles_;
        mesh.indexBuffer = mesh.vertexBuffer;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }
    void DrawChunkMesh(const GpuMesh& mesh, const Vector3& position, float) override
    {
        draws.push_back({position, mesh.indexCount});
    }
    void DrawChunkMeshRuns(const GpuMesh& mesh, const Vector3& position, float, const IndexRun*, std::uint32_t,
                           std::uint32_t) override
    {
        draws.push_back({position, mesh.indexCount});
    }

private:
    std::uint64_t handles_ = 0;
};

BlockId RollingGround(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::int32_t ground = 36 + (((x * 7) ^ (z * 13)) & 3);
    if (y < ground) return blocks::kStone;
    if (y == ground) return blocks::kGrass;
    return y <= 37 ? blocks::kWater : blocks::kAir;
}

// Two columns side by side, meshed by the game's own mesher on the main thread.
struct MeshedWorld {
    World world{1, 0, WorldBindings{nullptr, MakeChunkSectionMesher(), nullptr, 0}};
    WorldDrawing drawing;
    DrawRecorder device;
    LanSession lan;
    LanListeners listeners;
    std::vector<BlockEdit> drained;

    MeshedWorld()
    {
        world_testing::AddColumn(world, 0, 0, RollingGround);
        world_testing::AddColumn(world, 1, 0, RollingGround);
        RemeshAll(world, drawing, &device);
        listeners.Listen(lan, kLanRoleHost);
    }

    void Drain() { DrainBlockEdits(world, drawing, &device, lan, drained); }
};

PlacedFurniture Bench(std::int32_t x, std::int32_t y, std::int32_t z)
{
    PlacedFurniture piece;
    piece.x = x;
    piece.y = y;
    piece.z = z;
    piece.item = 77;
    piece.width = 2;
    return piece;
}

// One frame's mixed edits: the block light switched off and on, the hand's digs and placings (a lantern among them, one cell on
// the border between the columns), a forge broken by one half, the ground under a crop, a
// piece's cell, a blast, the simulations' batched writes and a peer's change.
const std::vector<std::function<void(World&)>>& FrameOfEdits()
{
    static const std::vector<std::function<void(World&)>> edits = {
        [](World& w) { w.SetBlockLightEnabled(false); },
        [](World& w) { w.SetBlockLightEnabled(true); },
        [](World& w) { w.SetBlock(5, 36, 5, blocks::kAir, BlockEditCause::kHand); },
        [](World& w) { w.SetBlock(31, kTop, 4, blocks::kCobblestone, BlockEditCause::kHand); },
        [](World& w) { w.SetBlock(8, kTop, 8, blocks::kLantern, BlockEditCause::kHand); },
        [](World& w) {
            w.SetBlock(12, kTop, 12, blocks::kForge, BlockEditCause::kHand);
            w.StoreBlockState(13, kTop, 12, kStateSecondHalf);
            w.SetBlock(13, kTop, 12, blocks::kForge, BlockEditCause::kHand);
        },
        [](World& w) { w.SetBlock(13, kTop, 12, blocks::kAir, BlockEditCause::kHand); },
        [](World& w) { w.PlantCrop({20, kTop, 20}, 0, 0); },
        [](World& w) { w.SetBlock(20, kTop - 1, 20, blocks::kAir, BlockEditCause::kHand); },
        [](World& w) { w.SetPieceBlocks(Bench(24, kTop, 6), false); },
        [](World& w) { w.SetBlock(25, kTop, 6, blocks::kAir, BlockEditCause::kHand); },
        [](World& w) { w.BlastSphere({40.5f, 36.5f, 16.5f}, 3.0f, {}); },
        [](World& w) {
            SectionKeyList batch;
            for (std::int32_t x = 2; x < 6; ++x) w.SetBlockQuiet(x, kTop, 28, blocks::kSand, &batch);
            w.FlushRemeshList(batch);
        },
        [](World& w) { w.SetBlock(50, kTop, 9, blocks::kPlanks, BlockEditCause::kReceived); },
    };
    return edits;
}

void WorkOffRelighting(World& world, WorldDrawing& drawing, IRenderDevice& device)
{
    while (ProcessRelightQueue(world, drawing, &device, 1e9)) {
    }
}

std::vector<DrawRecorder::Draw> DrawnSections(MeshedWorld& meshed)
{
    Matrix4 everything;
    everything.m[15] = 1.0f;  // no side plane cuts anything away
    meshed.drawing.occlusionCulling = 0;
    meshed.device.draws.clear();
    DrawWorld(meshed.drawing, meshed.world, &meshed.device, everything, {32.0f, 80.0f, 16.0f});
    return meshed.device.draws;
}

// The edits of a frame replayed twice: drained after every single edit, as each used to be
// meshed, recorded for the save and sent at once, and drained once at the end of the frame.
// Blocks, light, the meshes drawn, the changed cells saved and the block events sent come
// out the same.
TEST(DrainBlockEdits, OneDrainAFrameGivesWhatADrainAfterEveryEditGives)
{
    MeshedWorld everyEdit;
    MeshedWorld onceAFrame;
    for (const auto& edit : FrameOfEdits()) {
        edit(everyEdit.world);
        everyEdit.Drain();
        edit(onceAFrame.world);
    }
    // A save in the middle of the frame reads the changed cells the drain has not seen yet.
    const EditLists savedBeforeTheDrain = onceAFrame.world.SavedEdits();
    onceAFrame.Drain();
    EXPECT_FALSE(savedBeforeTheDrain.empty());
    EXPECT_EQ(savedBeforeTheDrain, everyEdit.world.SavedEdits());
    EXPECT_EQ(onceAFrame.world.SavedEdits(), everyEdit.world.SavedEdits());

    for (const std::uint64_t key : {ColumnKey(0, 0), ColumnKey(1, 0)}) {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            const SectionSlot& a = everyEdit.world.blocks.columns.at(key).slots[s];
            const SectionSlot& b = onceAFrame.world.blocks.columns.at(key).slots[s];
            ASSERT_EQ(a.section != nullptr, b.section != nullptr) << s;
            if (a.section) {
                EXPECT_TRUE(std::equal(a.section->blocks.begin(), a.section->blocks.end(), b.section->blocks.begin()))
                    << s;
            }
        }
    }
    EXPECT_EQ(everyEdit.world.light.relightQueue, onceAFrame.world.light.relightQueue);
    for (const Vector3& at : {Vector3{8.5f, 41.5f, 9.5f}, Vector3{40.5f, 36.5f, 16.5f}, Vector3{20.5f, 39.5f, 20.5f}}) {
        EXPECT_EQ(everyEdit.world.BlockLightAt(at), onceAFrame.world.BlockLightAt(at));
        EXPECT_EQ(everyEdit.world.SkyLightAt(at), onceAFrame.world.SkyLightAt(at));
    }

    WorkOffRelighting(everyEdit.world, everyEdit.drawing, everyEdit.device);
    WorkOffRelighting(onceAFrame.world, onceAFrame.drawing, onceAFrame.device);
    const std::vector<DrawRecorder::Draw> drawnEveryEdit = DrawnSections(everyEdit);
    EXPECT_FALSE(drawnEveryEdit.empty());
    EXPECT_EQ(drawnEveryEdit, DrawnSections(onceAFrame));
    EXPECT_EQ(everyEdit.world.meshes.totalVertices, onceAFrame.world.meshes.totalVertices);

    const auto cellsOf = [](LanListeners& listeners) {
        std::vector<std::string> cells;
        for (const HeardBlockChange& sent : listeners.BlockChanges())
            cells.push_back(std::to_string(sent.x) + "," + std::to_string(sent.y) + "," + std::to_string(sent.z) +
                            "=" + std::to_string(sent.block));
        return cells;
    };
    // The hand's edits, then the host's simulation writes; the crop, the piece, the cells that
    // went with others (the forge's other half among them), the blast and the peer's change
    // are not block changes of this instance's own.
    const std::vector<std::string> expected = {
        "5,36,5=0",   "31,40,4=41", "8,40,8=" + std::to_string(blocks::kLantern), "12,40,12=30", "13,40,12=30",
        "13,40,12=0", "20,39,20=0", "25,40,6=0", "2,40,28=5", "3,40,28=5", "4,40,28=5", "5,40,28=5"};
    EXPECT_EQ(cellsOf(everyEdit.listeners), expected);
    EXPECT_EQ(cellsOf(onceAFrame.listeners), expected);
}

// The meshes of an edit are ready after the drain of its frame, not before it.
TEST(DrainBlockEdits, TheDrainMeshesWhatTheEditsTouched)
{
    MeshedWorld meshed;
    const SectionSlot& slot = meshed.world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(kTop)];
    const std::uint32_t before = slot.triangleCount;
    meshed.world.SetBlock(10, kTop, 10, blocks::kStone, BlockEditCause::kHand);
    EXPECT_EQ(slot.triangleCount, before);
    meshed.Drain();
    EXPECT_GT(slot.triangleCount, before);
    EXPECT_TRUE(meshed.world.edits.edits.empty());
    EXPECT_TRUE(meshed.world.edits.sectionsNow.empty());
}

struct DigCase {
    const char* name;
    std::function<void(World&)> prepare;
    Vector3i dug;
    std::vector<Vector3i> sent;
};

// A dig in a networked session: the dug cell goes to the peers once, from a host and from a
// guest alike; what went with it (a crop standing on it, the rest of a piece, a forge's
// other half) every peer's world takes away itself.
TEST(DrainBlockEdits, ADigSendsItsCellOnce)
{
    const std::vector<DigCase> cases = {
        {"stone", [](World&) {}, {5, kGroundY, 5}, {{5, kGroundY, 5}}},
        {"the ground under a crop", [](World& w) { w.PlantCrop({6, kTop, 6}, 0, 0); }, {6, kGroundY, 6},
         {{6, kGroundY, 6}}},
        {"a piece's cell", [](World& w) { w.SetPieceBlocks(Bench(8, kTop, 8), false); }, {9, kTop, 8}, {{9, kTop, 8}}},
        {"a forge half",
         [](World& w) {
             world_testing::PutBlock(w, 10, kTop, 10, blocks::kForge);
             world_testing::PutBlock(w, 11, kTop, 10, blocks::kForge);
             w.StoreBlockState(11, kTop, 10, kStateSecondHalf);
         },
         {10, kTop, 10},
         {{10, kTop, 10}}},
    };
    for (const std::uint8_t role : {kLanRoleHost, kLanRoleClient}) {
        for (const DigCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (role == kLanRoleHost ? " on the host" : " on a guest"));
            EventRig rig(role);
            c.prepare(rig.TheWorld());
            rig.DrainEdits();
            rig.listeners.Forget();  // the preparation's own edits are gone

            HandWorld hand = WorldOfHand(rig.session);
            BreakBlock(hand, c.dug);
            rig.DrainEdits();
            std::vector<Vector3i> sent;
            for (const HeardBlockChange& event : rig.listeners.BlockChanges()) {
                EXPECT_EQ(event.block, blocks::kAir);
                EXPECT_EQ(event.blast, 0u);
                sent.push_back({event.x, event.y, event.z});
            }
            EXPECT_EQ(sent, c.sent);
            EXPECT_EQ(rig.At(c.dug.x, c.dug.y, c.dug.z), blocks::kAir);

            // The peer that hears the one event ends with the same cells.
            EventRig peer(role == kLanRoleHost ? kLanRoleClient : kLanRoleHost);
            c.prepare(peer.TheWorld());
            peer.DrainEdits();
            for (const HeardBlockChange& event : rig.listeners.BlockChanges())
                peer.Receive(event_testing::BlockChangeAt(event.x, event.y, event.z, event.block));
            DrainReceivedBlockEvents(BlockEventsWorldOf(peer.session));
            peer.DrainEdits();
            for (std::int32_t x = 4; x < 13; ++x)
                for (std::int32_t z = 4; z < 13; ++z)
                    for (std::int32_t y = kGroundY; y <= kTop + 1; ++y)
                        EXPECT_EQ(peer.At(x, y, z), rig.At(x, y, z)) << x << "," << y << "," << z;
        }
    }
}

// Whoever applies a peer's change sends nothing back; the simulations' writes go out from
// the host only, and nothing leaves a session without a network role.
TEST(DrainBlockEdits, OnlyTheCausesThatAreThisInstancesOwnAreSent)
{
    struct RoleCase {
        std::uint8_t role;
        std::size_t simulationSends;
        std::size_t handSends;
    };
    for (const RoleCase& c : {RoleCase{kLanRoleHost, 1, 1}, RoleCase{kLanRoleClient, 0, 1}, RoleCase{kLanRoleNone, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        EventRig rig(c.role);
        rig.Receive(event_testing::BlockChangeAt(3, kGroundY, 3, blocks::kAir));
        DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
        rig.DrainEdits();
        EXPECT_EQ(rig.At(3, kGroundY, 3), blocks::kAir);
        EXPECT_TRUE(rig.listeners.BlockChanges().empty());

        SectionKeyList batch;
        rig.TheWorld().SetBlockQuiet(4, kTop, 4, blocks::kSand, &batch);
        rig.TheWorld().FlushRemeshList(batch);
        rig.DrainEdits();
        EXPECT_EQ(rig.listeners.BlockChanges().size(), c.simulationSends);

        rig.listeners.Forget();
        rig.TheWorld().SetBlock(7, kTop, 7, blocks::kStone, BlockEditCause::kHand);
        rig.DrainEdits();
        EXPECT_EQ(rig.listeners.BlockChanges().size(), c.handSends);
    }
}

// The simulations see every full edit once, whether their step comes before or after the
// frame's drain, and never their own quiet writes.
TEST(DrainBlockEdits, FullEditsWakeTheSimulationsOnceAcrossTheDrain)
{
    World world;
    world_testing::AddColumn(world, 0, 0, event_testing::StoneGround);
    world.SetBlock(1, kTop, 1, blocks::kStone);
    std::vector<Vector3i> woken;
    world.TakeChangedBlocks(woken);
    EXPECT_EQ(woken, (std::vector<Vector3i>{{1, kTop, 1}}));

    world.SetBlock(2, kTop, 2, blocks::kStone);
    world.SetBlockQuiet(3, kTop, 3, blocks::kStone, nullptr);
    LanSession lan;
    std::vector<BlockEdit> drained;
    WorldDrawing drawing;
    DrainBlockEdits(world, drawing, nullptr, lan, drained);
    world.SetBlock(4, kTop, 4, blocks::kStone);
    world.TakeChangedBlocks(woken);
    EXPECT_EQ(woken, (std::vector<Vector3i>{{2, kTop, 2}, {4, kTop, 4}}));
    world.TakeChangedBlocks(woken);
    EXPECT_TRUE(woken.empty());
}

}  // namespace
