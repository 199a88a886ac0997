// Where a vehicle's load is kept: a shared container at a cell no block can have, the
// vehicle's network id (its storage key, the same on every peer) giving the low 24 bits as
// x and the top 8 as z, at y 30000.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

inline constexpr std::int32_t kVehicleStorageY = 30000;

inline Vector3i VehicleStorageCell(std::uint32_t storageKey)
{
    constexpr std::uint32_t kLowBits = 0xFFFFFFu;
    return Vector3i{static_cast<std::int32_t>(storageKey & kLowBits), kVehicleStorageY,
                    static_cast<std::int32_t>(storageKey >> 24)};
}

// The storage key (network id) whose load a storage cell holds.
inline std::uint32_t StorageKeyOfCell(const Vector3i& cell)
{
    constexpr std::uint32_t kLowBits = 0xFFFFFFu;
    return (static_cast<std::uint32_t>(cell.x) & kLowBits) | (static_cast<std::uint32_t>(cell.z) << 24);
}
