// Where a vehicle's load is kept: a shared container at a cell no block can have, the
// vehicle id's low 24 bits as x and the rest as z, at y 30000. Boarding opens it; the panel
// check finds the vehicle again from it.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

inline constexpr std::int32_t kVehicleStorageY = 30000;

inline Vector3i VehicleStorageCell(std::int32_t vehicleId)
{
    constexpr std::uint32_t kLowBits = 0xFFFFFFu;
    const auto key = static_cast<std::uint32_t>(vehicleId);
    return Vector3i{static_cast<std::int32_t>(key & kLowBits), kVehicleStorageY, static_cast<std::int32_t>(key >> 24)};
}

// The vehicle whose load a storage cell holds.
inline std::int32_t VehicleOfStorageCell(const Vector3i& cell)
{
    constexpr std::uint32_t kLowBits = 0xFFFFFFu;
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(cell.x) & kLowBits) |
                                     (static_cast<std::uint32_t>(cell.z) << 24));
}
