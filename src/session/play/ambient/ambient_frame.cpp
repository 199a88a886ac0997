/*
 * Creates, steps, draws and releases the fish, critters, motes, dust and liquid effects held in
 * one SessionAmbient. Stepping runs at a fixed length and works from the surroundings it is
 * handed, while the draw calls take the camera and, where density matters, the settings. Density
 * and far-life values are copied from the settings into the ambient state when resources are
 * created and again before fish and critters are drawn. An environment override, when above 0,
 * comes before the dust's own density and is also fed into the critters'.
 */
#include "session/play/ambient/ambient_frame.h"

#include <algorithm>
#include <cstdlib>

#include "models/assets/model_assets.h"
#include "rules/thermals.h"
#include "saves/settings.h"
#include "session/state/ambient/session_ambient.h"
#include "session/state/opening/session_world.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

// StepAmbientLife takes no time argument, so it has to be called 60 times per simulated second for
// the effects to run at normal speed.
constexpr float kAmbientStep = 1.0f / 60.0f;

bool CrittersOn(const Settings* settings) { return settings == nullptr || settings->critters; }

// The critters take it for rain above this precipitation of the session's weather.
constexpr float kCritterRainPrecipitation = 0.3f;
constexpr float kDustDensity = 1.5f;
constexpr float kDustDensityWithFewParticles = 1.0f;

// The critter density of the graphics tier the options match.
float PresetCritterDensity(const Settings& settings)
{
    switch (FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance)) {
    case 2:
    case 5:
    case 6: return 1.5f;
    case 3:
    case 4: return 2.0f;
    default: return 1.0f;
    }
}

// Without settings the preset density is 1 and far life is off.
void FollowSettings(SessionAmbient& ambient, const Settings* settings)
{
    const float preset = settings != nullptr ? PresetCritterDensity(*settings) : 1.0f;
    ambient.critters.density = creatures::CritterDensityFrom(preset, AmbientDensityOverride());
    const std::uint8_t farLife = settings != nullptr ? settings->graphics.farLife : 0;
    // The fish and critter flags are written only when the setting differs from the stored one, so
    // ambient.farLife must stay in step with both.
    if (farLife != ambient.farLife) {
        ambient.farLife = farLife;
        ambient.fish.farLife = farLife != 0;
        ambient.critters.farLife = farLife != 0;
    }
}

}  // namespace

float AmbientDensityOverride()
{
    // A function-local static is initialised on the first call, so changing the variable later has
    // no effect in this process.
    static const float value = creatures::ParseDensityOverride(std::getenv("VELK_AMBIENTE_DENSIDAD"));
    return value;
}

float AmbientEffectDensity(const Settings* settings)
{
    const float forced = AmbientDensityOverride();
    // A forced value beats the few-particles case too: 2 forced gives 2 even when particles is 0.
    if (forced > 0.0f) return forced;
    return settings != nullptr && settings->particles == 0 ? kDustDensityWithFewParticles : kDustDensity;
}

void DrawAmbientDust(SessionAmbient& ambient, IRenderDevice* device, const Settings* settings, const Vector3& camera)
{
    // The density is set before drawing, so a changed setting shows in the same frame.
    SetAmbientDensity(ambient.effects, AmbientEffectDensity(settings));
    DrawAmbientEffects(ambient.effects, device, camera);
}

void CreateAmbientResources(SessionAmbient& ambient, IRenderDevice* device, ModelAssets* models,
                            const Settings* settings, std::vector<std::string>& problems)
{
    creatures::CreateFishMeshes(ambient.fish, device);
    creatures::CreateCritterMeshes(ambient.critters, device);
    InitThermalEffects(ambient.thermals, device);
    InitAmbientEffects(ambient.effects, device);
    if (!ambient.modelsLoaded && models != nullptr) {
        // Marked before loading, so a failed load is not retried and its problems are not listed
        // again. While models is null the mark stays clear, and a later call can still load them.
        ambient.modelsLoaded = true;
        LoadLiquidEffectModels(ambient.liquids, models->library, problems);
    }
    FollowSettings(ambient, settings);
}

// modelsLoaded is left set, so creating the resources again remakes the device side without
// reloading the liquid models.
void ReleaseAmbientResources(SessionAmbient& ambient, IRenderDevice* device)
{
    creatures::ReleaseFishMeshes(ambient.fish, device);
    creatures::ReleaseCritterMeshes(ambient.critters, device);
    ReleaseThermalEffects(ambient.thermals, device);
    ReleaseAmbientEffects(ambient.effects, device);
}

void StepAmbientLife(SessionAmbient& ambient, const AmbientSurroundings& surroundings)
{
    if (surroundings.world.world == nullptr) return;
    const World& world = *surroundings.world.world;
    const PhysicsBody& body = surroundings.body;
    // With critters off, fish and critters stand still where they are, while motes, dust and
    // liquids go on below.
    if (CrittersOn(surroundings.settings)) {
        creatures::UpdateFishSchools(ambient.fish, kAmbientStep, world, body.position, IsSwimming(body));
        creatures::CritterSky sky;
        sky.hour = surroundings.world.clock.Hour();
        // The comparison is strict: a precipitation of 0.3 still counts as dry.
        sky.raining = surroundings.world.sky.weather.precipitation > kCritterRainPrecipitation;
        sky.crimsonMoon = surroundings.crimsonMoon;
        // The sound pointer is refreshed before every critter update, so calls go to the requests
        // passed with this step.
        ambient.critters.sounds = surroundings.sounds;
        creatures::UpdateCritters(ambient.critters, kAmbientStep, world, body.position, sky);
    }
    const auto blockAt = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    UpdateThermalEffects(ambient.thermals, kAmbientStep, blockAt, body.position, surroundings.thermals);
    UpdateAmbientEffects(ambient.effects, kAmbientStep, world, body.position, surroundings.cosmicStorm);
    // Missing settings mean full liquid effects; only an explicit particles value of 0 reduces
    // them.
    const bool reduced = surroundings.settings != nullptr && surroundings.settings->particles == 0;
    UpdateLiquidEffects(ambient.liquids, kAmbientStep, world, body.position, reduced);
}

void DrawFishAndCritters(SessionAmbient& ambient, IRenderDevice* device, const Settings* settings,
                         const Vector3& camera)
{
    // Runs before the on/off check, so density and far life stay current while critters are
    // hidden.
    FollowSettings(ambient, settings);
    if (!CrittersOn(settings)) return;
    creatures::CollectFishInstances(ambient.fish, device, camera);
    creatures::CollectCritterInstances(ambient.critters, device, camera);
}

void DrawThermalAndLiquidEffects(SessionAmbient& ambient, IRenderDevice* device, ModelAssets* models,
                                 const Vector3& camera)
{
    DrawThermalEffects(ambient.thermals, device, camera);
    // The liquid models come from the library, so without it only the thermal motes are drawn.
    if (models != nullptr) DrawLiquidEffects(ambient.liquids, device, models->library, camera);
}

bool SpawnSessionLiquidSplash(SessionAmbient& ambient, float x, float y, float z, bool lava, float strength,
                              float scale, float light, bool quiet)
{
    return SpawnLiquidSplash(ambient.liquids, x, y, z, lava, strength, scale, light, quiet);
}

void SpawnSessionLiquidDrop(SessionAmbient& ambient, float x, float y, float z, float floorY, bool lava, float light)
{
    SpawnLiquidDrop(ambient.liquids, x, y, z, floorY, lava, light);
}
