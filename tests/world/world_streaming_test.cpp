/*
 * Drives column streaming, meshing and unloading over flat stone ground, with a mesher that makes
 * one quad per non-empty section and a device that tracks live meshes. Most tests call the
 * streaming step until nothing is outstanding; others put columns, requests or finished jobs into
 * the queues by hand to force one situation. The world holds blocks, slots and queues, and the
 * drawing object holds the device's meshes, so a mesh goes from a job to a slot and then to the
 * device. Results put into the job pool by hand go in under its mutex, together with their atomic
 * count, because workers share it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <set>

#include "platform/system_info.h"
#include "support/mesh_tracking_device.h"
#include "support/wait_until.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world_fixture.h"

namespace {

// Sections are 32 blocks high and slot 14 starts at y 0, so the ground fills slot 14 and the lower
// 29 layers of slot 15 (y 32 to 63). Slots from 16 up are all air.
constexpr std::int32_t kGroundTop = 60;     // stone up to y 60, air above
constexpr std::int32_t kSampleHeight = 70;  // what the spawn search is told

// Flat stone ground, the same on every thread; records the furniture questions it is asked.
class FlatSource : public ColumnSource {
public:
    std::vector<WorldFurniturePlacement> placements;
    // Neither pointer is owned. The mutex is locked whenever the list is set, so both must be set
    // together, and both must outlive the source.
    std::vector<std::pair<std::int32_t, std::int32_t>>* furnitureAsks = nullptr;
    std::mutex* askMutex = nullptr;

    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        // A null entry is a slot that was not asked for and is skipped. Layers rise with ly, so
        // the first one above the ground ends the section: with sy 1 the last filled layer is ly
        // 28, since 32 + 28 = 60.
        for (ChunkSection* section : sections) {
            if (section == nullptr) continue;
            for (int ly = 0; ly < 32; ++ly) {
                if (32 * section->sy + ly > kGroundTop) break;
                for (int lz = 0; lz < 32; ++lz)
                    for (int lx = 0; lx < 32; ++lx) section->Set(lx, ly, lz, blocks::kStone);
            }
        }
    }
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {kSampleHeight, 2, 0.0f, 0.0f}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    void CollectFurniturePlacements(std::int32_t x, std::int32_t z, std::int32_t,
                                    std::vector<WorldFurniturePlacement>& out) override
    {
        if (furnitureAsks != nullptr) {
            // Several sources made by one factory append to the same list, possibly from different
            // threads.
            std::lock_guard<std::mutex> lock(*askMutex);
            furnitureAsks->emplace_back(ColumnOf(x), ColumnOf(z));
        }
        // Hands over all placements whatever area was asked about, so the caller has to pick out
        // those of its own column.
        out.insert(out.end(), placements.begin(), placements.end());
    }
};

// One quad for any section with blocks.
void QuadMesher(const SectionMeshInput& input, MeshData& out)
{
    out.vertices.clear();
    out.indices.clear();
    // The output is cleared before this return, so an empty section yields an empty mesh and not
    // what the buffers held before.
    if (input.section == nullptr || input.section->nonAirCount == 0) return;
    out.vertices.resize(4);
    // Six indices are two triangles; the triangle totals checked further down rest on that.
    out.indices = {0, 1, 2, 0, 2, 3};
}

WorldBindings FlatBindings(std::int32_t workers)
{
    WorldBindings bindings;
    // Makes a fresh source on each call, so no two callers share one.
    bindings.makeColumnSource = [](const GenerationParams&) -> std::unique_ptr<ColumnSource> {
        return std::make_unique<FlatSource>();
    };
    bindings.mesher = QuadMesher;
    bindings.workerThreads = workers;
    return bindings;
}

// The limit is a squared distance in columns. The tests pass radius * (radius + 1): 42 for radius
// 6, 12 for 3 and 6 for 2. The scan reaches 17 columns each way, which holds any disk with a limit
// below 18 * 18 = 324; a larger one would be cut off.
std::set<std::pair<std::int32_t, std::int32_t>> DiskAround(std::int32_t cx, std::int32_t cz, std::int64_t limit)
{
    std::set<std::pair<std::int32_t, std::int32_t>> disk;
    for (std::int32_t dz = -17; dz <= 17; ++dz)
        for (std::int32_t dx = -17; dx <= 17; ++dx)
            if (dx * dx + dz * dz <= limit) disk.emplace(cx + dx, cz + dz);
    return disk;
}

std::set<std::pair<std::int32_t, std::int32_t>> LoadedColumns(const World& world)
{
    std::set<std::pair<std::int32_t, std::int32_t>> loaded;
    for (const auto& entry : world.blocks.columns) loaded.emplace(ColumnKeyX(entry.first), ColumnKeyZ(entry.first));
    return loaded;
}

bool Settled(const World& world)
{
    // The centre check matters for a new world: its lists are empty and no job is in flight, so
    // without that check it would count as settled before its first step.
    return world.streaming.wantedColumns.empty() && world.streaming.pendingMeshRequests.empty() && world.streaming.jobsInFlight == 0 &&
           world.streaming.centreCx != kUnknownCentre;
}

void StreamUntilSettled(World& world, WorldDrawing& drawing, const Vector3& position, IRenderDevice& device)
{
    // The streaming step runs inside the polled condition, so each poll also takes in what workers
    // have finished. Waiting without stepping would never settle.
    testing_support::WaitUntil([&] {
        UpdateWorldStreaming(world, drawing, position, &device, 1);
        return Settled(world);
    });
}

// The height of 70 lies in slot 16 (y 64 to 95), and the half column offset keeps the point away
// from column borders.
Vector3 CentreOfColumn(std::int32_t cx, std::int32_t cz) { return Vector3(32.0f * cx + 16.0f, 70.0f, 32.0f * cz + 16.0f); }

TEST(WorldStreaming, RadiusSixWantsTheDiskAndKeepsOneRingMore)
{
    World world;
    // IsColumnKept measures from the stored centre, so the centre is set by hand before the first
    // question.
    world.streaming.centreCx = 0;
    world.streaming.centreCz = 0;
    world.streaming.centreSection = 16;
    const struct {
        std::int32_t cx, cz;
        bool kept;
    } cases[] = {{6, 0, true}, {6, 2, true}, {7, 0, true}, {7, 2, true}, {7, 3, false}, {0, -8, false}, {-5, 5, true}};
    // Squared distances decide: (7, 2) gives 53 and is kept, (7, 3) gives 58 and is not. That fits
    // the disk rule for one radius more, 7 * 8 = 56.
    for (const auto& c : cases) EXPECT_EQ(world.IsColumnKept(c.cx, c.cz), c.kept) << c.cx << "," << c.cz;

    MeshTrackingDevice device;
    world.UpdateColumnSet(0, 0);
    std::set<std::pair<std::int32_t, std::int32_t>> wanted;
    for (std::uint64_t key : world.streaming.wantedColumns) wanted.emplace(ColumnKeyX(key), ColumnKeyZ(key));
    EXPECT_EQ(wanted, DiskAround(0, 0, 42));
    // Column (7, 0) is kept if loaded but not requested. The gap between the two limits stops a
    // player pacing over a column border from unloading and reloading the same edge columns.
    EXPECT_EQ(wanted.count({7, 0}), 0u);
}

TEST(WorldStreaming, ColumnsAheadOfTheCameraComeFirst)
{
    World world;
    // The direction is stored at unit length, so how long the given vector is does not change how
    // strongly the view weighs in the order.
    world.SetViewDirection(3.0f, 0.0f);
    EXPECT_FLOAT_EQ(world.streaming.viewDirX, 1.0f);
    world.streaming.centreCx = 0;
    world.streaming.centreCz = 0;
    MeshTrackingDevice device;
    world.UpdateColumnSet(0, 0);
    auto indexOf = [&](std::int32_t cx, std::int32_t cz) {
        return std::find(world.streaming.wantedColumns.begin(), world.streaming.wantedColumns.end(), ColumnKey(cx, cz)) -
               world.streaming.wantedColumns.begin();
    };
    // The back of the list is completed first: (4, 0) has key 16, (-4, 0) key 36.
    EXPECT_GT(indexOf(4, 0), indexOf(-4, 0));
    EXPECT_GT(indexOf(0, 2), indexOf(4, 0));  // nearer still
    // The player's own column stands last in the list, which makes it the first to be completed.
    EXPECT_EQ(world.streaming.wantedColumns.back(), ColumnKey(0, 0));
}

TEST(WorldStreaming, WithoutWorkersStreamsTheDiskAndUnloadsBehindThePlayer)
{
    World world(7, 1, FlatBindings(0));
    WorldDrawing drawing;
    // With no workers the columns must be generated and meshed by the streaming calls themselves,
    // on this thread.
    ASSERT_FALSE(HasChunkWorkers(world.streaming.jobPool));
    world.SetViewRadius(3);
    MeshTrackingDevice device;
    StreamUntilSettled(world, drawing, CentreOfColumn(0, 0), device);
    ASSERT_TRUE(Settled(world));
    EXPECT_EQ(LoadedColumns(world), DiskAround(0, 0, 12));
    for (const auto& [key, column] : world.blocks.columns) {
        // The mask has one bit per slot. A bit left after removing the ready slots would be a
        // wanted section that never arrived although the world claims to be settled.
        const std::uint32_t wanted = world.WantedSectionMask(ColumnKeyX(key), ColumnKeyZ(key), column.lowestWantedSection, 0);
        EXPECT_EQ(wanted & ~column.ReadyMask(), 0u);
        // Stone up to y 60 fills slots 14 and 15; slot 15 holds the top, so it has a mesh.
        EXPECT_EQ(column.lowestWantedSection, 15);
        EXPECT_TRUE(column.slots[15].hasMesh);
        EXPECT_EQ(column.slots[16].section, nullptr);  // all air: dropped, still ready
        EXPECT_TRUE(column.slots[16].ready);
    }
    // The disk for limit 12 has 37 columns, each with two quads of two triangles, which makes 148.
    EXPECT_EQ(world.meshes.totalTriangles, 2u * LoadedColumns(world).size() * 2u);  // slots 14 and 15

    // Ten columns on, the old and new disks share nothing, and the old one is outside even the
    // wider limit for keeping columns. So the whole first disk has to be unloaded.
    StreamUntilSettled(world, drawing, CentreOfColumn(10, 0), device);
    EXPECT_EQ(LoadedColumns(world), DiskAround(10, 0, 12));
    std::size_t meshes = 0;
    for (const auto& entry : world.blocks.columns) {
        const auto gpu = drawing.sectionMeshes.columns.find(entry.first);
        if (gpu == drawing.sectionMeshes.columns.end()) continue;
        // An index count of zero marks a slot with nothing on the device, so it is left out of the
        // count.
        for (const SectionGpuMeshes& slot : gpu->second) meshes += slot.mesh.indexCount != 0 ? 1 : 0;
    }
    EXPECT_EQ(device.liveMeshes.size(), meshes);  // every unloaded column released its meshes
}

TEST(WorldStreaming, WithWorkersStreamsTheSameDisk)
{
    World world(7, 1, FlatBindings(2));
    WorldDrawing drawing;
    world.SetViewRadius(3);
    MeshTrackingDevice device;
    // The negative column also checks that column keys keep their sign: column -2 has its centre
    // at x -48.
    StreamUntilSettled(world, drawing, CentreOfColumn(-2, 5), device);
    ASSERT_TRUE(Settled(world));
    EXPECT_EQ(LoadedColumns(world), DiskAround(-2, 5, 12));
    for (const auto& entry : world.blocks.columns) {
        EXPECT_TRUE(entry.second.slots[14].hasMesh);
        EXPECT_TRUE(entry.second.slots[15].hasMesh);
    }
}

TEST(WorldStreaming, TheWorkersPlanAheadRoundThePlayerAndTheOtherPlayersCentres)
{
    World world(7, 1, FlatBindings(1));
    WorldDrawing drawing;
    world.SetViewRadius(2);
    // Block x -1 belongs to column -1, not 0, so the conversion has to round down. With z 40 in
    // column 1, the planning point is that column's centre, (-16, 48).
    world.SetExtraCentres({Vector3(-1.0f, 70.0f, 40.0f)});
    MeshTrackingDevice device;
    UpdateWorldStreaming(world, drawing, CentreOfColumn(-2, 5), &device, 1);
    // The worker may use the list at the same time. The lock is declared after the world, so it is
    // released before the world's destructor runs.
    std::lock_guard<std::mutex> lock(world.streaming.jobPool.mutex);
    const std::vector<PlanAheadPoint> expected = {{-2 * 32 + 16, 5 * 32 + 16}, {-1 * 32 + 16, 1 * 32 + 16}};
    EXPECT_EQ(world.streaming.jobPool.planAheadPoints, expected);
}

// The dedicated server's world: the same columns, blocks and edits as a drawn one, but no
// section is meshed, and the light changes and mesh requests it queues do not pile up.
TEST(WorldStreaming, AWorldNobodyDrawsHoldsTheSameBlocksWithoutMeshing)
{
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        WorldBindings bindings = FlatBindings(2);
        bindings.drawn = drawn;
        World world(7, 1, std::move(bindings));
        WorldDrawing drawing;
        world.SetViewRadius(3);
        MeshTrackingDevice device;
        StreamUntilSettled(world, drawing, CentreOfColumn(-2, 5), device);
        EXPECT_EQ(LoadedColumns(world), DiskAround(-2, 5, 12));
        for (const auto& entry : world.blocks.columns) {
            EXPECT_EQ(entry.second.slots[15].hasMesh != 0, drawn);
            EXPECT_TRUE(entry.second.slots[15].ready);
        }
        // Remembers how many meshes streaming made, so that those made by the edit can be told
        // apart from them.
        const std::uint64_t streamed = device.created;
        EXPECT_EQ(streamed > 0, drawn);

        const std::int32_t x = 32 * -2 + 5;
        const std::int32_t z = 32 * 5 + 9;
        world.SetBlock(x, kGroundTop, z, blocks::kAir);
        // Queues a light change by hand beside the edit. In the undrawn world this entry must be
        // discarded, since no later mesh would ever use it up.
        world.light.relightQueue.emplace_back(ColumnKey(-2, 5), 14);
        MeshEditedSections(world, drawing, &device);
        StreamUntilSettled(world, drawing, CentreOfColumn(-2, 5), device);
        EXPECT_EQ(world.GetBlock(x, kGroundTop, z), blocks::kAir);
        // The neighbour at x + 1 was not edited and gives the old height, so the removed top block
        // must lower this surface by exactly one.
        EXPECT_EQ(world.GetSurfaceY(x, z), world.GetSurfaceY(x + 1, z) - 1);
        EXPECT_EQ(device.created > streamed, drawn);
        if (!drawn) {
            EXPECT_TRUE(world.light.relightQueue.empty());
            EXPECT_TRUE(world.streaming.pendingMeshRequests.empty());
            EXPECT_EQ(world.streaming.jobsInFlight, 0u);
            EXPECT_EQ(device.liveMeshes.size(), 0u);
            for (const auto& entry : world.blocks.columns)
                for (const SectionSlot& slot : entry.second.slots)
                    EXPECT_EQ(&slot.propInstances[0], &kNoPropInstances[0]) << "no drawing lists where nothing is drawn";
        }
    }
}

// Round another player the dedicated server holds the slot the player stands in and one above
// and below it, with the ground up to the sky as before; a drawn host holds two each way.
TEST(WorldStreaming, AWorldNobodyDrawsHoldsOneSlotEachWayRoundAnotherPlayer)
{
    const struct {
        bool drawn;
        float guestY;
        std::int32_t slot;
        bool ready;
    } cases[] = {
        {true, 70.0f, 14, true},   {true, 70.0f, 13, false}, {false, 70.0f, 14, false}, {false, 70.0f, 15, true},
        {false, 70.0f, 16, true},  {false, 70.0f, 17, true}, {false, 40.0f, 14, true},  {false, 40.0f, 13, false},
        {false, -20.0f, 12, true}, {false, -20.0f, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.drawn ? "drawn" : "not drawn") << ", guest at y " << c.guestY
                                        << ", slot " << c.slot);
        WorldBindings bindings = FlatBindings(2);
        bindings.drawn = c.drawn;
        World world(7, 1, std::move(bindings));
        world.SetViewRadius(2);
        // The guest stands in column (12, 12), far outside the player's disk, so these columns can
        // only be there for the guest. At y 70 the guest is in slot 16: two each way reaches slot
        // 14, one each way stops at 15. At y -20 it is in slot 13, which gives 12 to 14.
        const Vector3 guest(32.0f * 12 + 5.0f, c.guestY, 32.0f * 12 + 9.0f);
        world.SetExtraCentres({guest});
        WorldDrawing drawing;
        MeshTrackingDevice device;
        StreamUntilSettled(world, drawing, CentreOfColumn(-2, 5), device);
        // Offset (3, -2) has squared distance 13, beyond the limit of 6 that view radius 2 sets
        // round the player, so the area held round a guest is wider than that.
        for (const auto& [dx, dz] : {std::pair{0, 0}, std::pair{3, -2}}) {
            auto found = world.blocks.columns.find(ColumnKey(12 + dx, 12 + dz));
            ASSERT_NE(found, world.blocks.columns.end());
            EXPECT_EQ(found->second.slots[static_cast<std::size_t>(c.slot)].ready != 0, c.ready) << dx << "," << dz;
        }
        // The ground the guest stands on reads the same either way.
        EXPECT_EQ(world.GetBlock(32 * 12 + 5, kGroundTop, 32 * 12 + 9), blocks::kStone);
        EXPECT_EQ(world.GetBlock(32 * 12 + 5, kGroundTop + 1, 32 * 12 + 9), blocks::kAir);
    }
}

// A mesh job carries a ticket for its slot, and its result counts only while that ticket is the
// slot's latest. Without this, a slow job could replace a newer mesh with an older one, or give a
// mesh to a slot that has since been emptied.
TEST(WorldStreaming, StaleMeshTicketsAreNotUploaded)
{
    World world;
    WorldDrawing drawing;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) -> BlockId {
        return y < 10 ? blocks::kStone : 0;
    });
    ChunkColumn& column = world.blocks.columns.at(ColumnKey(0, 0));
    MeshTrackingDevice device;
    auto upload = [&](std::unique_ptr<MeshJob> job) {
        job->mesh.vertices.resize(4);
        job->mesh.indices = {0, 1, 2};
        // The upload takes one off this unsigned counter for each result, dropped or not, so a job
        // added by hand must be counted first.
        world.streaming.jobsInFlight += 1;
        std::lock_guard<std::mutex> lock(world.streaming.jobPool.mutex);
        world.streaming.jobPool.finishedMeshes.push_back(std::move(job));
        world.streaming.jobPool.finishedCount.fetch_add(1);
    };

    // A job overtaken by a newer one for the same slot is dropped.
    auto older = world.MakeMeshJob(column, 14);
    // Making the second job is enough to make the first one stale; it need not have finished.
    auto newer = world.MakeMeshJob(column, 14);
    upload(std::move(older));
    UploadFinishedMeshes(world, drawing, &device);
    EXPECT_FALSE(column.slots[14].hasMesh);
    EXPECT_EQ(world.streaming.jobsInFlight, 0u);
    upload(std::move(newer));
    UploadFinishedMeshes(world, drawing, &device);
    EXPECT_TRUE(column.slots[14].hasMesh);
    EXPECT_EQ(column.slots[14].triangleCount, 1u);

    // A job made before its slot was reset is dropped even when a section is back in place.
    auto beforeReset = world.MakeMeshJob(column, 14);
    // The reset changes the world alone. The device's mesh lives on until the drawing side
    // releases it in the next call, so the order of these two calls matters.
    world.ResetSlot(column.slots[14]);
    ReleaseDroppedMeshes(drawing.sectionMeshes, world.meshes, &device);  // the drawing side's next look
    EXPECT_TRUE(device.liveMeshes.empty());
    // The slot now looks just as it did when the job was made, ready and with a section, so the
    // ticket is all that can tell the job is out of date.
    column.slots[14].section = std::make_unique<ChunkSection>(0, 0, 0);
    column.slots[14].ready = 1;
    upload(std::move(beforeReset));
    UploadFinishedMeshes(world, drawing, &device);
    EXPECT_FALSE(column.slots[14].hasMesh);
    EXPECT_TRUE(device.liveMeshes.empty());
}

TEST(WorldStreaming, ModeZeroKeepsAtMostFourJobsInFlight)
{
    World world(7, 1, FlatBindings(1));
    WorldDrawing drawing;
    world.streaming.streamingMode = 0;
    world_testing::AddColumn(world, 3, 3, [](std::int32_t y) -> BlockId {
        return y < 200 ? blocks::kStone : 0;
    });
    // Five requests, one more than the mode allows in flight.
    for (int s = 14; s < 19; ++s) world.streaming.pendingMeshRequests.emplace_back(ColumnKey(3, 3), s);
    MeshTrackingDevice device;
    DispatchMeshRequests(world, drawing, &device, 3, 3, 1000.0);
    // A job stays in flight until its result is taken, so the count is four even if the worker has
    // already finished some of them.
    EXPECT_EQ(world.streaming.jobsInFlight, 4u);
    ASSERT_EQ(world.streaming.pendingMeshRequests.size(), 1u);
    EXPECT_EQ(world.streaming.pendingMeshRequests[0].second, 18);  // lowest slots went first
}

// An install without slot 20 is refused as a whole: the column is not added half complete, and a
// refresh is marked so that it can be asked for again. A complete install drops all-air sections
// to save memory but leaves their slots ready, which tells known air from a slot not yet
// generated.
TEST(WorldStreaming, InstallNeedsTheUpperSlotsAndDropsAllAirSections)
{
    World world;
    world.streaming.centreCx = 0;
    world.streaming.centreCz = 0;
    world.streaming.centreSection = 16;
    FlatSource source;
    MeshTrackingDevice device;

    // A cleared bit in the mask leaves that slot's section null, and the generator passes over it.
    auto generate = [&](std::uint32_t mask) {
        auto sections = world_testing::NewSections(0, 0, mask);
        source.GenerateColumn(0, 0, world_testing::Pointers(sections));
        ColumnSections owned;
        for (int s = 0; s < kColumnSlotCount; ++s) owned[s] = std::move(sections[s]);
        return owned;
    };
    // The mask has 24 bits, one per slot, here with bit 20 cleared.
    ColumnSections withoutSlot20 = generate(0xFFFFFFu & ~(1u << 20));
    world.InstallGeneratedColumn(0, 0, withoutSlot20, ColumnMeshing::kQueued);
    EXPECT_TRUE(world.blocks.columns.empty());
    EXPECT_TRUE(world.streaming.refreshPending);

    // An open door keeps the all-air section its origin lies in.
    PlacedFurniture door;
    door.x = 5;
    door.y = 100;  // slot 17
    door.z = 6;
    ASSERT_TRUE(world.marks.pieceStore.Place(door));
    // The open piece is found by its origin's position key, and y 100 lies in slot 14 + 3 = 17.
    world.marks.pieceStore.openPieces.insert(MakeBlockPosKey(5, 100, 6));
    ColumnSections full = generate(0xFFFFFFu);
    world.InstallGeneratedColumn(0, 0, full, ColumnMeshing::kQueued);
    const ChunkColumn& column = world.blocks.columns.at(ColumnKey(0, 0));
    EXPECT_NE(column.slots[17].section, nullptr);
    for (int s : {16, 18, 23}) {
        EXPECT_EQ(column.slots[s].section, nullptr) << s;
        EXPECT_TRUE(column.slots[s].ready) << s;
    }
    // Only wanted slots stay: lowest wanted is 15 (ground at 61), the player's band 14..18.
    EXPECT_FALSE(column.slots[13].ready);
    EXPECT_TRUE(column.slots[14].ready);
    // Slots 14 and 15 hold the ground. Slot 17 is pure air but still has a section because of the
    // door, so it is queued for meshing as well.
    const SectionKeyList expected = {{ColumnKey(0, 0), 14}, {ColumnKey(0, 0), 15}, {ColumnKey(0, 0), 17}};
    EXPECT_EQ(world.streaming.pendingMeshRequests, expected);
}

// A column meshed at its install has its meshes in its slots at once and on the device after
// the streaming step that follows; a queued one waits in the mesh requests, and one installed
// with no meshing (nothing draws it yet) has neither. A mesh overtaken before that step
// (its slot meshed again) never reaches the device.
TEST(WorldStreaming, AnInstalledColumnReachesTheDeviceAsItsMeshingSays)
{
    struct Case {
        const char* name;
        ColumnMeshing meshing;
        bool overtaken;
        bool meshedAtInstall;
        bool requested;
        bool onDevice;
    };
    const Case cases[] = {
        {"at once", ColumnMeshing::kNow, false, true, false, true},
        {"at once, then overtaken", ColumnMeshing::kNow, true, true, false, false},
        {"queued", ColumnMeshing::kQueued, false, false, true, false},
        {"none", ColumnMeshing::kNone, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No workers, so a queued request cannot be picked up and finished in the background while
        // the checks run.
        World world(7, 1, FlatBindings(0));
        WorldDrawing drawing;
        world.SetViewRadius(1);
        // The centre already stands where the step streams: it installs nothing more.
        world.streaming.centreCx = 0;
        world.streaming.centreCz = 0;
        world.streaming.centreSection = 16;
        MeshTrackingDevice device;
        world.GenerateColumnNow(0, 0, c.meshing);
        ChunkColumn& column = world.blocks.columns.at(ColumnKey(0, 0));
        EXPECT_EQ(column.slots[15].hasMesh != 0, c.meshedAtInstall);
        EXPECT_EQ(!world.streaming.pendingMeshRequests.empty(), c.requested);
        EXPECT_TRUE(device.liveMeshes.empty()) << "the world alone never reaches the device";
        // Making a job gives slot 15 a newer ticket, and recycling it means no result ever comes.
        // The mesh made at install is now out of date with nothing to replace it, so the device
        // must get none.
        if (c.overtaken) RecycleMeshJob(world.streaming, world.MakeMeshJob(column, 15));

        UpdateWorldStreaming(world, drawing, CentreOfColumn(0, 0), &device, 0);
        // Still one column, so the step took up meshes and installed nothing that could blur the
        // result.
        EXPECT_EQ(world.blocks.columns.size(), 1u);
        const auto gpu = drawing.sectionMeshes.columns.find(ColumnKey(0, 0));
        const bool onDevice = gpu != drawing.sectionMeshes.columns.end() && gpu->second[15].mesh.indexCount != 0;
        EXPECT_EQ(onDevice, c.onDevice);
        // The list is emptied in the overtaken case too; a stale entry left there would be looked
        // at again in later steps.
        EXPECT_TRUE(world.meshes.meshedNow.empty()) << "every install's meshes were taken";
    }
}

// An install asks the generator for the column's furniture, so the recorded questions give the
// order of installs without any hook in the world itself.
TEST(WorldStreaming, ParkedColumnsInstallNearestFirstAndStaleEpochsAreDropped)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> asks;
    std::mutex askMutex;
    WorldBindings bindings = FlatBindings(1);
    bindings.makeColumnSource = [&](const GenerationParams&) -> std::unique_ptr<ColumnSource> {
        auto source = std::make_unique<FlatSource>();
        source->furnitureAsks = &asks;
        source->askMutex = &askMutex;
        return source;
    };
    World world(7, 1, bindings);
    WorldDrawing drawing;
    world.marks.furnitureLookup = [](std::string_view) -> std::uint16_t { return kNoFurnitureItem; };
    FlatSource source;
    auto generated = [&](std::int32_t cx, std::int32_t cz) {
        ColumnSections sections;
        std::array<ChunkSection*, kColumnSlotCount> pointers{};
        for (int s = 0; s < kColumnSlotCount; ++s) {
            sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
            pointers[s] = sections[s].get();
        }
        source.GenerateColumn(cx, cz, pointers);
        return sections;
    };
    // The farther column is parked first, so order of arrival would give the wrong result: (5, 0)
    // has squared distance 25 and (0, 2) has 4.
    world.streaming.parkedColumns[ColumnKey(5, 0)] = {generated(5, 0)};
    world.streaming.parkedColumns[ColumnKey(0, 2)] = {generated(0, 2)};
    // Kept but not wanted, so no worker makes them: one from before the last parameter change.
    auto arrive = [&](std::int32_t cx, std::int32_t cz, std::int32_t epoch) {
        GeneratedColumn column;
        column.cx = cx;
        column.cz = cz;
        column.epoch = epoch;
        column.sections = generated(cx, cz);
        std::lock_guard<std::mutex> lock(world.streaming.jobPool.mutex);
        world.streaming.jobPool.generatedColumns.push_back(std::move(column));
        world.streaming.jobPool.generatedCount.fetch_add(1);
    };
    // Both columns lie between the limits for wanting and keeping at radius 6, with squared
    // distances 49 and 50 against 42 and 56. They are therefore neither requested from the worker
    // nor thrown away for distance, and the epoch alone separates them.
    arrive(7, 0, world.streaming.jobPool.epoch - 1);
    arrive(7, 1, world.streaming.jobPool.epoch);
    MeshTrackingDevice device;
    // Every frame installs at least one parked column, and the worker parks at most the
    // wanted disk, so this ends even on a loaded machine where each frame installs one.
    for (int frame = 0; frame < 1000 && world.streaming.parkedColumns.count(ColumnKey(5, 0)) != 0; ++frame) {
        UpdateWorldStreaming(world, drawing, CentreOfColumn(0, 0), &device, 0);
    }

    EXPECT_EQ(world.streaming.parkedColumns.count(ColumnKey(7, 0)), 0u);
    // The current column is parked but not installed, because it is not on the wanted list.
    EXPECT_EQ(world.streaming.parkedColumns.count(ColumnKey(7, 1)), 1u);
    std::lock_guard<std::mutex> lock(askMutex);
    std::vector<std::pair<std::int32_t, std::int32_t>> order;
    for (const auto& ask : asks) {
        // The rest of the disk is installed in the same frames and asks as well; the order of
        // these two is what counts.
        if (ask == std::make_pair(0, 2) || ask == std::make_pair(5, 0)) order.push_back(ask);
    }
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{0, 2}, {5, 0}};
    EXPECT_EQ(order, expected);
}

// The workers are asked for no more columns than the parked room holds, however many are
// wanted, and a parked column nobody wants any more leaves when the wanted list is made again.
TEST(WorldStreaming, ParkedColumnsStayWithinTheirRoomAndUnwantedOnesLeave)
{
    std::mutex gate;
    // Locked before the world starts its worker, which therefore stops in its first column and
    // cannot drain the queue. The mutex is declared before the world because the sources keep a
    // reference to it.
    std::unique_lock<std::mutex> closed(gate);  // the worker's first column waits here
    WorldBindings bindings = FlatBindings(1);
    bindings.makeColumnSource = [&gate](const GenerationParams&) -> std::unique_ptr<ColumnSource> {
        class GatedSource : public FlatSource {
        public:
            explicit GatedSource(std::mutex& gate) : gate_(gate) {}
            void GenerateColumn(std::int32_t cx, std::int32_t cz,
                                const std::array<ChunkSection*, kColumnSlotCount>& sections) override
            {
                std::lock_guard<std::mutex> pass(gate_);
                FlatSource::GenerateColumn(cx, cz, sections);
            }

        private:
            std::mutex& gate_;
        };
        return std::make_unique<GatedSource>(gate);
    };
    World world(7, 1, bindings);
    // The largest radius wants more than four times the columns that may be parked, so the limit
    // must come from the parked room and not from a short list.
    world.SetViewRadius(kMaxViewRadius);
    world.streaming.centreCx = 0;
    world.streaming.centreCz = 0;
    world.streaming.centreSection = 16;
    const auto asked = [&world] {
        // The one request a worker took (it waits at the gate) and those still queued.
        testing_support::WaitUntil([&world] { return QueuedGenerationCount(world.streaming.jobPool) < kMaxParkedColumns; });
        // Waits until the worker has taken its one request and is held at the gate, as before that
        // the queue's length depends on timing. The + 1 counts that request.
        return QueuedGenerationCount(world.streaming.jobPool) + 1;
    };

    world.UpdateColumnSet(0, 0);
    ASSERT_GT(world.streaming.wantedColumns.size(), 4 * kMaxParkedColumns);
    EXPECT_EQ(asked(), kMaxParkedColumns);
    EXPECT_TRUE(world.streaming.generationHeldBack);

    // Nearly full: room for 6 more. A column parked far from every centre is dropped.
    const std::size_t parkedWanted = kMaxParkedColumns - 6;
    // Indexing the map creates an empty entry, which is enough here because the room is counted in
    // entries. The start of the wanted list holds its farthest columns.
    for (std::size_t i = 0; i < parkedWanted; ++i) world.streaming.parkedColumns[world.streaming.wantedColumns[i]];
    world.streaming.parkedColumns[ColumnKey(400, 400)];
    // Making the wanted list again drops parked columns that are no longer wanted and fits the
    // requests to the room left. The far column must go first, or it would take up one of the 6
    // places.
    world.UpdateColumnSet(0, 0);
    EXPECT_EQ(world.streaming.parkedColumns.size(), parkedWanted);
    EXPECT_EQ(world.streaming.parkedColumns.count(ColumnKey(400, 400)), 0u);
    EXPECT_EQ(QueuedGenerationCount(world.streaming.jobPool), 6u);
    // The gate must open before the workers are stopped: stopping waits for the worker, which
    // would otherwise stay blocked on this mutex for good.
    closed.unlock();
    StopChunkWorkers(world.streaming.jobPool);
}

// A column dropped while parked, because its player went away, comes back the same once a
// player wants it again.
TEST(WorldStreaming, AColumnDroppedWhileParkedIsGeneratedAgainTheSame)
{
    World world(7, 1, FlatBindings(1));
    WorldDrawing drawing;
    MeshTrackingDevice device;
    FlatSource source;
    ColumnSections generated;
    for (int s = 0; s < kColumnSlotCount; ++s) generated[s] = std::make_unique<ChunkSection>(3, s - kSlotOfYZero, 0);
    source.GenerateColumn(3, 0, world_testing::Pointers(generated));
    ColumnSections parked;
    // Deep copies, because the next call strips the all-air sections from the parked set while the
    // full set stays as the reference for the comparison at the end.
    for (int s = 0; s < kColumnSlotCount; ++s) parked[s] = std::make_unique<ChunkSection>(*generated[s]);
    // The returned mask records which slots were dropped as air. It is parked along with the
    // sections, since a null section alone does not say whether the slot is air or was never
    // generated.
    const std::uint32_t airSlots = DropAllAirSections(parked);

    StreamUntilSettled(world, drawing, CentreOfColumn(300, 0), device);
    world.streaming.parkedColumns[ColumnKey(3, 0)] = {std::move(parked), airSlots};
    world.SetViewRadius(kMinViewRadius);
    // The smaller radius and the step to column 301 make the wanted list be built again, and that
    // is when unwanted parked columns leave.
    StreamUntilSettled(world, drawing, CentreOfColumn(301, 0), device);
    EXPECT_EQ(world.streaming.parkedColumns.count(ColumnKey(3, 0)), 0u) << "nobody wants it";

    StreamUntilSettled(world, drawing, CentreOfColumn(3, 0), device);
    const ChunkColumn& column = world.blocks.columns.at(ColumnKey(3, 0));
    for (int s = kSlotOfYZero; s < kColumnSlotCount; ++s) {
        const ChunkSection* section = column.slots[s].section.get();
        ASSERT_TRUE(column.slots[s].ready) << s;
        // The cells cover both sides of the ground's top: in slot 15, local y 28 is y 60, the last
        // stone, and local y 31 is y 63, already air.
        for (const Vector3i cell : {Vector3i{0, 0, 0}, {31, 31, 31}, {7, 28, 3}}) {
            // A ready slot with no section stands for air throughout.
            const BlockId got = section == nullptr ? blocks::kAir : section->blocks[SectionIndex(cell.x, cell.y, cell.z)];
            EXPECT_EQ(got, generated[s]->blocks[SectionIndex(cell.x, cell.y, cell.z)]) << s;
        }
    }
}

TEST(WorldStreaming, PlacesGeneratedFurnitureOnFurnitureBlocksOnly)
{
    World world;
    auto source = std::make_unique<FlatSource>();
    source->placements = {
        {"merchant_counter_oak", 3, 70, 4, 0, 2, 1, 1},  // a service piece, two cells along x
        {"table", 8, 70, 4, 0, 1, 1, 1},
        {"unknown_piece", 12, 70, 4, 0, 1, 1, 1},
        {"table", 20, 70, 4, 0, 1, 1, 1},   // no furniture block there
        {"table", 40, 70, 4, 0, 1, 1, 1},   // another column
    };
    world.generator = std::move(source);
    world.marks.furnitureLookup = [](std::string_view name) -> std::uint16_t {
        if (name == "table") return 11;
        if (name == "merchant_counter_oak") return 12;
        return kNoFurnitureItem;
    };
    auto sections = world_testing::NewSections(0, 0);
    // Blocks exist for both cells of the counter, the first table and the unknown piece. So x 12
    // fails by its name alone, x 20 by its missing block, and x 40 because it belongs to column 1.
    for (int x : {3, 4, 8, 12}) sections[SlotOfY(70)]->Set(x, LocalOf(70), 4, blocks::kFurniture);
    ColumnSections owned;
    for (int s = 0; s < kColumnSlotCount; ++s) owned[s] = std::move(sections[s]);
    // Reads the blocks from the sections handed in; the column itself is not yet in the world.
    world.PlaceColumnFurniture(0, 0, owned);

    ASSERT_EQ(world.marks.pieceStore.pieces.size(), 2u);
    // Looks up the second cell, not the origin at x 3, so it also shows that the piece covers its
    // full width.
    const PlacedFurniture* counter = FindPieceAt(world.marks.pieceStore, 4, 70, 4);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->item, 12);
    EXPECT_EQ(counter->width, 2);
    EXPECT_EQ(counter->serviceMark, 1);
    EXPECT_EQ(counter->generated, 1);
    const PlacedFurniture* table = FindPieceAt(world.marks.pieceStore, 8, 70, 4);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item, 11);
    EXPECT_EQ(table->serviceMark, 0);
    EXPECT_EQ(table->generated, 1);
}

// Pieces read from a furniture file without marks: those standing where the generator places
// that same piece become its own; another piece there, or a piece elsewhere, stays a player's.
TEST(WorldStreaming, LoadedPiecesWhereTheGeneratorPlacesThemAreMarkedAsItsOwn)
{
    WorldMarks marks;
    FlatSource source;
    source.placements = {
        {"merchant_counter_oak", 3, 70, 4, 0, 2, 1, 1},
        {"table", 8, 70, 4, 0, 1, 1, 1},
        {"table", 20, 70, 4, 0, 1, 1, 1},
    };
    marks.furnitureLookup = [](std::string_view name) -> std::uint16_t {
        if (name == "table") return 11;
        if (name == "merchant_counter_oak") return 12;
        return kNoFurnitureItem;
    };
    struct Loaded {
        std::int32_t x;
        std::uint16_t item;
        std::uint8_t generated;
        std::uint8_t service;
    };
    // At x 20 the generator places a table (11) but the loaded piece is item 12, so the position
    // alone is not enough. At x 26 the item is a table but the generator places nothing there.
    const Loaded loaded[] = {{3, 12, 1, 1}, {8, 11, 1, 0}, {20, 12, 0, 0}, {26, 11, 0, 0}};
    for (const Loaded& l : loaded) {
        PlacedFurniture piece;
        piece.x = l.x;
        piece.y = 70;
        piece.z = 4;
        piece.item = l.item;
        ASSERT_TRUE(marks.pieceStore.Place(piece));
    }
    // Works from the generator's answers alone, without generating or loading a column.
    MarkGeneratedPieces(marks, &source);
    for (const Loaded& l : loaded) {
        const PlacedFurniture* piece = FindPieceAt(marks.pieceStore, l.x, 70, 4);
        ASSERT_NE(piece, nullptr) << l.x;
        EXPECT_EQ(piece->generated, l.generated) << l.x;
        EXPECT_EQ(piece->serviceMark, l.service) << l.x;
    }
}

TEST(WorldStreaming, ExtraCentresChangeOnlyWhenTheyMove)
{
    World world;
    // Centres are stored as columns and slots: (-1, 40) becomes column (-1, 1), and y 70 is slot
    // 16. For y -500 the slot would be -2, which is held at 0.
    world.SetExtraCentres({Vector3(-1.0f, 70.0f, 40.0f), Vector3(100.0f, -500.0f, 0.0f)});
    EXPECT_TRUE(world.streaming.centresChanged);
    const std::vector<std::pair<std::int32_t, std::int32_t>> centres = {{-1, 1}, {3, 0}};
    EXPECT_EQ(world.streaming.extraCentres, centres);
    EXPECT_EQ(world.streaming.extraCentreSlots, (std::vector<std::int32_t>{16, 0}));
    world.streaming.centresChanged = 0;
    // All positions differ, but round to the same columns and slots: -0.5 is still in column -1,
    // and y -600 is again held at slot 0. So the flag cleared above must stay clear, which spares
    // remaking the wanted list for small movements.
    world.SetExtraCentres({Vector3(-0.5f, 75.0f, 41.0f), Vector3(101.0f, -600.0f, 1.0f)});
    EXPECT_FALSE(world.streaming.centresChanged);
}

TEST(WorldStreaming, FarAndUndefinedPositionsStreamOnlyColumnsWithInt32Blocks)
{
    World world(7, 1, FlatBindings(0));
    WorldDrawing drawing;
    world.SetViewRadius(2);
    MeshTrackingDevice device;
    // 3.0e9 is beyond the int32 limit of 2147483647, and converting such a float to int32 is
    // undefined, so the position has to be limited first.
    StreamUntilSettled(world, drawing, Vector3(3.0e9f, 70.0f, -3.0e9f), device);
    ASSERT_TRUE(Settled(world));
    EXPECT_GT(world.streaming.centreCx, 60000000);
    EXPECT_LT(world.streaming.centreCz, -60000000);
    EXPECT_EQ(LoadedColumns(world), DiskAround(world.streaming.centreCx, world.streaming.centreCz, 6));
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [x, z] : LoadedColumns(world)) {
        // The column, its neighbours and the light boxes around it.
        for (std::int64_t c : {static_cast<std::int64_t>(x), static_cast<std::int64_t>(z)}) {
            // Computed in 64 bits so the check cannot overflow itself. The lower edge is that of
            // the neighbour at c - 1, the upper one the far side of the neighbour at c + 1, each
            // with 64 more blocks for the light boxes.
            EXPECT_GE(32 * (c - 1) - 64, kLowest);
            EXPECT_LE(32 * (c + 2) + 64, kHighest);
        }
    }

    // A position that is not finite leaves everything as it was.
    const auto loaded = LoadedColumns(world);
    const std::int32_t centreCx = world.streaming.centreCx;
    // NaN compares false with everything, so a plain range limit could let it through. One
    // coordinate that is not finite, even the height, makes the step ignore the whole position.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vector3& p : {Vector3(nan, 70.0f, 0.0f), Vector3(0.0f, nan, 0.0f),
                             Vector3(0.0f, 70.0f, std::numeric_limits<float>::infinity())}) {
        UpdateWorldStreaming(world, drawing, p, &device, 1);
    }
    EXPECT_EQ(world.streaming.centreCx, centreCx);
    EXPECT_EQ(LoadedColumns(world), loaded);

    // The centre that is not a number is left out, while the far one is pulled to the limit, the
    // mirror of the player's own centre column. Its height is held at slot 23, the topmost.
    world.SetExtraCentres({Vector3(nan, 0.0f, 0.0f), Vector3(-5.0e9f, 1.0e9f, 40.0f)});
    const std::vector<std::pair<std::int32_t, std::int32_t>> centres = {{-world.streaming.centreCx, 1}};
    EXPECT_EQ(world.streaming.extraCentres, centres);
    EXPECT_EQ(world.streaming.extraCentreSlots, (std::vector<std::int32_t>{23}));
}

TEST(WorldStreaming, RelightWithoutWorkersMeshesFourSectionsPerCall)
{
    World world(7, 1, FlatBindings(0));
    WorldDrawing drawing;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) -> BlockId {
        return y < 200 ? blocks::kStone : 0;
    });
    // Six sections are queued, all solid stone, so each one processed makes a mesh on the device:
    // four are created and two stay queued for the next call.
    for (int s = 10; s < 16; ++s) world.light.relightQueue.emplace_back(ColumnKey(0, 0), s);
    MeshTrackingDevice device;
    EXPECT_TRUE(ProcessRelightQueue(world, drawing, &device, 1000.0));
    EXPECT_EQ(world.light.relightQueue.size(), 2u);
    EXPECT_EQ(device.created, 4u);
    // Without a device nothing can be uploaded, so the call reports no work although two entries
    // still wait.
    EXPECT_FALSE(ProcessRelightQueue(world, drawing, nullptr, 1000.0));
}

TEST(WorldStreaming, LiquidCandidatesAreTheOpenCellsBesideWater)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        if (y <= kGroundTop) return blocks::kStone;
        if (x == 5 && y == kGroundTop + 1 && z == 5) return blocks::kWater;
        if (x == 6 && y == kGroundTop + 1 && z == 5) return blocks::kTallGrass;
        if (x == 4 && y == kGroundTop + 1 && z == 5) return blocks::kPlanks;
        return 0;
    });
    world.streaming.sectionsToScan.emplace_back(ColumnKey(0, 0), SlotOfY(kGroundTop + 1));
    // The list starts with a leftover cell, which must be gone afterwards: the call replaces the
    // contents and does not append.
    std::vector<Vector3i> out = {Vector3i{9, 9, 9}};
    world.TakeLiquidCandidates(4, 64, out);
    // The water cell is (5, 61, 5). Tall grass at +x counts as open, planks at -x and the stone
    // below do not, and the air above the water is no candidate either.
    const std::vector<Vector3i> expected = {{6, 61, 5}, {5, 61, 6}, {5, 61, 4}};  // +x, +z, -z
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(world.streaming.sectionsToScan.empty());
}

TEST(WorldConstruction, SetsTheSpawnAndTheWorkersParameters)
{
    World world(1234, 0, FlatBindings(kWorkersForMachine));
    EXPECT_EQ(world.seed, 1234);
    EXPECT_FLOAT_EQ(world.spawnPoint.x, 16.5f);
    // The sampled ground, height 70 in biome 2, is accepted at the first point, so the spawn stays
    // at block 16 and stands one above. The height is the sample's, not that of the generated
    // stone at 60.
    EXPECT_FLOAT_EQ(world.spawnPoint.y, kSampleHeight + 1.0f);
    EXPECT_EQ(static_cast<int>(world.streaming.jobPool.threads.size()), ChunkWorkerCount(platform::LogicalProcessorCount()));
    // The workers are already running and share these parameters.
    std::lock_guard<std::mutex> lock(world.streaming.jobPool.mutex);
    EXPECT_EQ(world.streaming.jobPool.params.seed, 1234);
    EXPECT_EQ(world.streaming.jobPool.params.spawnX, 16);
    EXPECT_EQ(world.streaming.jobPool.params.classicSurface, 0);
    EXPECT_EQ(world.streaming.jobPool.epoch, 2);
    EXPECT_EQ(world.light.lightTable[4 * blocks::kLantern], 15);  // the built-in emitters
}

TEST(WorldConstruction, UnloadAllColumnsReleasesEveryMeshAndPendingResult)
{
    World world(7, 1, FlatBindings(1));
    WorldDrawing drawing;
    world.SetViewRadius(2);
    MeshTrackingDevice device;
    StreamUntilSettled(world, drawing, CentreOfColumn(0, 0), device);
    ASSERT_FALSE(device.liveMeshes.empty());
    // Streaming has settled, so nothing is in flight; the job is made and counted by hand to have
    // one finished result waiting when the world is unloaded.
    auto job = world.MakeMeshJob(world.blocks.columns.begin()->second, 15);
    world.streaming.jobsInFlight += 1;
    {
        std::lock_guard<std::mutex> lock(world.streaming.jobPool.mutex);
        world.streaming.jobPool.finishedMeshes.push_back(std::move(job));
        world.streaming.jobPool.finishedCount.store(1);
    }
    UnloadAllColumns(world, drawing, &device);
    EXPECT_TRUE(world.blocks.columns.empty());
    EXPECT_TRUE(device.liveMeshes.empty());
    // The waiting result must be taken off the count as well, or the world could never look
    // settled again.
    EXPECT_EQ(world.streaming.jobsInFlight, 0u);
    EXPECT_EQ(world.meshes.totalTriangles, 0u);
    EXPECT_EQ(world.streaming.jobPool.finishedCount.load(), 0);
}

}  // namespace
