// The ambient particle system: glowing dust that drifts down round the camera while a Cosmic
// Storm is up, at most 250 motes at once, as many owed per second as the storm's strength
// and the density the session hands over each frame ask. Drawn as emissive one-block meshes.
// Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "render/render_device.h"

struct World;

inline constexpr std::size_t kAmbientEntries = 250;
inline constexpr int kAmbientMoteKinds = 3;
inline constexpr float kDefaultAmbientDensity = 1.0f;

struct AmbientMote {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;  // seconds left
    float maxLife = 0.0f;
    float size = 0.0f;  // edge of the box, in blocks
    std::uint8_t kind = 0;
    bool alive = false;
};

struct AmbientEffectSystem {
    float density = kDefaultAmbientDensity;  // multiplies the motes owed
    float carry = 0.0f;                      // the share of a mote owed to the next step
    std::array<AmbientMote, kAmbientEntries> entries{};
    std::uint32_t random = 0x9E3779B9u;
    std::array<GpuMesh, kAmbientMoteKinds> meshes{};
    std::array<std::vector<MeshInstance>, kAmbientMoteKinds> instances;
};

// Makes the mote meshes on the device; nothing without one.
void InitAmbientEffects(AmbientEffectSystem& system, IRenderDevice* device);
// Frees the mote meshes; the motes stay.
void ReleaseAmbientEffects(AmbientEffectSystem& system, IRenderDevice* device);

// The density the session hands over this frame; one that is not above 0 leaves the default.
void SetAmbientDensity(AmbientEffectSystem& system, float density);

// One step: while the storm's strength is above 0, new motes in the air 10 to 24 blocks over
// a ring 3 to 30 blocks round the camera; every mote falls, stops where it meets a block that
// is neither air nor water and dies when its life ends.
void UpdateAmbientEffects(AmbientEffectSystem& system, float dt, const World& world, const Vector3& camera,
                          float stormStrength);

// The live motes, fading in and out and shrinking away within a block of the camera.
void DrawAmbientEffects(AmbientEffectSystem& system, IRenderDevice* device, const Vector3& camera);
