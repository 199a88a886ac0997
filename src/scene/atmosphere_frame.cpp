/*
 * Computes one frame of sky, weather and light, then draws it. The update leaves the tinted
 * daylight in the frame and the finished light in the scene lighting; the drawing takes its clear
 * colour, backdrop and sky event from that daylight, so the update has to run first. The records
 * passed by reference belong to the caller and carry their state from one frame to the next.
 */
#include "scene/atmosphere_frame.h"

#include "render/ui_batch.h"
#include "scene/sky_event_drawing.h"
#include "scene/weather_drawing.h"
#include "scene/weather_tint.h"

namespace {

// The scene light the daylight gives before the weather tints it.
void FillLightingFromDaylight(const DaylightState& daylight, SceneLighting& lighting)
{
    lighting.lightDirection = daylight.lightDirection;
    lighting.lightColor = daylight.lightColor;
    lighting.ambient = daylight.ambient;
    lighting.skyColor = daylight.skyColor;
    lighting.fogColor = daylight.horizonColor;
}

}  // namespace

void UpdateAtmosphere(WeatherState& weather, SkyEvents& sky, World& world, const AtmosphereInputs& inputs,
                      AtmosphereFrame& frame, SceneLighting& lighting)
{
    WriteWeatherSeason(weather, inputs.day, inputs.hour);
    UpdateWeather(weather, inputs.dt, world, inputs.player, inputs.weatherSound);

    // The last argument falls as the precipitation rises (0.25 passes 0.75), so the weather has to
    // be updated before this call for the value to be this frame's.
    UpdateSkyEvents(sky, inputs.dt, inputs.day, inputs.hour, IsSkyNight(inputs.hour), inputs.crimsonMoon,
                    1.0f - weather.precipitation);
    frame.announcements.clear();
    std::string announcement;
    while (TakeSkyAnnouncement(sky, announcement)) {
        frame.announcements.push_back(announcement);
    }

    frame.daylight = ComputeDaylight(inputs.hour);
    ApplySkyEventTint(sky, frame.daylight);
    if (inputs.sessionTints) {
        inputs.sessionTints(frame.daylight);
    }
    // The copy comes after both daylight tints, which would otherwise not reach the lighting, and
    // before the weather's tint, which it would overwrite.
    FillLightingFromDaylight(frame.daylight, lighting);
    ApplyWeatherTint(weather, frame.daylight, lighting);
}

void DrawAtmosphere(const AtmosphereFrame& frame, WeatherState& weather, const SkyEvents& sky, CloudLayer& clouds,
                    HorizonBuilder& horizon, UiBatch& skyBatch, const std::vector<Star>& stars,
                    IRenderDevice* device, const AtmosphereView& view)
{
    if (device == nullptr) {
        return;
    }
    const DaylightState& daylight = frame.daylight;
    device->BeginFrame(daylight.horizonColor.x, daylight.horizonColor.y, daylight.horizonColor.z);
    skyBatch.BeginFrame();
    DrawSkyBackdrop(skyBatch, daylight, view.viewProjection, view.camera, stars, view.width, view.height);
    DrawSkyEvent(sky, skyBatch, daylight, view.viewProjection, view.camera, view.width, view.height);
    skyBatch.Flush(device);

    ScheduleHorizonTiles(horizon, view.camera, view.loadedRadius, view.horizonRadius, device);
    DrawHorizonTiles(horizon, device, view.viewProjection, view.camera);
    // Whatever is drawn from here on covers the distant terrain, whatever depth that terrain
    // wrote.
    device->ClearDepth();

    if (view.clouds) {
        UpdateClouds(clouds, device, view.camera);
    }
    if (view.drawEffects) {
        view.drawEffects(*device);
    }
    DrawPrecipitation(weather, device);
}
