// A boat the players share: the network id it goes by, who owns and drives it, and where the
// last received state wants it.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

inline constexpr std::uint8_t kNoBoatDriver = 0xFF;

struct SharedVehicle {
    std::uint32_t networkId = 0;  // top byte: the owner's slot + 1 when it was made
    std::uint8_t owner = 0;
    std::uint8_t driver = kNoBoatDriver;
    float sinceLastState = 0.0f;  // seconds
    bool hasTarget = false;
    Vector3 targetPosition;
    std::array<float, 3> targetAngles{};  // heading and the two tilts
    std::array<std::uint8_t, 2> angleBytes{};
    bool remotelyDriven = false;  // another player's recent state drives it here
};
