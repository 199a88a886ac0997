#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// Helpers the effect caches share: the square of cell offsets around the player walked
// nearest first, their xorshift draw, and how a mote shrinks near the camera.

// The offsets (dx, dz) with |dx|, |dz| <= reach, ordered by dx² + dz².
inline void BuildNearestFirstOffsets(int reach, std::vector<std::pair<int, int>>& order)
{
    order.clear();
    for (int dz = -reach; dz <= reach; ++dz)
        for (int dx = -reach; dx <= reach; ++dx) order.emplace_back(dx, dz);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
}

// One xorshift step (13, 17, 5) of the state, the top 24 bits as a value in [0, 1).
inline float NextEffectUnit(std::uint32_t& x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<float>(x >> 8) / 16777216.0f;
}

// The two signed halves of a key made of unsigned 32-bit cell coordinates.
inline std::pair<std::int32_t, std::int32_t> CellOfEffectKey(std::uint64_t key)
{
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(key & 0xFFFFFFFFu))};
}

// A mote's scale at a squared distance from the camera: it shrinks away within a block of the
// camera instead of filling the view, and is whole from 3 blocks out.
inline float NearCameraScale(float distanceSq)
{
    return distanceSq < 9.0f ? std::max(0.0f, (std::sqrt(distanceSq) - 1.0f) * 0.5f) : 1.0f;
}
