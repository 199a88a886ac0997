/*
 * The weather is laid over the frame's sky and light in stages: overcast grey, three hazes, the
 * cosmic storm and then the lightning flash. Each stage blends from what the previous one left, so
 * their order shapes the result. Stages with a negligible intensity are skipped, and each one that
 * runs sets the fog colour to the new horizon colour so that the two stay equal. Everything is
 * changed in place, so a second call on the same values would tint them twice.
 */
#include "scene/weather_tint.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr float kTintThreshold = 0.001f;

// Grey of the colour's luma scaled by `scale`, with a slight blue cast.
Vector3 OvercastGrey(const Vector3& colour, float scale)
{
    // The weights add up to 1, so white comes out as exactly `scale` before the blue cast. A sky
    // of (0.4, 0.6, 1.0) at scale 0.78 gives g of about 0.456.
    const float g = (0.3f * colour.x + 0.59f * colour.y + 0.11f * colour.z) * scale;
    return {g, g, 1.04f * g};
}

void DimVisibilities(DaylightState& daylight, float keep)
{
    daylight.sunVisibility *= keep;
    daylight.moonVisibility *= keep;
    daylight.starVisibility *= keep;
}

struct Haze {
    Vector3 colour;  // before scaling by the ambient
    float fogStartCap = 0.0f;
    float fogEndCap = 0.0f;
    float dim = 0.0f;   // share of the light colour taken away at full intensity
    float lift = 0.0f;  // ambient added at full intensity
};

// Matched by index with hazeIntensity in ApplyWeatherTint; reorder both together.
const std::array<Haze, 3> kHazes = {{
    {{0.86f, 0.7f, 0.44f}, 2.0f, 26.0f, 0.15f, 0.12f},   // sandstorm
    {{0.74f, 0.79f, 0.86f}, 1.0f, 16.0f, 0.25f, 0.1f},   // blizzard
    {{0.5f, 0.62f, 0.3f}, 10.0f, 70.0f, 0.35f, 0.0f},    // acid rain
}};

void ApplyHaze(const Haze& haze, float intensity, float ambientScale, DaylightState& daylight,
               SceneLighting& lighting)
{
    if (intensity <= kTintThreshold) return;
    const float i = intensity;
    // Scaling by the ambient keeps the haze from glowing at night; ambientScale never falls below
    // 0.15, so some colour remains.
    const Vector3 colour = haze.colour * ambientScale;
    daylight.skyColor = Lerp(daylight.skyColor, colour * 0.8f, 0.75f * i);
    daylight.horizonColor = Lerp(daylight.horizonColor, colour, 0.85f * i);
    DimVisibilities(daylight, 1.0f - i);
    lighting.fogColor = daylight.horizonColor;
    lighting.lightColor = lighting.lightColor * (1.0f - i * haze.dim);
    lighting.ambient = std::min(1.0f, lighting.ambient + i * haze.lift);
    // The min lets a haze pull the fog closer but never push it away. For a sandstorm at intensity
    // 0.5, a fog end of 100 moves to 63, while one already at 20 stays there.
    lighting.fogStart = Lerp(lighting.fogStart, std::min(lighting.fogStart, haze.fogStartCap), i);
    lighting.fogEnd = Lerp(lighting.fogEnd, std::min(lighting.fogEnd, haze.fogEndCap), i);
}

}  // namespace

void ApplyWeatherTint(const WeatherState& state, DaylightState& daylight, SceneLighting& lighting)
{
    // Copied on each call, whatever the precipitation, because season colours and lying snow also
    // show in dry weather.
    lighting.seasonTintR = state.seasonTint.x;
    lighting.seasonTintG = state.seasonTint.y;
    lighting.seasonTintB = state.seasonTint.z;
    lighting.seasonAmount = state.seasonTintAmount;
    lighting.snowCover = state.snowCover;

    // Over full desert this is 0, so precipitation there brings no greying.
    const float overcast = (1.0f - state.aridity) * state.precipitation;
    if (overcast > kTintThreshold) {
        const float a = overcast;
        daylight.skyColor = Lerp(daylight.skyColor, OvercastGrey(daylight.skyColor, 0.78f), 0.8f * a);
        daylight.horizonColor = Lerp(daylight.horizonColor, OvercastGrey(daylight.horizonColor, 0.86f), 0.7f * a);
        DimVisibilities(daylight, 1.0f - a);
        lighting.lightColor = lighting.lightColor * (1.0f - 0.55f * a);
        lighting.ambient *= 1.0f - 0.12f * a;
        lighting.fogColor = daylight.horizonColor;
        // The fog start is capped at 22 in rain and 14 in full snow, the fog end below at 120 and
        // 85.
        lighting.fogStart = Lerp(lighting.fogStart, std::min(lighting.fogStart, 22.0f - 8.0f * state.snowFraction), a);
        lighting.fogEnd = Lerp(lighting.fogEnd, std::min(lighting.fogEnd, 120.0f - 35.0f * state.snowFraction), a);
    }

    // The haze colours follow the ambient left by the greying, so a night haze stays visible.
    const float ambientScale = std::clamp(lighting.ambient * 1.6f, 0.15f, 1.0f);
    // Acid rain reaches 0.45 at most, so it takes away no more than about 16 percent of the light
    // despite its dim of 0.35.
    const std::array<float, 3> hazeIntensity = {
        state.sand * state.precipitation,
        state.blizzard * state.precipitation * state.snowFraction,
        (1.0f - state.aridity) * 0.45f * state.acid * state.precipitation,
    };
    for (std::size_t h = 0; h < kHazes.size(); ++h) {
        ApplyHaze(kHazes[h], hazeIntensity[h], ambientScale, daylight, lighting);
    }

    const float cosmic = state.cosmicLevel;
    // Fog distances stay as they are here. At full level the sun is gone, while 30 percent of the
    // moon's and half of the stars' visibility remain.
    if (cosmic > kTintThreshold) {
        daylight.skyColor = Lerp(daylight.skyColor, {0.09f, 0.03f, 0.17f}, 0.85f * cosmic);
        daylight.horizonColor = Lerp(daylight.horizonColor, {0.24f, 0.09f, 0.34f}, 0.75f * cosmic);
        daylight.sunVisibility *= 1.0f - cosmic;
        daylight.moonVisibility *= 1.0f - 0.7f * cosmic;
        daylight.starVisibility *= 1.0f - 0.5f * cosmic;
        lighting.lightColor = Lerp(lighting.lightColor, {0.42f, 0.28f, 0.62f}, 0.6f * cosmic);
        lighting.fogColor = daylight.horizonColor;
    }

    if (state.flash > kTintThreshold) {
        // Squaring makes the flash drop off faster than its level: at 0.5 only a quarter of the
        // effect is left.
        const float m = state.flash * state.flash;
        const Vector3 flashColour{0.7f, 0.52f, 1.0f};
        daylight.skyColor = Lerp(daylight.skyColor, {0.525f, 0.39f, 0.75f}, 0.4f * m);
        daylight.horizonColor = Lerp(daylight.horizonColor, flashColour, 0.45f * m);
        lighting.fogColor = daylight.horizonColor;
        // Added rather than blended, so the flash brightens even a dark storm. The light colour
        // may pass 1 here, while the ambient is capped.
        lighting.lightColor = lighting.lightColor + flashColour * (0.7f * m);
        lighting.ambient = std::min(1.0f, lighting.ambient + 0.35f * m);
    }
}
