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
#include "session/play/hand/block_breaking.h"
#include "session/frame/input/hand_world_of.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world/world_fixture.h"
#include "session/frame/step/room_worlds.h"
#include "support/lan_loopback.h"
#include "session/combat_fixture.h"
#include "content/item_definition.h"
#include "creatures/world/creature_world.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "session/frame/dungeons/dungeon_frame.h"
#include "session/frame/dungeons/dungeon_traps_frame.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/combat/stalactite_shaking.h"
#include "session/play/dungeons/jailer_key.h"
#include "session/play/dungeons/skull_gate.h"
#include "session/play/meteors/meteor_showers.h"
#include "session/play/world_changes/creature_world_changes.h"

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
        listeners.Listen(lan, LanRole::kHost);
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
    for (const LanRole role : {LanRole::kHost, LanRole::kClient}) {
        for (const DigCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (role == LanRole::kHost ? " on the host" : " on a guest"));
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
            EventRig peer(role == LanRole::kHost ? LanRole::kClient : LanRole::kHost);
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
        LanRole role;
        std::size_t simulationSends;
        std::size_t handSends;
    };
    for (const RoleCase& c : {RoleCase{LanRole::kHost, 1, 1}, RoleCase{LanRole::kClient, 0, 1}, RoleCase{LanRole::kNone, 0, 0}}) {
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

// The world's own changes, made by whoever breaks, floods or blasts cells in a hosted game:
// what the peers hear of them once the frame's edits are drained.
using BreakerSession = combat_testing::CombatSession;
constexpr std::int32_t kBreakerFloor = combat_testing::kFloor;
constexpr std::int32_t kCaveCeiling = kBreakerFloor + 8;

// The block events the peers heard, each as the slot it went to and its bytes in hex.
std::vector<std::string> HeardBlockEvents(LanListeners& listeners)
{
    std::vector<std::string> lines;
    for (const HeardRecord& record : listeners.Heard()) {
        if (!IsLanMessage(record.bytes, 32, 19)) continue;
        std::string line = std::to_string(record.toSlot) + (record.reliable ? " r " : " u ");
        constexpr char kHex[] = "0123456789abcdef";
        for (const std::uint8_t byte : record.bytes) {
            line += kHex[byte >> 4];
            line += kHex[byte & 15];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

WorldChangeFrame BreakerStep(const std::vector<Vector3>& players)
{
    WorldChangeFrame frame;
    frame.stepSeconds = 1.0f / 60.0f;
    frame.players = players;
    return frame;
}

void RunWorldChangeStep(BreakerSession& s, const std::vector<Vector3>& players)
{
    RunCreatureWorldChanges(CombatWorldOf(s.session), BreakerStep(players));
}

void HangStalactiteRun(World& world, std::int32_t x, std::int32_t z)
{
    for (std::int32_t cx = 0; cx < 32; ++cx)
        for (std::int32_t cz = 0; cz < 32; ++cz)
            world_testing::PutBlock(world, cx, kCaveCeiling, cz, blocks::kStone);
    world_testing::PutBlock(world, x, kCaveCeiling - 1, z, blocks::kStalactiteStone);
    world_testing::PutBlock(world, x, kCaveCeiling - 2, z, blocks::kStalactiteStoneTip);
}

void UseKeyOnGate(BreakerSession& s)
{
    World& world = *s.session.world.world;
    for (std::int32_t y = kBreakerFloor + 1; y <= kBreakerFloor + 3; ++y)
        world_testing::PutBlock(world, 10, y, 12, blocks::kLockedGate);
    game::ItemDefinition key;
    key.id = kDungeonKeyItem;
    bool useTaken = false;
    const Vector3 eye = EyePosition(s.session.player.playerBody);
    const SkullKeyPress press{true, false, useTaken, &key, eye, {0.0f, 0.0f, 1.0f}, eye};
    DungeonPlay play = DungeonPlayOf(s.session);
    ASSERT_TRUE(UseSkullKey(play, press));
}

void CollapseTrapFloor(BreakerSession& s)
{
    World& world = *s.session.world.world;
    for (std::int32_t x = 9; x <= 11; ++x)
        for (std::int32_t z = 9; z <= 11; ++z)
            world_testing::PutBlock(world, x, kBreakerFloor, z, blocks::kCrackedFloor);
    auto plan = std::make_shared<DungeonPlan>();
    plan->traps.push_back({0, 10, kBreakerFloor + 1, 10, 1, 0, 1});
    s.session.world.dungeons.currentPlan = plan;
    s.session.timing.simDt = 1.0 / 60.0;
    s.session.timing.frameDt = 1.0 / 60.0;
    for (int i = 0; i < 40; ++i) RunSessionDungeonTraps(s.session);
}

void StrikeMeteor(BreakerSession& s)
{
    game::MeteorRules& rules = s.session.rules.tuning.meteors;
    rules.minDanger = 1;
    rules.cores = {blocks::kAdamantite};
    s.session.player.playerCombat.maxHealth = s.session.player.playerCombat.health = 1000.0f;
    const Vector3 feet = BreakerSession::Feet();
    ASSERT_TRUE(s.session.world.meteors.shower.AddMeteor({feet.x + 6.0f, feet.y, feet.z}, rules.craterRadius, 0.5f));
    MeteorFrame frame;
    frame.simSeconds = 0.05f;
    for (int i = 0; i < 12; ++i) RunMeteorShowers(CombatWorldOf(s.session), nullptr, frame);
}

void RepairSettlementBlock(BreakerSession& s)
{
    const Vector3i cell{4, kBreakerFloor, 4};
    s.session.world.world->SetBlock(cell.x, cell.y, cell.z, blocks::kAir);
    s.session.world.clock.day = 3;
    s.session.world.clock.hour = 10.0f;
    s.session.world.settlementRepairs.entries.push_back({cell, blocks::kCobblestone, 2 * 24.0 + 10.0});
    for (int step = 0; step < 5 * 60 + 1; ++step) RunWorldChangeStep(s, {{60.0f, kBreakerFloor + 1.0f, 4.5f}});
}

// Each breaker of the world tells the peers of its cells, one event each (a blast one event
// with its size), from the roles it always did, byte for byte as before the drain sent them.
TEST(DrainBlockEdits, TheWorldsOwnBreaksReachThePeersAsTheyAlwaysDid)
{
    struct Case {
        const char* name;
        LanRole role;
        std::function<void(BreakerSession&)> change;
        std::vector<std::string> heard;
    };
    const auto effectBreaks = [](BreakerSession& s) {
        std::vector<Vector3i>& broken = s.Creatures().changeRequests.brokenBlocks;
        broken = {{2, kBreakerFloor, 20}, {3, kBreakerFloor, 20}};
        RunWorldChangeStep(s, {BreakerSession::Feet()});
    };
    const std::vector<Case> cases{
        {"a creature's effect breaks two blocks", LanRole::kHost, effectBreaks,
         {"-1 r 56454c4b200200000046000000140000000000",
          "-1 r 56454c4b200300000046000000140000000000"}},
        {"the same on a guest", LanRole::kClient, effectBreaks,
         {"0 r 56454c4b200200000046000000140000000000",
          "0 r 56454c4b200300000046000000140000000000"}},
        {"a boss breaks a block of its room", LanRole::kHost,
         [](BreakerSession& s) {
             s.Creatures().changeRequests.bossBreaks = {{5, kBreakerFloor, 5}};
             RunWorldChangeStep(s, {BreakerSession::Feet()});
         },
         {"-1 r 56454c4b200500000046000000050000000000"}},
        {"a creature's blast", LanRole::kHost,
         [](BreakerSession& s) {
             s.Creatures().changeRequests.explosions.push_back({{12.5f, kBreakerFloor + 0.5f, 12.5f}, 2.0f});
             RunWorldChangeStep(s, {});
         },
         {"-1 r 56454c4b200c000000460000000c0000000014"}},
        {"a boss floods a sealed wall", LanRole::kHost,
         [](BreakerSession& s) {
             world_testing::PutBlock(*s.session.world.world, 6, kBreakerFloor - 2, 5, blocks::kWater);
             s.Creatures().changeRequests.bossFloods = {{5, kBreakerFloor - 2, 5}};
             RunWorldChangeStep(s, {BreakerSession::Feet()});
         },
         {"-1 r 56454c4b200500000044000000050000000800"}},
        {"a settlement block comes back", LanRole::kHost, RepairSettlementBlock,
         {"-1 r 56454c4b200400000046000000040000002900"}},
        {"a hit breaks a stalactite run", LanRole::kHost,
         [](BreakerSession& s) {
             HangStalactiteRun(*s.session.world.world, 14, 14);
             s.DrainEdits();
             ASSERT_TRUE(BreakStalactiteAt(s.session.world, {14, kCaveCeiling - 1, 14}));
         },
         {"-1 r 56454c4b200e0000004d0000000e0000000000", "-1 r 56454c4b200e0000004c0000000e0000000000"}},
        {"a meteor blasts its crater and leaves a core", LanRole::kHost, StrikeMeteor,
         {"-1 r 56454c4b2010000000470000000a0000000010",
          "-1 r 56454c4b2010000000450000000a0000008900"}},
        {"a trap's floor collapses", LanRole::kHost, CollapseTrapFloor,
         {"-1 r 56454c4b2009000000460000000b0000000000",
          "-1 r 56454c4b2009000000460000000a0000000000",
          "-1 r 56454c4b200900000046000000090000000000",
          "-1 r 56454c4b200a000000460000000b0000000000",
          "-1 r 56454c4b200a000000460000000a0000000000",
          "-1 r 56454c4b200a00000046000000090000000000",
          "-1 r 56454c4b200b000000460000000b0000000000",
          "-1 r 56454c4b200b000000460000000a0000000000",
          "-1 r 56454c4b200b00000046000000090000000000"}},
        {"a skull key melts a gate", LanRole::kHost, UseKeyOnGate,
         {"-1 r 56454c4b200a000000480000000c0000000000",
          "-1 r 56454c4b200a000000490000000c0000000000",
          "-1 r 56454c4b200a000000470000000c0000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BreakerSession s;
        LanListeners listeners;
        listeners.Listen(s.session.lanSession, c.role);
        s.DrainEdits();
        c.change(s);
        s.DrainEdits();
        EXPECT_EQ(HeardBlockEvents(listeners), c.heard);
    }
}

}  // namespace
