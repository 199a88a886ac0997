#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

struct World;

// What the population code knows of the land around a player: 37 sampled columns on three
// rings around a centre, the guests the session lists each step, and the underground test.
namespace creatures {

// One sampled column.
struct HabitatPoint {
    float x = 0.0f;
    float z = 0.0f;
    std::uint32_t baseBiome = 0;
    std::uint32_t zoneBiome = 0;
    float temperature = 0.0f;
    float humidity = 0.0f;
};

inline constexpr std::size_t kHabitatPointCount = 37;

// Point 0 is the centre itself, then rings of 8, 12 and 16 points at 45, 80 and 115 blocks.
// All zero before the first refresh.
struct HabitatSample {
    std::array<HabitatPoint, kHabitatPointCount> points{};
};

// A connected guest of this step: its network slot (1..31) and feet position.
struct GuestPosition {
    std::uint8_t slot = 0;
    Vector3 position;
};

// True when the point lies more than 6 blocks below the generated surface of its column.
bool IsUnderground(const World& world, const Vector3& point);

}  // namespace creatures
