#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/vector_math.h"
#include "render/render_device.h"
#include "scene/horizon_tiles.h"

struct WorldGenSettings;

// Keeps the distant-terrain tiles up to date around the player: one worker thread builds
// tiles with a terrain generator of its own; the main thread chooses the wanted tiles every
// frame, hands the worker a queue ordered by distance, takes the finished tiles, alone makes
// and releases their device meshes, and draws them.

// The generation parameters the worker's generator is made from.
struct HorizonGeneration {
    std::uint8_t lowHeight = 0;
    std::uint32_t seed = 0;
    std::int32_t spawnX = 0;
    std::int32_t spawnZ = 0;
    float cradleRadius = 0.0f;
    const WorldGenSettings* settings = nullptr;  // the run's generation settings; null: the defaults
};

// Makes, on the worker thread, the terrain that thread alone uses (the generator layer,
// above this one, gives it). A null answer leaves the worker idle until it is stopped.
using HorizonTerrainFactory = std::function<std::unique_ptr<HorizonTerrain>(const HorizonGeneration&)>;

struct DrawnHorizonTile {
    float originX = 0.0f;
    float baseY = 0.0f;
    float originZ = 0.0f;
    float step = 0.0f;
    float topY = 0.0f;
    float side = 0.0f;
    std::vector<GpuMesh> meshes;  // one per slab that had at least one index
    std::vector<float> meshY;     // world y of each mesh
};

struct HorizonBuilder {
    // Set before the first start: the worker's terrain, and the call that lowers the calling
    // thread's scheduling priority (the platform layer's), run first on the worker.
    HorizonTerrainFactory makeTerrain;
    std::function<void()> lowerThreadPriority;

    std::thread worker;  // running from its start until it is joined
    std::mutex mutex;
    std::condition_variable wake;

    // Guarded by `mutex`.
    bool stop = false;
    HorizonGeneration generation;
    std::vector<HorizonTileRequest> queue;  // farthest first; the worker takes from the end
    std::vector<HorizonTile> results;
    std::int32_t epoch = 1;

    // Main thread only.
    std::map<std::uint64_t, DrawnHorizonTile> drawn;
    std::map<std::uint64_t, HorizonTileRequest> pending;
    float holeRadius = 0.0f;
    float holeX = 0.0f;
    float holeZ = 0.0f;

    HorizonBuilder() = default;
    HorizonBuilder(const HorizonBuilder&) = delete;
    HorizonBuilder& operator=(const HorizonBuilder&) = delete;
    // Stops the worker if it still runs; device meshes must have been released before.
    ~HorizonBuilder();
};

// Starts the worker, or restarts it when the parameters (but the cradle radius) changed;
// a restart begins a new epoch, so tiles of the old one are dropped when they arrive.
void StartHorizonBuilder(HorizonBuilder& builder, const HorizonGeneration& generation);
// Stops the worker and empties its queue; a tile in progress is finished first.
void StopHorizonBuilder(HorizonBuilder& builder);

// Every frame before the world is drawn: a loaded radius and a horizon radius in blocks
// (horizon <= loaded switches the distant terrain off). The device may be null.
void ScheduleHorizonTiles(HorizonBuilder& builder, const Vector3& player, float loadedRadius, float horizonRadius,
                          IRenderDevice* device);
// Draws the visible tiles nearest first, each mesh scaled by its tile's step.
void DrawHorizonTiles(HorizonBuilder& builder, IRenderDevice* device, const Matrix4& viewProjection,
                      const Vector3& camera);
// Releases every drawn tile and forgets the pending ones, so every wanted tile is asked again.
void ReleaseHorizonTiles(HorizonBuilder& builder, IRenderDevice* device);

// The parts of scheduling, on the main thread: taking finished tiles of an epoch, and
// choosing the wanted tiles and handing the worker its new queue.
void AcceptHorizonTiles(HorizonBuilder& builder, std::vector<HorizonTile> results, std::int32_t epoch,
                        IRenderDevice* device);
void RequestHorizonTiles(HorizonBuilder& builder, const Vector3& player, float horizonRadius, IRenderDevice* device);

void ReleaseTileMeshes(DrawnHorizonTile& tile, IRenderDevice* device);
// The nearest distance on the x-z plane from the player to the request's tile square.
float RequestDistance(const Vector3& player, const HorizonTileRequest& request);
