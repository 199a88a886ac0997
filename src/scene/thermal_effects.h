#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "render/render_device.h"
#include "rules/thermals.h"

// Motes spiralling up the warm columns over thermal source blocks near the player; three in
// ten are glowing sparks. Sources are found per cell of 9 x 9 block columns and kept two
// seconds; the motes are drawn as instanced one-block meshes. Main thread only.

inline constexpr int kThermalMoteKinds = 4;
inline constexpr std::size_t kMaxThermalMotes = 3000;

struct ThermalCell {
    std::vector<game::FoundThermalSource> emitters;
    float age = 0.0f;          // seconds since the scan
    float accumulator = 0.0f;  // motes owed
};

struct ThermalMote {
    float x = 0.0f, z = 0.0f;  // centre of the spiral
    float y = 0.0f;            // base height
    float age = 0.0f;          // also how far it has risen, in blocks
    float lifetime = 0.0f;
    float height = 0.0f;
    float lift = 0.0f;
    float angle = 0.0f;
    float angularSpeed = 0.0f;
    float spiralRadius = 0.0f;
    float size = 0.0f;
    std::uint8_t kind = 0;  // 0 plain, 1..3 spark colour
    bool spark = false;
};

struct ThermalEffects {
    std::unordered_map<std::uint64_t, ThermalCell> cells;  // by ThermalCellKey
    std::vector<std::pair<int, int>> scanOrder;            // nearest offsets first
    std::vector<game::FoundThermalSource> scratch;
    std::vector<ThermalMote> motes;
    int emitterCount = 0;
    std::uint32_t random = 0x9E3779B9u;
    std::array<GpuMesh, kThermalMoteKinds> meshes{};
    std::array<std::vector<MeshInstance>, kThermalMoteKinds> instances;
};

// Cell x in the high half, cell z in the low half, each as its unsigned 32-bit pattern so a
// negative z never spills into x.
inline std::uint64_t ThermalCellKey(std::int32_t cx, std::int32_t cz)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cz);
}

// Makes the four mote meshes on the device; nothing without one.
void InitThermalEffects(ThermalEffects& effects, IRenderDevice* device);
// Frees the mote meshes; the motes themselves stay.
void ReleaseThermalEffects(ThermalEffects& effects, IRenderDevice* device);

// One step: follows the player's cells (two scans at most), spawns motes and moves them.
// Without sources or a block query everything is emptied.
void UpdateThermalEffects(ThermalEffects& effects, float dt, game::BlockGetter getBlock, const Vector3& player,
                          const game::ThermalRules& rules);
void SpawnThermalMote(ThermalEffects& effects, const game::FoundThermalSource& emitter, float radius);
void DrawThermalEffects(ThermalEffects& effects, IRenderDevice* device, const Vector3& camera);
