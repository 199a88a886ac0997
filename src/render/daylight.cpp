#include "render/daylight.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"

namespace {

constexpr float kSunPathTilt = 0.32f;  // constant z of the sun's direction

const Vector3 kNightSky{0.003f, 0.005f, 0.018f};
const Vector3 kDaySky{0.29f, 0.56f, 0.97f};
const Vector3 kGlowSky{0.28f, 0.18f, 0.46f};
const Vector3 kNightHorizon{0.012f, 0.016f, 0.038f};
const Vector3 kDayHorizon{0.68f, 0.85f, 1.0f};
const Vector3 kGlowHorizon{1.05f, 0.46f, 0.16f};
const Vector3 kLowSunLight{1.08f, 0.6f, 0.28f};  // warm light of a sun near the horizon
const Vector3 kHighSunLight{1.0f, 0.98f, 0.92f};
const Vector3 kMoonLight{0.14f, 0.18f, 0.32f};
constexpr float kNightAmbient = 0.06f;
constexpr float kDayAmbient = 0.45f;

}  // namespace

DaylightState ComputeDaylight(float hour)
{
    DaylightState sky;
    const float angle = (hour - 6.0f) / 24.0f * kTwoPi;
    sky.sunDirection = Vector3(std::cos(angle), std::sin(angle), kSunPathTilt).Normalized();
    const float y = sky.sunDirection.y;
    const float day = Smooth(Clamp01((y + 0.12f) / 0.34f));
    const float horizonBand = Clamp01(1.0f - std::fabs(y - 0.03f) / 0.22f);
    const float glow = Clamp01(2.0f * day) * horizonBand;
    sky.skyColor = Lerp(Lerp(kNightSky, kDaySky, day), kGlowSky, 0.85f * glow);
    sky.horizonColor = Lerp(Lerp(kNightHorizon, kDayHorizon, day), kGlowHorizon, glow);
    // The light jumps from the sun to the moon when the sun's centre crosses the
    // horizon; the sky colours around that moment stay smooth.
    if (y > 0.0f) {
        sky.lightDirection = sky.sunDirection;
        sky.lightColor = Lerp(kLowSunLight, kHighSunLight, Smooth(Clamp01(2.0f * y)));
    } else {
        sky.lightDirection = sky.sunDirection * -1.0f;
        sky.lightColor = kMoonLight;
    }
    sky.ambient = kNightAmbient + (kDayAmbient - kNightAmbient) * day;
    sky.sunVisibility = Smooth(Clamp01((y + 0.06f) / 0.14f));
    sky.moonVisibility = 1.0f - sky.sunVisibility;
    sky.starVisibility = (1.0f - day) * (1.0f - day);
    sky.dayFactor = day;
    sky.redMoon = 0.0f;
    return sky;
}
