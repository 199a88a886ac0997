// The session's scenery life and liquid effects: it steps and draws the fish, critters,
// thermal motes and liquid particles of `SessionAmbient`, reading the world, the player's
// body and the settings it is handed (a null settings pointer means the defaults).
#pragma once

#include <string>
#include <vector>

#include "core/vector_math.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct IRenderDevice;
struct ModelAssets;
struct PhysicsBody;
struct SessionAmbient;
struct SessionWorld;
struct Settings;

namespace game {
struct ThermalRules;
}  // namespace game

// Makes the fish, critter and mote meshes on the device and loads the liquid models once;
// nothing is made without a device. A liquid model that fails to load adds a problem line.
void CreateAmbientResources(SessionAmbient& ambient, IRenderDevice* device, ModelAssets* models,
                            const Settings* settings, std::vector<std::string>& problems);
// Frees the device meshes (before a backend switch or the session's end); the schools and
// colonies are emptied, the particles and motes stay.
void ReleaseAmbientResources(SessionAmbient& ambient, IRenderDevice* device);

// What one fixed step of the scenery life reads besides its own record.
struct AmbientSurroundings {
    const SessionWorld& world;
    const PhysicsBody& body;           // the player's
    const Settings* settings = nullptr;
    bool crimsonMoon = false;
    const game::ThermalRules& thermals;
    float cosmicStorm = 0.0f;  // the storm's strength, 0 without one
    audio::SoundRequests* sounds = nullptr;  // the critters' calls; none: silent
};
// One fixed step: fish and critters while the critters setting is on, then the thermal
// motes, the storm's dust and the liquid effects; nothing without a world.
void StepAmbientLife(SessionAmbient& ambient, const AmbientSurroundings& surroundings);
// The density that "VELK_AMBIENTE_DENSIDAD" forces over the critters' graphics preset and the
// ambient dust's own: read once for the process; 0 (their own values stay) when unset or not
// a number above 0.
float AmbientDensityOverride();
// The ambient dust's density this frame: 1.5, or 1.0 with few particles, unless forced.
float AmbientEffectDensity(const Settings* settings);
// Per frame: the ambient dust, with the density of this frame.
void DrawAmbientDust(SessionAmbient& ambient, IRenderDevice* device, const Settings* settings, const Vector3& camera);
// Per frame: the critter density and far-life setting, then the instanced fish and critters.
void DrawFishAndCritters(SessionAmbient& ambient, IRenderDevice* device, const Settings* settings,
                         const Vector3& camera);
// Per frame: the thermal motes, then the liquid particles and rings.
void DrawThermalAndLiquidEffects(SessionAmbient& ambient, IRenderDevice* device, ModelAssets* models,
                                 const Vector3& camera);

// The entry points for bodies meeting water or lava: a splash ring with droplets, and a drop.
bool SpawnSessionLiquidSplash(SessionAmbient& ambient, float x, float y, float z, bool lava, float strength,
                              float scale, float light, bool quiet);
void SpawnSessionLiquidDrop(SessionAmbient& ambient, float x, float y, float z, float floorY, bool lava, float light);
