// Moving water and lava brought to life near the player: spray, foam, drops and mist where
// water falls, bubbles, embers, smoke and crust on lava, and the splash rings and drops of
// bodies meeting a liquid. Emitters are cached per chunk of 8 x 8 columns; every particle and
// ring is a model of the model library drawn with its own transform. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "render/render_device.h"

struct World;
struct ModelLibrary;

inline constexpr int kLiquidParticleTypes = 9;
inline constexpr std::size_t kMaxLiquidParticles = 320;
inline constexpr std::size_t kMaxSplashRings = 24;
inline constexpr std::size_t kMaxEmittersPerChunk = 6;
inline constexpr int kSplashFrames = 5;

enum LiquidParticleType : std::uint8_t {
    kWaterBubble = 0,
    kWaterFoam = 1,
    kWaterDrop = 2,
    kWaterMist = 3,
    kLavaBubble = 4,
    kLavaBubblePop = 5,
    kLavaEmber = 6,
    kLavaSmoke = 7,
    kLavaCrust = 8,
};

struct LiquidEmitter {
    float x = 0.0f, y = 0.0f, z = 0.0f;  // y is the liquid surface
    float dirX = 0.0f, dirZ = 0.0f;      // both 0: no direction
    float fall = 0.0f;                   // height of the falling liquid; 0 = none
    float light = 1.0f;                  // sky light / 15 for water, 1 for lava
    bool lava = false;
    std::array<float, 4> accumulators{};
};

struct LiquidChunk {
    std::vector<LiquidEmitter> emitters;  // at most six
    float age = 0.0f;
};

struct LiquidParticle {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float vx = 0.0f, vy = 0.0f, vz = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float angle = 0.0f;
    float light = 1.0f;
    float floorY = -1e9f;
    std::uint8_t type = 0;
    float delay = 0.0f;  // seconds a drop hangs before it falls
    bool splat = false;  // the drop leaves a mark where it lands
};

enum SplashRingKind : std::uint8_t { kSplashWater = 0, kSplashLava = 1, kSplashMark = 2 };
enum SplashRingStyle : std::uint8_t { kSplashFull = 0, kSplashSmall = 1, kSplashQuiet = 2 };

struct SplashRing {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float age = 0.0f;
    float size = 1.0f;
    float light = 1.0f;
    float angle = 0.0f;
    std::uint8_t kind = kSplashWater;
    std::uint8_t style = kSplashFull;
};

inline constexpr std::uint16_t kNoLiquidModel = 0xFFFF;

struct LiquidEffects {
    std::unordered_map<std::uint64_t, LiquidChunk> chunks;  // by LiquidChunkKey
    std::vector<std::pair<int, int>> scanOrder;              // nearest offsets first
    std::vector<LiquidParticle> liveParticles;
    std::array<std::uint16_t, kLiquidParticleTypes> modelIds;
    std::vector<SplashRing> rings;
    std::array<std::array<std::uint16_t, kSplashFrames>, 2> splashModelIds;  // water, then lava
    std::uint16_t splatModelId = kNoLiquidModel;
    std::uint32_t random = 0x2545F491u;

    LiquidEffects()
    {
        modelIds.fill(kNoLiquidModel);
        for (auto& frames : splashModelIds) frames.fill(kNoLiquidModel);
    }
};

// Chunk x in the high half, chunk z in the low half, each as its unsigned 32-bit pattern so a
// negative z never spills into x.
inline std::uint64_t LiquidChunkKey(std::int32_t cx, std::int32_t cz)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cz);
}

// Resolves the particle, splash and splat models; missing particle models reach the problems.
void LoadLiquidEffectModels(LiquidEffects& effects, ModelLibrary& library, std::vector<std::string>& problems);

// One step: follows the player's chunks (one scan at most), emits, ages rings and particles.
// The reduced flag keeps to foam on water and embers on lava.
void UpdateLiquidEffects(LiquidEffects& effects, float dt, const World& world, const Vector3& player, bool reduced);
void ScanLiquidChunk(const World& world, std::int32_t cx, std::int32_t cz, std::int32_t y0, LiquidChunk& chunk);
void EmitLiquidParticles(LiquidEffects& effects, LiquidEmitter& emitter, float dt, bool reduced);
void SpawnLiquidParticle(LiquidEffects& effects, const LiquidEmitter& emitter, std::uint8_t type);

// A body meeting a liquid surface at (x, y, z): a ring and, unless quiet or of strength 0,
// droplets. Strength 0.05..1, scale at least 1, light 0..1. False, nothing added, when the
// liquid's splash models are missing.
bool SpawnLiquidSplash(LiquidEffects& effects, float x, float y, float z, bool lava, float strength, float scale,
                       float light, bool quiet);
// One drop from a wet body at (x, y, z); a water drop hangs, falls and marks floorY.
void SpawnLiquidDrop(LiquidEffects& effects, float x, float y, float z, float floorY, bool lava, float light);

// Every particle and ring within 32 blocks of the camera, in one model batch.
void DrawLiquidEffects(const LiquidEffects& effects, IRenderDevice* device, const ModelLibrary& library,
                       const Vector3& camera);

// The shared draw of the effects: one xorshift step, the top 24 bits as [0, 1).
float NextLiquidUnit(std::uint32_t& state);
