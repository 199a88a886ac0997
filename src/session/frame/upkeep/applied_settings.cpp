/*
 * Pushes the player's options into the running session by comparing them with the values last
 * applied. ApplySessionSettings collects the receivers, and ApplyChangedSettings hands each one to
 * its helper and then records the new values. The helpers read that record but never write it, so
 * they all compare against the same old state. Until the first application is recorded, everything
 * counts as changed.
 */
#include "session/frame/upkeep/applied_settings.h"

#include <algorithm>

#include "core/vector_math.h"
#include "render/render_device.h"
#include "saves/settings.h"
#include "scene/weather_state.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/frame/opening/world_building.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

void ApplyToWorld(const AppliedSettings& applied, const Settings& settings, World& world,
                  bool all)
{
    // The raw setting is compared and the clamped one applied, so a setting outside the session's
    // limits ends up at the nearest limit.
    if (all || applied.viewDistance != settings.viewDistance)
        world.SetViewRadius(std::clamp(settings.viewDistance, kSessionMinViewRadius, kSessionMaxViewRadius));
    if (all || applied.graphics.blockLight != settings.graphics.blockLight)
        world.SetBlockLightEnabled(settings.graphics.blockLight != 0);
}

void ApplyToWorldDrawing(const AppliedSettings& applied, const Settings& settings, WorldDrawing& drawing, bool all)
{
    // Distance and density both derive from the settings and are refreshed together when the plant
    // level changes.
    if (all || applied.plantLevel != settings.plantLevel) {
        drawing.plantDistance = PlantDistanceFactor(settings);
        drawing.plantDensity = PlantDensityFactor(settings);
    }
    if (all || applied.farLife != settings.graphics.farLife) drawing.widePlantRange = settings.graphics.farLife;
}

void ApplyToDevice(const AppliedSettings& applied, const Settings& settings, IRenderDevice& device, bool all)
{
    // Shader options are replaced as a whole when SameStateKey finds the graphics different, while
    // the render scale has its own check, so changing one does not set the other again.
    if (all || !SameStateKey(applied.graphics, settings.graphics)) device.SetShaderOptions(settings.graphics);
    if (all || applied.renderScale != settings.renderScale) device.SetRenderScale(settings.renderScale);
}

void ApplyToWeather(const AppliedSettings& applied, const Settings& settings, WeatherState& weather, bool all)
{
    if (all || applied.farLife != settings.graphics.farLife)
        weather.range = settings.graphics.farLife != 0 ? kWeatherRangeWithFarLife : 1.0f;
    // The tier is matched from the graphics and the view distance together, so a change in either
    // can alter the density.
    if (all || !SameStateKey(applied.graphics, settings.graphics) || applied.viewDistance != settings.viewDistance)
        SetWeatherDensity(weather,
                          WeatherDetailOfTier(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance)));
}

}  // namespace

float WeatherDetailOfTier(std::uint8_t tier)
{
    switch (tier) {
    case 0: return 0.35f;
    case 1: return 0.6f;
    default: return 1.0f;
    }
}

void ApplyChangedSettings(AppliedSettings& applied, const Settings& settings, const SettingsReceivers& receivers)
{
    if (receivers.camera != nullptr) {
        // A sensitivity of 2 gives 2 * 0.0025 = 0.005 radians per unit of mouse motion, and a
        // field of view of 90 degrees becomes about 1.57 radians.
        receivers.camera->sensitivity = settings.mouseSensitivity * kSensitivityPerSetting;
        receivers.camera->fovY = static_cast<float>(settings.fov) * kRadiansPerDegree;
    }
    // Read before the record is updated below, so that the first call reaches every receiver
    // given.
    const bool all = !applied.applied;
    if (receivers.world != nullptr) ApplyToWorld(applied, settings, *receivers.world, all);
    if (receivers.worldDrawing != nullptr) ApplyToWorldDrawing(applied, settings, *receivers.worldDrawing, all);
    if (receivers.device != nullptr) ApplyToDevice(applied, settings, *receivers.device, all);
    if (receivers.particles != nullptr && (all || applied.particles != settings.particles))
        receivers.particles->SetDensity(settings.particles != 0 ? kDensityWithParticles : kDensityWithFewParticles);
    if (receivers.weather != nullptr) ApplyToWeather(applied, settings, *receivers.weather, all);

    // The record is written after all the comparisons; written earlier, it would equal the
    // settings and hide the changes. A new option needs a line here, or it would be compared with
    // a stale value in each frame.
    applied.applied = true;
    applied.viewDistance = settings.viewDistance;
    applied.graphics = settings.graphics;
    applied.plantLevel = settings.plantLevel;
    applied.renderScale = settings.renderScale;
    applied.farLife = settings.graphics.farLife;
    applied.particles = settings.particles;
}

void ApplySessionSettings(GameSession& session)
{
    if (session.settings == nullptr) return;
    SettingsReceivers receivers;
    receivers.camera = &session.player.camera;
    // Null while no world is open, which makes ApplyChangedSettings pass over it.
    receivers.world = session.world.world.get();
    // A world's drawing settings go with the world: none before one is open.
    if (session.world.world != nullptr) receivers.worldDrawing = &session.world.drawing;
    receivers.device = Device(session);
    receivers.particles = &session.upkeep.particles;
    receivers.weather = &session.world.sky.weather;
    ApplyChangedSettings(session.upkeep.applied, *session.settings, receivers);
}
