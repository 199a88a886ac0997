// The atmosphere of one session, in the frame order the sky is computed and drawn in. The
// session owns the records and writes its inputs; these two calls are its whole frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "render/daylight.h"
#include "render/render_device.h"
#include "render/sky_backdrop.h"
#include "scene/horizon_builder.h"
#include "scene/sky_events.h"
#include "scene/voxel_clouds.h"
#include "scene/weather_state.h"
#include "scene/weather_update.h"

struct UiBatch;
struct World;

// What the session hands the atmosphere's update each frame.
struct AtmosphereInputs {
    float dt = 0.0f;
    std::uint32_t day = 0;  // the world clock
    float hour = 0.0f;
    Vector3 player;
    bool crimsonMoon = false;
    // The session's own daylight tints (the crimson moon's), between the sky event's and the weather's.
    std::function<void(DaylightState& daylight)> sessionTints;
    WeatherSoundHook weatherSound;
};

// The frame's sky as the update leaves it for the drawing and the device.
struct AtmosphereFrame {
    DaylightState daylight;
    std::vector<std::string> announcements;  // for the on-screen message list
};

// The season fields, the weather, the sky events and their announcements, the daylight, the
// sky event's tint, the session's tints, the scene lighting filled from the daylight and the
// weather's tint. lighting keeps what the session set in it (fog distances, carried light).
// The weather and sky-event step calls it once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void UpdateAtmosphere(WeatherState& weather, SkyEvents& sky, World& world, const AtmosphereInputs& inputs,
                      AtmosphereFrame& frame, SceneLighting& lighting);

// What the drawing needs besides the records.
struct AtmosphereView {
    Matrix4 viewProjection;
    Vector3 camera;
    float width = 0.0f;  // window pixels
    float height = 0.0f;
    float loadedRadius = 0.0f;   // blocks the loaded world reaches
    float horizonRadius = 0.0f;  // blocks; 0 switches the distant terrain off
    bool clouds = true;          // the clouds setting
    // The effects drawn between the clouds and the precipitation (spells, thermals, liquids).
    std::function<void(IRenderDevice& device)> drawEffects;
};

// The clear colour from the daylight, the sky backdrop with the sky event, the distant
// terrain (then the depth is cleared), the clouds, the session's effects and the
// precipitation. Nothing without a device.
// The weather and sky-event step calls it once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void DrawAtmosphere(const AtmosphereFrame& frame, WeatherState& weather, const SkyEvents& sky, CloudLayer& clouds,
                    HorizonBuilder& horizon, UiBatch& skyBatch, const std::vector<Star>& stars,
                    IRenderDevice* device, const AtmosphereView& view);
