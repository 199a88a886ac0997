// Deterministic tools that host and guests must compute bit for bit alike:
// all arithmetic is unsigned 32-bit and wraps.
#pragma once

#include <cstdint>

// The seeded xorshift generator (shifts 13, 17, 5). Its state is never 0.
struct XorShift32 {
    std::uint32_t state = 1;

    void Seed(std::uint64_t value)
    {
        state = static_cast<std::uint32_t>((value >> 32) ^ (value & 0xFFFFFFFFu)) | 1u;
    }

    std::uint32_t Next()
    {
        std::uint32_t x = state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state = x;
        return x;
    }

    // a + Next mod (b - a + 1), for a <= b whose span does not wrap to 0.
    std::uint32_t Range(std::uint32_t a, std::uint32_t b) { return a + Next() % (b - a + 1u); }

    // A value in [0, 1], both ends reachable.
    float Unit() { return static_cast<float>(Next() & 0xFFFFFFu) / 16777215.0f; }

    float Between(float a, float b) { return Unit() * (b - a) + a; }
};

// The session's draw, shared by the loot rolls and the fishing catch: one xorshift step
// (13, 17, 5) of the session's 32-bit state, a zero state first replaced by 0x9E3779B9,
// and the top 24 bits as a value in [0, 1), never 1.
inline constexpr std::uint32_t kSessionRandomZeroState = 0x9E3779B9u;

inline float DrawSessionRandom(std::uint32_t& state)
{
    std::uint32_t x = state == 0 ? kSessionRandomZeroState : state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return static_cast<float>(x >> 8) / 16777216.0f;
}

// One linear congruential step of a 32-bit state; returns the new state.
inline std::uint32_t StepLinearCongruential(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return state;
}

// The linear congruential step the sky's draws use (the menu's stars, the sky events): the
// state advances, and 16 bits of it give a value in [0, 1], both ends reachable.
inline float NextLinearCongruentialUnit(std::uint32_t& state)
{
    return static_cast<float>((StepLinearCongruential(state) >> 8) & 0xFFFFu) / 65535.0f;
}

// The draw of the merchants' stock and the quest board's offers: the same step, its top
// 24 bits as a value in [0, 1), never 1.
struct LinearCongruentialDraw {
    std::uint32_t state = 0;

    float Next() { return static_cast<float>(StepLinearCongruential(state) >> 8) / 16777216.0f; }
};

// A 32-bit mixing hash (xor-shift and multiply, 16, 15, 16) that spreads every input bit
// over the word; it seeds the merchants' and the quest board's draws. 0 stays 0.
inline std::uint32_t MixBits32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The stateless hash of a block position and a seed.
inline std::uint32_t HashCoordinates(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ seed * 0x9E3779B9u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// HashCoordinates reduced to a value in [0, 1].
inline float HashUnit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    return static_cast<float>(HashCoordinates(x, y, z, seed) & 0xFFFFu) / 65535.0f;
}
