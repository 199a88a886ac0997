#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/vector_math.h"
#include "render/mesh_data.h"
#include "render/render_device.h"
#include "world/block_ids.h"
#include "world/single_block_mesher.h"

// Block-coloured particles (chips, sprays, sparks, sun motes) and thrown bombs, with the
// table of one mesh per block id that particles and block items are drawn with. Particles
// never change blocks; a bomb that hits a solid block blasts a sphere. Main thread only.

struct World;

inline constexpr std::size_t kBlockMeshCount = 250;  // ids 0..249; entry 0 stays empty
inline constexpr std::size_t kMaxEffectParticles = 520;
inline constexpr std::size_t kMaxAmbientParticles = 420;
inline constexpr float kParticleGravity = 22.0f;
inline constexpr float kNoKillY = -1e9f;
inline constexpr float kBombGravity = 9.8f;
inline constexpr float kBombLifeSeconds = 4.0f;
inline constexpr std::uint32_t kParticleRandomSeed = 777;

struct Particle {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float vz = 0.0f;
    BlockId block = 0;  // whose mesh and colour it shows
    float life = 0.0f;
    float maxLife = 0.0f;
    float size = 0.0f;
    float gravity = kParticleGravity;  // downward acceleration
    std::uint8_t glow = 0;
    float killY = kNoKillY;  // dies when falling below this height
};

struct Bomb {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float vz = 0.0f;
    float radius = 0.0f;
    float life = 0.0f;
    std::uint8_t alive = 0;
};

struct Explosion {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    float radius = 0.0f;
};

// A cloud of particles as the effects describe it.
struct ParticleEffect {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float spreadX = 0.0f;
    float spreadY = 0.0f;
    float spreadZ = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float vz = 0.0f;
    float velocitySpreadX = 0.0f;
    float velocitySpreadY = 0.0f;
    float velocitySpreadZ = 0.0f;
    float lifeMin = 0.0f;
    float lifeMax = 0.0f;
    float sizeMin = 0.0f;
    float sizeMax = 0.0f;
    float gravity = kParticleGravity;
    float killY = kNoKillY;
    BlockId block = 0;
    std::int32_t count = 0;
    std::uint8_t glow = 0;
};

struct ParticleSystem {
    float density = 1.0f;       // multiplier of every emitted amount
    float ambientCarry = 0.0f;  // the fraction of a mote carried to the next emission
    std::vector<Particle> particles;
    std::vector<Bomb> bombs;
    std::vector<Explosion> explosions;  // of the last update
    std::array<GpuMesh, kBlockMeshCount> blockMeshes{};
    std::array<std::vector<MeshInstance>, kBlockMeshCount> instanceLists;
    // The system's own generator, so that one session's effects never depend on another's.
    std::mt19937 random{kParticleRandomSeed};

    void EmitBurst(const Vector3& position, BlockId block, int amount, float sizeFactor);
    // Sparks thrown one way (a hit between players) or swept along a line.
    void EmitDirected(const Vector3& position, const Vector3& direction, BlockId block, int amount);
    void EmitSweep(const Vector3& position, const Vector3& direction, BlockId block, int amount);
    void EmitImpact(const Vector3& position, const Vector3& direction, BlockId block, float strength, bool sparks);
    // The glowing motes of the sky event, around centre while its intensity is above 0.
    void EmitAmbient(const Vector3& centre, float dt, float intensity, const World& world);
    void LaunchBomb(const Vector3& position, const Vector3& direction, float speed, float radius);

    // Moves particles and bombs; a bomb hitting a solid block blasts it and is listed in Explosions.
    void Update(float dt, World& world);
    void Draw(IRenderDevice* device);
    const std::vector<Explosion>& Explosions() const { return explosions; }
    void SetDensity(float value) { density = value; }

    // A value in [a, b) from the system's generator.
    float Rand(float a, float b);
};

void EmitEffectParticles(ParticleSystem& system, const ParticleEffect& effect);

// The mesh table: one mesh of each block id 1..249; again after a switch of render device.
void BuildBlockItemMeshes(ParticleSystem& system, IRenderDevice* device, const SingleBlockMesher& mesher);
// Destroys the mesh table and empties particles and bombs (explosions stay).
void ReleaseBlockItemMeshes(ParticleSystem& system, IRenderDevice* device);

// The instance of an emissive (glowing) mesh: w = -(scale + 64).
MeshInstance MakeEmissiveInstance(float x, float y, float z, float scale);

// The number of particles an amount asks for at a density: 0 for none, else at least 1.
int ParticleCount(int amount, float density);
