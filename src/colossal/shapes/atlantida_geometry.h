// The drowned city's fixed tables, read by its planner, carver and stage rewrite alike.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "core/vector_math.h"

namespace atlantida {

inline constexpr float kWallInner = 175.0f;  // where the coral wall starts
inline constexpr float kWallOuter = 187.0f;  // where the sea bed starts

struct Terrace {
    float outer;
    float inner;
    float floor;
    float gateDegrees;
};

// Outer radius, inner radius, floor height and the angle where its ramp down starts.
inline constexpr std::array<Terrace, 3> kTerraces = {{
    {175.0f, 132.0f, -40.0f, 80.0f},
    {132.0f, 92.0f, -80.0f, 200.0f},
    {92.0f, 56.0f, -120.0f, 320.0f},
}};
inline constexpr float kDomeHallFloor = -160.0f;  // the floor after the last terrace

struct PumpTower {
    float u;  // on the avenue: v is 0
    float base;
    float landing;
    float discCentre;
};

// In tower order: the pump on tower i lights when the room on its top is won.
inline constexpr std::array<PumpTower, 3> kPumpTowers = {{
    {-152.0f, -40.0f, 9.0f, 17.0f},
    {-112.0f, -80.0f, -43.0f, -35.0f},
    {-74.0f, -120.0f, -86.0f, -78.0f},
}};

// Structure heights of the open core (tide chamber, corridor, shaft) and of the moat's top, and
// where the seals can lie: from the shaft's cap up to the dome's lower shell (1.08 (c + 160) < 49),
// within the shell's reach. The tests are asked only there.
inline constexpr std::int32_t kCoreLowest = -186;
inline constexpr std::int32_t kCoreHighest = -162;
inline constexpr std::int32_t kMoatHighest = -161;
inline constexpr std::int32_t kSealLowest = -161;
inline constexpr std::int32_t kSealHighest = -115;
inline constexpr float kSealReach = 49.0f;

inline constexpr std::array<float, 4> kWaterLevels = {0.0f, -52.0f, -95.0f, -172.0f};

// x brought into [-pi, pi).
inline float Wrap(float x) { return x - kTwoPi * std::floor((x + kPi) / kTwoPi); }

inline float GateRadians(const Terrace& t) { return t.gateDegrees * kPi / 180.0f; }

// The floor of the row after terrace i.
inline float NextFloor(std::size_t i) { return i + 1 < kTerraces.size() ? kTerraces[i + 1].floor : kDomeHallFloor; }

// The terrace holding distance rho, or -1 (inside the moat and dome, or on the wall and beyond).
inline std::int32_t TerraceAt(float rho)
{
    for (std::size_t i = 0; i < kTerraces.size(); ++i)
        if (kTerraces[i].outer > rho && rho >= kTerraces[i].inner) return static_cast<std::int32_t>(i);
    return -1;
}

// The dome's ellipsoid distance: the shell lies at 46..49.
inline float DomeDistance(float c, float rho)
{
    const float k = 1.08f * (c + 160.0f);
    return std::sqrt(k * k + rho * rho);
}

inline float ShaftDistance(float u, float v) { return std::sqrt((u - 40.0f) * (u - 40.0f) + v * v); }

}  // namespace atlantida
