#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/vector_math.h"

// What the settlements' guards remember of the local player besides the wanted list (the
// world record's `wantedTowns`): the last ownership warning, the chest being watched for
// theft with the credit of what the player put into settlement chests, and the fine probe.

inline constexpr std::int32_t kNoChestWatched = -100000;  // the watched chest's y when none is open
inline constexpr double kNeverWarned = -1e9;

struct ChestWatch {
    Vector3i cell{0, kNoChestWatched, 0};
    std::uint64_t settlementKey = 0;  // 0: not a settlement's chest
    float previousValue = 0.0f;       // copper, at the last frame
    // What the player deposited, by the chest's packed cell (ChestCreditKey).
    std::unordered_map<std::uint64_t, float> credit;
};

struct FineProbe {
    bool crimeDone = false;
    double crimeTime = -1.0;  // session seconds; -1 once the notice opened, or before the crime
};

struct SettlementWatch {
    std::uint64_t lastWarnedCity = 0;
    double lastWarnTime = kNeverWarned;  // session seconds
    ChestWatch chest;
    FineProbe probe;
};

// The ledger's key of a chest cell, the coordinates taken as unsigned 32-bit values.
inline std::uint64_t ChestCreditKey(const Vector3i& cell)
{
    const auto x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x));
    const auto y = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.y));
    const auto z = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.z));
    return (x << 40) ^ (z << 12) ^ y;
}
