#pragma once

#include <cstdint>
#include <cstring>

// The graphics block of the player's settings: twelve consecutive bytes, in the order the
// settings file names them. The settings hand the block whole to the render device, which
// never reads the settings itself.
struct GraphicsOptions {
    std::uint8_t skyAmbient = 1;
    std::uint8_t toneMapping = 1;
    std::uint8_t blockLight = 1;
    std::uint8_t leafSway = 1;
    std::uint8_t fancyWater = 1;
    std::uint8_t sunReflections = 1;
    std::uint8_t leafTranslucency = 1;
    std::uint8_t sunRays = 1;
    std::uint8_t sunShadows = 0;
    std::uint8_t farLife = 0;
    std::uint8_t msaa = 0;       // requested samples: 0, 2, 4 or 8 (0 and 1 mean none)
    std::uint8_t horizonKm = 0;  // far-horizon distance in km, 0 = off
};
static_assert(sizeof(GraphicsOptions) == 12, "the graphics block is twelve bytes");

// Byte indices inside the block, for code that walks it as raw bytes.
inline constexpr int kGraphicsFeatureFlagCount = 9;  // bytes 0-8 select shader features
inline constexpr int kGraphicsMsaaByte = 10;

inline const std::uint8_t* GraphicsOptionBytes(const GraphicsOptions& options)
{
    return reinterpret_cast<const std::uint8_t*>(&options);
}

inline std::uint8_t* GraphicsOptionBytes(GraphicsOptions& options)
{
    return reinterpret_cast<std::uint8_t*>(&options);
}

// Two records describe the same device state when their twelve bytes are equal.
inline bool SameStateKey(const GraphicsOptions& a, const GraphicsOptions& b)
{
    return std::memcmp(&a, &b, sizeof(GraphicsOptions)) == 0;
}
