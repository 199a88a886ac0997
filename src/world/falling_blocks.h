#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"
#include "render/mesh_data.h"
#include "render/render_device.h"
#include "world/block_edit_types.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/simulation_cells.h"
#include "world/single_block_mesher.h"

// Sand and gravel that lose their support fall as one column and land on the next
// solid block; small plants break when the ground under them goes. The host decides
// and writes ordinary block changes; a guest only shows columns built from the
// host's changes. Main thread only.

struct World;

inline constexpr std::size_t kMaxFallingColumns = 64;
inline constexpr std::size_t kMaxColumnBlocks = 32;
inline constexpr std::size_t kMaxQueuedFallChecks = 2048;
inline constexpr int kColumnsStartedPerUpdate = 16;
inline constexpr int kPlantsBrokenPerUpdate = 64;
inline constexpr float kMaxFallStepSeconds = 0.05f;
inline constexpr float kFallAccelerationBlocksPerSecond2 = 26.0f;
inline constexpr float kMaxFallSpeedBlocksPerSecond = 40.0f;
inline constexpr float kMaxFallSeconds = 12.0f;
inline constexpr float kHitSpeedBlocksPerSecond = 2.0f;
inline constexpr std::uint32_t kMaxHitsPerColumn = 4;
inline constexpr float kFallDrawDistanceSquared = 36864.0f;  // 192 blocks
inline constexpr float kFallProbeWindowSeconds = 5.0f;
inline constexpr std::uint32_t kFallProbeLinesPerWindow = 24;
inline constexpr std::uint16_t kSoundStepSand = 4;

// One falling stack; moved, never copied while in the list.
struct FallingColumn {
    std::int32_t x = 0;
    std::int32_t z = 0;
    float y = 0.0f;       // height of the lowest block
    float speed = 0.0f;   // blocks per second downward
    float startY = 0.0f;  // height where the fall began
    float time = 0.0f;    // seconds since the fall began
    std::vector<BlockId> blocks;   // lowest first, 1..32; emptied once landed
    std::uint8_t guestVisual = 0;  // 1: built on a guest from the host's changes, writes nothing
    std::uint8_t hitPlayer = 0;    // 1 once it has hit the local player
};

// A positioned sound: id, position, volume, pitch, reference and maximum distance.
using PositionedSound = std::function<void(std::uint16_t sound, const Vector3& position, float volume, float pitch,
                                           float referenceDistance, float maxDistance)>;

// What breaking and landing show and play; each is optional.
struct FallEffects {
    ParticleSystem* particles = nullptr;
    PositionedSound sound;
};


struct FallingBlockSimulation {
    std::vector<FallingColumn> columns;
    std::vector<CellKey> columnChecks;
    CellKeySet columnChecked;
    std::vector<CellKey> plantChecks;
    CellKeySet plantChecked;
    std::vector<Vector3i> writtenPositions;  // written during the current update
    SectionKeyList remesh;

    std::uint32_t columnsStarted = 0;
    std::uint32_t blocksStarted = 0;
    std::uint32_t columnsLanded = 0;
    std::uint32_t columnsCrumbled = 0;
    std::uint32_t columnsSeenAsGuest = 0;
    std::uint32_t hitsOnLocalPlayer = 0;
    std::uint32_t reportedColumns = 0;
    std::uint32_t reportedSeenAsGuest = 0;
    std::uint32_t probeLines = 0;
    std::uint32_t plantsBroken = 0;
    std::uint32_t reportedPlants = 0;
    float probeTimer = 0.0f;

    GpuMesh sandMesh;
    GpuMesh gravelMesh;
    std::vector<MeshInstance> sandInstances;
    std::vector<MeshInstance> gravelInstances;
};

// Block sets.
bool IsFallingBlock(BlockId id);
// Neither holds sand up nor stops a fall.
bool IsNonSupportingBlock(BlockId id);
// Small plants that break without ground.
bool NeedsGroundBlock(BlockId id);
// What under a plant counts as no ground.
bool IsEmptyPlantGround(BlockId id);

// Queue a key once, while the list holds fewer than 2048 and y is in range.
void QueueColumnCheck(FallingBlockSimulation& sim, std::int32_t x, std::int32_t y, std::int32_t z);
void QueuePlantCheck(FallingBlockSimulation& sim, std::int32_t x, std::int32_t y, std::int32_t z);

// Host: queues the checks that the given written positions call for.
void NotifyChanges(FallingBlockSimulation& sim, const std::vector<Vector3i>& positions, const World& world);

// Lifts the unsupported sand or gravel stack starting at (x, y, z) out of the world into a
// new falling column; false, changing nothing, when it is supported or not loaded.
bool StartFallingColumn(FallingBlockSimulation& sim, World& world, std::int32_t x, std::int32_t y, std::int32_t z,
                        std::vector<BlockChange>& changes);

// Every frame: checks, falls and landings. bodies are the players' feet positions; changes
// receives every block written (nothing on a guest).
void UpdateFallingBlocks(FallingBlockSimulation& sim, float dt, World& world,
                         const FallEffects& effects, bool isHost, const std::vector<Vector3>& bodies,
                         std::vector<BlockChange>& changes);

// Host, before the world is saved: every column still in the air lands at once on the row
// its fall would reach now, without the fall's time limit, and its blocks are written, so
// no block of it is lost with the save. Guest columns are dropped. Returns the blocks written.
std::uint32_t LandColumnsInFlight(FallingBlockSimulation& sim, World& world,
                                  std::vector<BlockChange>& changes);

// Guest: shows sand or gravel that the host's change took away as a falling column.
void OnRemoteBlockChange(FallingBlockSimulation& sim, const World& world, const Vector3i& position, BlockId oldId,
                         BlockId newId);

// Blocks (at most 4 per column) of the columns that hit the local player's box for the first time.
std::uint32_t CountHitsOnPlayer(FallingBlockSimulation& sim, const Vector3& feet, float halfWidth, float height);

// The sand and gravel meshes; made again after a backend switch.
void CreateFallingBlockMeshes(FallingBlockSimulation& sim, IRenderDevice* device, const SingleBlockMesher& mesher);
// Frees both meshes on the device that made them; the next draw makes them again.
void DestroyFallingBlockMeshes(FallingBlockSimulation& sim, IRenderDevice* device);
void DrawFallingBlocks(FallingBlockSimulation& sim, IRenderDevice* device, const Vector3& camera,
                       const SingleBlockMesher& mesher);


