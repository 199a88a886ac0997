#pragma once

#include "render/render_device.h"
#include "scene/weather_state.h"
#include "world/block_ids.h"

// The weather's particles on the device: a dozen tiny block-colour meshes drawn as
// instances, one instanced draw per layer. The session creates the meshes once the
// device exists and again after every switch of renderer (releasing first).

inline constexpr std::size_t kSplashReserve = 400;
inline constexpr std::size_t kWeatherInstanceReserve = 2600;
inline constexpr int kDustDevilGrains = 150;

// Slots of WeatherState::meshes.
enum WeatherMeshSlot : std::size_t {
    kRainStreakMesh = 0,
    kSnowflakeMesh = 1,
    kSplashMesh = 2,
    kCosmicRainMesh = 3,
    kCosmicSplashMesh = 4,
    kBoltCoreMesh = 5,
    kBoltThickMesh = 6,
    kBubbleMesh = 7,
    kSandGrainMesh = 8,
    kDustDevilMesh = 9,
    kAcidRainMesh = 10,
    kAcidSplashMesh = 11,
};

// A model-mode mesh of the cells (0, y, 0), 0 <= y < cells, holding id; cells outside
// 1..32 give an empty grid (and so whatever the device makes of an empty mesh).
GpuMesh CreateBlockColumnMesh(IRenderDevice& device, BlockId id, int cells);

// Creates the twelve meshes; sizes the particle pools on the first creation only, so a
// renderer switch keeps the weather where it was. Nothing without a device.
void CreateWeatherGpuResources(WeatherState& state, IRenderDevice* device);
// Destroys the meshes on the device, if any; the mesh records are zeroed in every case.
void ReleaseWeatherGpuResources(WeatherState& state, IRenderDevice* device);

// Draws rain, snow, sand, dust devils, splashes, bolts and bubbles; nothing without a device.
void DrawPrecipitation(WeatherState& state, IRenderDevice* device);
