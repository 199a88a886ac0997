#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "core/vector_math.h"
#include "render/render_device.h"
#include "world/block_ids.h"
#include "world/model_lookup.h"
#include "world/simulation_cells.h"
#include "world/single_block_mesher.h"

// Two small cave effects the session owns: stalactite runs that break off and fall as one
// column, leaving an impact for the session to apply, and thrown flares that settle into a
// flare block (a light) that burns out. Main thread only; nothing is saved.

struct World;

inline constexpr std::size_t kMaxThrownFlares = 16;
inline constexpr std::size_t kMaxFlareSparks = 400;
inline constexpr float kMaxCaveEffectStepSeconds = 0.05f;
inline constexpr float kStalactiteFallAccelerationBlocksPerSecond2 = 26.0f;
inline constexpr float kStalactiteFloorY = -447.0f;
inline constexpr float kFlareGravityBlocksPerSecond2 = 20.0f;
inline constexpr float kFlareSpinRadiansPerSecond = 9.0f;
inline constexpr float kFlareMaxFlightSeconds = 6.0f;
inline constexpr float kThrownFlareBurnSeconds = 40.0f;
inline constexpr float kFoundFlareBurnSeconds = 20.0f;
inline constexpr float kFlareScanSeconds = 5.0f;
inline constexpr float kFlareSparkDistanceSquared = 2304.0f;  // 48 blocks
inline constexpr std::uint32_t kCaveEffectsSeed = 0x9E3779B9u;
inline constexpr float kSparkDrawDistanceSquared = 4096.0f;  // 64 blocks
inline constexpr std::size_t kSparkInstancesReserved = 256;

struct FallingStalactite {
    float x = 0.0f;  // cell centre
    float y = 0.0f;  // bottom of the column
    float z = 0.0f;  // cell centre
    float fallSpeed = 0.0f;  // downward
    float startY = 0.0f;     // the bottom's height when it broke off
    std::vector<BlockId> blocks;  // top first; emptied once landed
};

struct StalactiteImpact {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float damage = 0.0f;
    float radius = 0.0f;
    BlockId block = 0;
};

struct CaveFlare {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float spin = 0.0f;
};

struct LitFlare {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    float timeLeft = 0.0f;  // seconds
};

struct FlareSpark {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;
};

struct CaveEffects {
    std::vector<FallingStalactite> columns;
    std::vector<CaveFlare> flares;  // at most 16
    std::vector<LitFlare> litFlares;
    std::vector<FlareSpark> sparks;   // at most 400
    float flareScanTimer = 0.0f;
    XorShift32 random{kCaveEffectsSeed};
    std::uint16_t flareModel = kNoModel;
    GpuMesh sparkMesh;
    std::vector<MeshInstance> sparkInstances;
    std::vector<StalactiteImpact> impacts;  // appended by the update, emptied by the session
    std::array<std::uint16_t, 6> stalactiteModels{kNoModel, kNoModel, kNoModel, kNoModel, kNoModel, kNoModel};
};

// One of the six stalactite and icicle blocks.
bool IsStalactiteBlock(BlockId id);
// Whether a cell can hold a settling flare.
bool CanTakeFlare(BlockId id);

// The flare's model and the six stalactite models, by name.
void LoadCaveEffectModels(CaveEffects& effects, const ModelLookup& getOrLoad, std::vector<std::string>& problems);

// False when (x, y, z) is no stalactite block; otherwise clears the whole vertical run,
// appends every cleared cell to edits and starts one falling column.
bool BreakStalactiteColumn(CaveEffects& effects, World& world, std::int32_t x, std::int32_t y,
                           std::int32_t z, std::vector<BlockChange>& edits);

void ThrowFlare(CaveEffects& effects, const Vector3& position, const Vector3& velocity);

// The columns fall by dt (at most 0.05 s each call); each landing appends an impact.
void UpdateFallingStalactites(CaveEffects& effects, float dt, const World& world);

// edits, when given, receives the flare blocks written and burnt out.
void UpdateFlares(CaveEffects& effects, float dt, World& world, const Vector3& player,
                  std::vector<BlockChange>* edits);

// The spark mesh (one limestone-brick slab) with room for 256 instances; made again after a
// device change.
void CreateBlockDebrisMeshes(CaveEffects& effects, IRenderDevice* device, const SingleBlockMesher& mesher);

// What drawing needs of a loaded model: its mesh, palette slot and voxel size. The model
// library answers it by id; nullptr for none.
struct EffectModel {
    GpuMesh mesh;
    std::uint32_t paletteSlot = 0;
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;
    std::int32_t sizeZ = 0;
};
using EffectModelFinder = std::function<const EffectModel*(std::uint16_t id)>;

// Each falling column block by block with its model, lit by the light where the column is
// (unless for the shadow pass).
void DrawFallingStalactites(const CaveEffects& effects, IRenderDevice* device, const EffectModelFinder& findModel,
                            World& world, bool shadowPass);

// Flying flares with the flare model (while it is loaded), then the sparks near the camera
// as small glowing blocks.
void DrawFlares(CaveEffects& effects, IRenderDevice* device, const EffectModelFinder& findModel, const World& world,
                const Vector3& camera, const SingleBlockMesher& mesher);
