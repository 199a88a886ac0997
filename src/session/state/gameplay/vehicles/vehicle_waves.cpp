/*
 * Adds two sine waves running in different directions into one surface height; the result depends
 * only on position and time and stays within 0.18 of zero.
 */
#include "session/state/gameplay/vehicles/vehicle_waves.h"

#include <array>
#include <cmath>

namespace {

struct Wave {
    float kx, kz, frequency, amplitude, timeRate;
};
constexpr std::array<Wave, 2> kWaves{{{0.96f, 0.28f, 0.55f, 0.11f, 1.1f}, {-0.37f, 0.93f, 0.9f, 0.07f, 1.6f}}};

}  // namespace

float WaveHeight(float x, float z, float time)
{
    float height = 0.0f;
    for (const Wave& wave : kWaves)
        height += wave.amplitude * std::sin((x * wave.kx + z * wave.kz) * wave.frequency + time * wave.timeRate);
    return height;
}
