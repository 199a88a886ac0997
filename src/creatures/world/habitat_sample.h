// What the population code knows of the land around a player: 37 sampled columns on three
// rings around a centre, the guests the session lists each step, and the underground test.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

struct World;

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

// The population bookkeeping of one guest who plays far from the host. A new track is
// all zero except its slot; tracks are appended as slots are first listed and kept for the session.
struct PlayerTrack {
    std::uint8_t slot = 0;
    Vector3 position;
    std::uint8_t present = 0;       // listed by the session in this step
    std::uint8_t reserveBuilt = 0;  // the guest's reserve exists
    std::uint8_t valid = 0;         // active: far from the host, its area loaded
    float refreshTimer = 0.0f;
    HabitatSample sample;
    float age = 0.0f;    // seconds since the last refresh
    float speed = 0.0f;  // blocks per second at the last refresh
    std::int32_t zoneLevel = 0;
    std::uint8_t freshSample = 0;  // set by a refresh, cleared when the fauna uses the sample
};

// Sets every field of the sample to zero.
void InitPlayerTrackBlock(HabitatSample& sample);
// Fills the 37 points around (cx, cz) from the world's terrain generator.
void FillHabitatSample(const World& world, float cx, float cz, HabitatSample& sample);

// True when the point lies more than 6 blocks below the generated surface of its column.
bool IsUnderground(const World& world, const Vector3& point);

}  // namespace creatures
