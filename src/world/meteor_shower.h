#pragma once

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "core/vector_math.h"
#include "render/render_device.h"
#include "world/single_block_mesher.h"

// Falling meteors (a boss's rain of fire): each comes down a steep, slightly tilted line
// from 140 blocks away onto its target in a given time, trailing embers, and on arrival
// appends an impact to the session's list. Every instance animates the same meteors from
// the targets the host sends. It never reads or writes blocks. Main thread only.

inline constexpr std::size_t kMaxMeteors = 24;
inline constexpr std::size_t kMaxMeteorEmbers = 1500;
inline constexpr float kMeteorMinSize = 1.0f;
inline constexpr float kMeteorMaxSize = 12.0f;
inline constexpr float kMeteorMinSeconds = 0.5f;
inline constexpr float kMeteorMaxSeconds = 10.0f;
inline constexpr float kMeteorFallBlocks = 140.0f;
inline constexpr float kMeteorTilt = 0.45f;
inline constexpr float kMaxMeteorStepSeconds = 0.05f;
inline constexpr std::uint32_t kMeteorShowerSeed = 0x2545F491u;

struct FallingMeteor {
    Vector3 target;
    float size = 1.0f;     // 1..12
    float life = 0.0f;     // seconds left
    float maxLife = 0.0f;  // 0.5..10 s
    Vector3 direction;     // unit, toward the sky
};

struct MeteorEmber {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;
    float size = 0.0f;
    std::uint8_t rising = 0;
};

struct MeteorImpact {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float size = 0.0f;
};

struct MeteorShower {
    std::vector<FallingMeteor> meteors;       // at most 24
    std::vector<MeteorEmber> embers;   // at most 1500
    std::vector<MeteorImpact>* impacts = nullptr;  // the session's list; arrivals are appended
    float activity = 0.0f;  // 0..1
    float clock = 0.0f;     // seconds since creation
    XorShift32 random{kMeteorShowerSeed};
    GpuMesh meshA;
    GpuMesh meshB;
    GpuMesh meshC;
    std::vector<MeshInstance> glowInstances;
    std::vector<MeshInstance> headInstances;
    std::vector<MeshInstance> emberInstances;

    // Targets arrive from the host: a non-finite target, size or duration is refused
    // (false) so no NaN reaches the impacts the session turns into block positions.
    bool AddMeteor(const Vector3& target, float size, float duration);
    void Update(float dt);
    // Rings, glints, heads and embers as instanced glowing blocks; the meshes are made first
    // when missing.
    void Draw(IRenderDevice* device, const Vector3& camera, const SingleBlockMesher& mesher);
};

inline constexpr float kMeteorDrawDistanceSquared = 160000.0f;  // 400 blocks

// The three block meshes the shower draws with; made again after a device change.
void CreateRingEffectMeshes(MeteorShower& shower, IRenderDevice* device, const SingleBlockMesher& mesher);

// Where a meteor's head is now, on its line toward the target.
// The shower's trails and its drawing follow it.
Vector3 MeteorHead(const FallingMeteor& meteor);
