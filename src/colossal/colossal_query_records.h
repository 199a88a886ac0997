// The answers the colossal runtime queries and their shape members fill; all zero before asked.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

struct SkyWindState {
    std::uint8_t inside = 0;
    std::uint8_t lift = 0;
    float liftTopY = 0.0f;  // world height
    std::uint8_t nearEye = 0;
};

struct CurrentVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct NestStormState {
    std::uint8_t storm = 0;
    std::uint8_t windWarning = 0;
    std::uint8_t push = 0;
    Vector3 pushVector;
};

struct PullVector {
    float x = 0.0f;
    float y = 0.0f;  // always 0
    float z = 0.0f;
};

struct ForgeHazardState {
    std::uint8_t inside = 0;
    std::uint8_t push = 0;
    Vector3 pushVector;
    float damage = 0.0f;
    Vector3 knockback;
};

struct ForgeEvent {
    Vector3 position;
    std::uint8_t big = 0;
};

// The four sections of a structure as (first slot, last slot) pairs; first > last holds none.
struct SectionSlotPair {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

struct ColossalSectionSlotPairs {
    std::array<SectionSlotPair, 4> pairs{};
};
