/*
 * Connects the session to the fish, critters, thermal motes and liquid effects kept in
 * session.ambient. Creation and release handle the device meshes, the step advances the simulation
 * by a fixed time, and the two draw functions pass the results to the device. The settings are
 * read again at creation and on each critter draw, so a changed option reaches the state the steps
 * work on.
 */
#include "session/frame/ambient/ambient_frame.h"

#include <algorithm>
#include <cstdlib>

#include "models/assets/model_assets.h"
#include "saves/settings.h"
#include "session/frame/game_session.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

// StepAmbientLife takes no elapsed time, so its caller must run it sixty times per second of game
// time to keep the scenery at normal speed.
constexpr float kAmbientStep = 1.0f / 60.0f;

IRenderDevice* DeviceOf(const GameSession& session)
{
    return session.device != nullptr ? session.device->get() : nullptr;
}

// A session without settings counts as having critters on.
bool CrittersOn(const GameSession& session) { return session.settings == nullptr || session.settings->critters; }

// The critter density of the graphics tier the options match.
float PresetCritterDensity(const Settings& settings)
{
    // The factor does not rise steadily with the preset's number: 3 and 4 are the densest, 5 and 6
    // go back to 1.5, and a result without its own case gives 1.
    switch (FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance)) {
    case 2:
    case 5:
    case 6: return 1.5f;
    case 3:
    case 4: return 2.0f;
    default: return 1.0f;
    }
}

void FollowSettings(GameSession& session)
{
    SessionAmbient& ambient = session.ambient;
    if (!ambient.densityTextRead) {
        // Set before the lookup, so the environment is asked once even when the variable is
        // absent; a later change to it goes unnoticed.
        ambient.densityTextRead = true;
        if (const char* text = std::getenv("VELK_AMBIENTE_DENSIDAD")) {
            // The flag tells a variable set to an empty text from one that is not set. The text is
            // copied because getenv's storage is not ours to keep.
            ambient.hasDensityText = true;
            ambient.densityText = text;
        }
    }
    const float preset = session.settings != nullptr ? PresetCritterDensity(*session.settings) : 1.0f;
    ambient.critters.density =
        creatures::CritterDensityFrom(preset, ambient.hasDensityText ? ambient.densityText.c_str() : nullptr);
    const std::uint8_t farLife = session.settings != nullptr ? session.settings->graphics.farLife : 0;
    // Compares the raw setting, so the flags are written only when it changes; going from 1 to 2
    // enters here but leaves both true.
    if (farLife != ambient.farLife) {
        ambient.farLife = farLife;
        ambient.fish.farLife = farLife != 0;
        ambient.critters.farLife = farLife != 0;
    }
}

}  // namespace

void CreateAmbientResources(GameSession& session)
{
    SessionAmbient& ambient = session.ambient;
    IRenderDevice* device = DeviceOf(session);
    creatures::CreateFishMeshes(ambient.fish, device);
    creatures::CreateCritterMeshes(ambient.critters, device);
    InitThermalEffects(ambient.thermals, device);
    // The flag outlives ReleaseAmbientResources, so making the meshes again does not load the
    // models again. While the models are null it stays false, and a later call can still load
    // them.
    if (!ambient.modelsLoaded && session.app.models != nullptr) {
        ambient.modelsLoaded = true;
        LoadLiquidEffectModels(ambient.liquids, session.app.models->library, session.rules.problems);
    }
    // Applied here as well as on drawing, since steps may run before the first draw.
    FollowSettings(session);
}

void ReleaseAmbientResources(GameSession& session)
{
    SessionAmbient& ambient = session.ambient;
    // The device is taken from the session, so this must run while the session still holds the one
    // that made the meshes.
    IRenderDevice* device = DeviceOf(session);
    creatures::ReleaseFishMeshes(ambient.fish, device);
    creatures::ReleaseCritterMeshes(ambient.critters, device);
    ReleaseThermalEffects(ambient.thermals, device);
}

void StepAmbientLife(GameSession& session)
{
    if (session.world.world == nullptr) return;
    const World& world = *session.world.world;
    SessionAmbient& ambient = session.ambient;
    const PhysicsBody& body = session.player.playerBody;
    // With critters off, fish and critters are not advanced, while the motes and liquids below
    // carry on.
    if (CrittersOn(session)) {
        creatures::UpdateFishSchools(ambient.fish, kAmbientStep, world, body.position, IsSwimming(body));
        creatures::CritterSky sky;
        sky.hour = session.world.clock.Hour();
        // An unset raining callback means dry weather.
        sky.raining = ambient.raining ? ambient.raining() : false;
        sky.crimsonMoon = session.uniques.crimsonMoon;
        creatures::UpdateCritters(ambient.critters, kAmbientStep, world, body.position, sky);
    }
    const auto blockAt = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    UpdateThermalEffects(ambient.thermals, kAmbientStep, blockAt, body.position, session.rules.files.player.thermals);
    const bool reduced = session.settings != nullptr && session.settings->particles == 0;
    UpdateLiquidEffects(ambient.liquids, kAmbientStep, world, body.position, reduced);
}

void DrawFishAndCritters(GameSession& session)
{
    // Comes before the critters test, so density and far life stay current even while nothing is
    // drawn.
    FollowSettings(session);
    if (!CrittersOn(session)) return;
    IRenderDevice* device = DeviceOf(session);
    const Vector3& camera = session.player.camera.position;
    creatures::CollectFishInstances(session.ambient.fish, device, camera);
    creatures::CollectCritterInstances(session.ambient.critters, device, camera);
}

void DrawThermalAndLiquidEffects(GameSession& session)
{
    IRenderDevice* device = DeviceOf(session);
    const Vector3& camera = session.player.camera.position;
    DrawThermalEffects(session.ambient.thermals, device, camera);
    // The liquid effects need the model library; the motes above are drawn without it.
    if (session.app.models != nullptr)
        DrawLiquidEffects(session.ambient.liquids, device, session.app.models->library, camera);
}

bool SpawnSessionLiquidSplash(GameSession& session, float x, float y, float z, bool lava, float strength,
                              float scale, float light, bool quiet)
{
    return SpawnLiquidSplash(session.ambient.liquids, x, y, z, lava, strength, scale, light, quiet);
}

void SpawnSessionLiquidDrop(GameSession& session, float x, float y, float z, float floorY, bool lava, float light)
{
    SpawnLiquidDrop(session.ambient.liquids, x, y, z, floorY, lava, light);
}
