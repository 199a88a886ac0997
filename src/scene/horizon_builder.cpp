/*
 * Runs the distant terrain's cycle between the main thread and one worker. Each frame the main
 * thread takes the finished tiles, makes device meshes of them, selects the tiles wanted now and
 * replaces the worker's queue; the worker builds the request at the queue's end and appends the
 * tile to the results. A request stays pending until its tile is accepted or no longer wanted, and
 * a tile counts only while its key is pending and its epoch current. No tile is built and no
 * device call made while the mutex is held.
 */
#include "scene/horizon_builder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "world/frustum_planes.h"

namespace {

constexpr float kHoleOverlapBlocks = 24.0f;  // the tiles reach this far under the loaded world
constexpr float kColumnBlocks = 32.0f;
constexpr int kSlabLevels = 32;

bool SameGeneration(const HorizonGeneration& a, const HorizonGeneration& b)
{
    return a.seed == b.seed && a.spawnX == b.spawnX && a.spawnZ == b.spawnZ && a.lowHeight == b.lowHeight;
}

float RequestSide(const HorizonTileRequest& r) { return static_cast<float>(HorizonTileSideBlocks(r.lod)); }

// The thread body: builds the last request of the queue until the stop flag is set.
void HorizonWorker(HorizonBuilder& builder, HorizonTerrainFactory makeTerrain, std::function<void()> lowerPriority)
{
    if (lowerPriority) lowerPriority();
    HorizonGeneration generation;
    std::int32_t epoch = 0;
    {
        // Copied once for the thread's whole life: changed parameters reach the worker only by
        // joining this thread and starting another.
        std::lock_guard<std::mutex> lock(builder.mutex);
        generation = builder.generation;
        epoch = builder.epoch;
    }
    std::unique_ptr<HorizonTerrain> terrain = makeTerrain ? makeTerrain(generation) : nullptr;

    std::unique_lock<std::mutex> lock(builder.mutex);
    for (;;) {
        // Without a terrain the queue is ignored and only the stop flag ends the wait. Stop is
        // tested before a request is taken, so requests still queued are not built first.
        builder.wake.wait(lock, [&] { return builder.stop || (terrain && !builder.queue.empty()); });
        if (builder.stop) return;
        const HorizonTileRequest request = builder.queue.back();
        builder.queue.pop_back();
        // The build runs unlocked on a copy of the request, so the main thread can replace the
        // queue or take results meanwhile.
        lock.unlock();
        HorizonTile tile = BuildHorizonTile(*terrain, request);
        tile.epoch = epoch;
        lock.lock();
        builder.results.push_back(std::move(tile));
    }
}

// The flag is set under the mutex so that the worker cannot miss the wake-up between testing its
// condition and going to sleep. The join then blocks the caller until a tile in progress is done.
void JoinWorker(HorizonBuilder& builder, bool emptyQueue)
{
    {
        std::lock_guard<std::mutex> lock(builder.mutex);
        builder.stop = true;
        if (emptyQueue) builder.queue.clear();
    }
    builder.wake.notify_all();
    builder.worker.join();
}

// The comparisons are strict, so squares that only share an edge do not overlap: one from 0 to 64
// and one from 64 to 128 are apart.
bool SquaresOverlap(float ax, float az, float aSide, float bx, float bz, float bSide)
{
    return ax < bx + bSide && bx < ax + aSide && az < bz + bSide && bz < az + aSide;
}

}  // namespace

HorizonBuilder::~HorizonBuilder() { StopHorizonBuilder(*this); }

void StartHorizonBuilder(HorizonBuilder& builder, const HorizonGeneration& generation)
{
    if (builder.worker.joinable()) {
        bool same = false;
        {
            std::lock_guard<std::mutex> lock(builder.mutex);
            same = SameGeneration(builder.generation, generation);
        }
        if (same) return;
        // The queue is left as it is, so the new worker may start on it with the new terrain until
        // the next request pass replaces it.
        JoinWorker(builder, false);
    }
    {
        // Results hold no device meshes yet: those are made only when they are accepted.
        std::lock_guard<std::mutex> lock(builder.mutex);
        builder.generation = generation;
        builder.stop = false;
        builder.results.clear();
        ++builder.epoch;
    }
    // With pending empty, a tile built from the old queue is dropped on arrival unless its key has
    // been asked for again by then.
    builder.pending.clear();
    builder.worker = std::thread(HorizonWorker, std::ref(builder), builder.makeTerrain, builder.lowerThreadPriority);
}

void StopHorizonBuilder(HorizonBuilder& builder)
{
    if (builder.worker.joinable()) JoinWorker(builder, true);
}

// A tile index times the tile's side gives its world corner. The distance is 0 while the player
// stands over the tile.
float RequestDistance(const Vector3& player, const HorizonTileRequest& request)
{
    const float side = RequestSide(request);
    return DistanceToSquare(player.x, player.z, static_cast<float>(request.tileX) * side,
                            static_cast<float>(request.tileZ) * side, side)
        .nearDistance;
}

void ReleaseTileMeshes(DrawnHorizonTile& tile, IRenderDevice* device)
{
    if (device) {
        for (GpuMesh& mesh : tile.meshes) device->DestroyMesh(mesh);
    }
    tile.meshes.clear();
    tile.meshY.clear();
}

void ReleaseHorizonTiles(HorizonBuilder& builder, IRenderDevice* device)
{
    for (auto& [key, tile] : builder.drawn) ReleaseTileMeshes(tile, device);
    builder.drawn.clear();
    builder.pending.clear();
}

void AcceptHorizonTiles(HorizonBuilder& builder, std::vector<HorizonTile> results, std::int32_t epoch,
                        IRenderDevice* device)
{
    for (HorizonTile& result : results) {
        // Both tests drop a tile without touching the device: the first one from an earlier start
        // of the worker, the second one that stopped being wanted while it was built.
        if (result.epoch != epoch) continue;
        const auto asked = builder.pending.find(result.key);
        if (asked == builder.pending.end()) continue;
        const HorizonTileRequest request = asked->second;
        builder.pending.erase(asked);

        DrawnHorizonTile tile;
        tile.originX = result.originX;
        tile.baseY = result.baseY;
        tile.originZ = result.originZ;
        tile.step = result.step;
        tile.topY = result.topY;
        tile.side = static_cast<float>(kHorizonTileCells) * result.step;
        // A tile with no cell to show comes back without an origin, so its square is worked out
        // from the request. It is still stored as drawn, or it would be asked for again every
        // frame.
        if (result.meshes.empty()) {
            tile.originX = static_cast<float>(request.tileX) * tile.side;
            tile.originZ = static_cast<float>(request.tileZ) * tile.side;
            tile.baseY = 0.0f;
        }
        if (device) {
            for (std::size_t s = 0; s < result.meshes.size(); ++s) {
                // Slabs without indices are skipped, so a mesh's index no longer tells its slab,
                // and its height is stored beside it. With baseY 40 and step 4, slab 1 lies at 40
                // + 32 * 1 * 4 = 168.
                if (result.meshes[s].indices.empty()) continue;
                tile.meshes.push_back(device->CreateMesh(result.meshes[s]));
                tile.meshY.push_back(tile.baseY + static_cast<float>(kSlabLevels * s) * tile.step);
            }
        }
        const auto old = builder.drawn.find(result.key);
        if (old != builder.drawn.end()) {
            ReleaseTileMeshes(old->second, device);
            old->second = std::move(tile);
        } else {
            builder.drawn.emplace(result.key, std::move(tile));
        }
    }
}

void RequestHorizonTiles(HorizonBuilder& builder, const Vector3& player, float horizonRadius, IRenderDevice* device)
{
    const std::vector<HorizonTileRequest> wanted =
        SelectHorizonTiles(player.x, player.z, builder.holeX, builder.holeZ, builder.holeRadius, horizonRadius);
    std::set<std::uint64_t> wantedKeys;
    for (const HorizonTileRequest& r : wanted) wantedKeys.insert(r.Key());

    // The worker may already be building a request removed here; its tile is then refused on
    // arrival.
    std::erase_if(builder.pending, [&](const auto& entry) { return !wantedKeys.contains(entry.first); });
    for (const HorizonTileRequest& r : wanted) {
        const std::uint64_t key = r.Key();
        if (!builder.drawn.contains(key) && !builder.pending.contains(key)) builder.pending.emplace(key, r);
    }

    // A tile no longer wanted stays drawn until the tiles that replace it have arrived.
    for (auto it = builder.drawn.begin(); it != builder.drawn.end();) {
        const DrawnHorizonTile& tile = it->second;
        bool keep = wantedKeys.contains(it->first);
        // Any pending tile over the same ground keeps the old one. When a coarse tile splits into
        // four, it stays until none of the four is pending, so no gap opens; until then both sizes
        // may be drawn.
        for (auto p = builder.pending.begin(); !keep && p != builder.pending.end(); ++p) {
            const float side = RequestSide(p->second);
            keep = SquaresOverlap(static_cast<float>(p->second.tileX) * side, static_cast<float>(p->second.tileZ) * side,
                                  side, tile.originX, tile.originZ, tile.side);
        }
        if (keep) {
            ++it;
        } else {
            ReleaseTileMeshes(it->second, device);
            it = builder.drawn.erase(it);
        }
    }

    std::vector<std::pair<float, HorizonTileRequest>> order;
    order.reserve(builder.pending.size());
    for (const auto& [key, r] : builder.pending) order.emplace_back(RequestDistance(player, r), r);
    // Sorted farthest first because the worker takes from the back: distances 10, 300 and 90 are
    // queued as 300, 90, 10.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HorizonTileRequest> queue;
    queue.reserve(order.size());
    for (const auto& entry : order) queue.push_back(entry.second);
    {
        // The whole queue is replaced rather than extended, which drops unwanted requests and
        // reorders the rest as the player moves.
        std::lock_guard<std::mutex> lock(builder.mutex);
        builder.queue = std::move(queue);
    }
    builder.wake.notify_one();
}

void ScheduleHorizonTiles(HorizonBuilder& builder, const Vector3& player, float loadedRadius, float horizonRadius,
                          IRenderDevice* device)
{
    if (horizonRadius <= loadedRadius || !builder.worker.joinable()) {
        if (!builder.drawn.empty() || !builder.pending.empty()) {
            // Pending is emptied along with the queue and the results, so switching the terrain on
            // again starts from a fresh selection.
            ReleaseHorizonTiles(builder, device);
            std::lock_guard<std::mutex> lock(builder.mutex);
            builder.queue.clear();
            builder.results.clear();
        }
        return;
    }
    // The hole is centred on the player's 32-block column, not on the player, so tile keys that
    // include it change only when a column border is crossed. An x of 70 gives (2 + 0.5) * 32 =
    // 80, and -5 gives -16.
    builder.holeX = (std::floor(player.x / kColumnBlocks) + 0.5f) * kColumnBlocks;
    builder.holeZ = (std::floor(player.z / kColumnBlocks) + 0.5f) * kColumnBlocks;
    // A loaded radius of 256 leaves a hole of 232, and a radius under 24 leaves none.
    builder.holeRadius = std::max(0.0f, loadedRadius - kHoleOverlapBlocks);

    std::vector<HorizonTile> results;
    std::int32_t epoch = 0;
    {
        std::lock_guard<std::mutex> lock(builder.mutex);
        // Swapping keeps the lock short; the device meshes are made after it is released.
        results.swap(builder.results);
        epoch = builder.epoch;
    }
    AcceptHorizonTiles(builder, std::move(results), epoch, device);
    RequestHorizonTiles(builder, player, horizonRadius, device);
}

void DrawHorizonTiles(HorizonBuilder& builder, IRenderDevice* device, const Matrix4& viewProjection,
                      const Vector3& camera)
{
    if (!device || builder.drawn.empty()) return;
    FrustumPlanes planes;
    ExtractFrustumPlanes(planes, viewProjection);

    std::vector<std::pair<float, const DrawnHorizonTile*>> visible;
    for (const auto& [key, tile] : builder.drawn) {
        if (tile.meshes.empty()) continue;
        const Vector3 boxMin(tile.originX, tile.baseY, tile.originZ);
        // The box reaches one step above the tile's top as a margin.
        const Vector3 boxMax(tile.originX + tile.side, tile.topY + tile.step, tile.originZ + tile.side);
        if (IsBoxOutsideFrustum(planes, boxMin, boxMax)) continue;
        const float dx = tile.originX + tile.side * 0.5f - camera.x;
        const float dz = tile.originZ + tile.side * 0.5f - camera.z;
        // The squared distance is enough for ordering. The pointers stay valid because the drawn
        // map is not changed during this call.
        visible.emplace_back(dx * dx + dz * dz, &tile);
    }
    std::sort(visible.begin(), visible.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, tile] : visible) {
        for (std::size_t i = 0; i < tile->meshes.size(); ++i) {
            device->DrawChunkMesh(tile->meshes[i], Vector3(tile->originX, tile->meshY[i], tile->originZ), tile->step);
        }
    }
}
