// A vehicle the players share, one record per local vehicle id: the network id it goes by,
// who owns and drives it, when its driver was last heard, and where the last received state
// wants it (the remote vehicles' glide reads this same record).
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

inline constexpr std::uint8_t kNoBoatDriver = 0xFF;

struct SharedVehicle {
    std::uint32_t networkId = 0;  // top byte: the owner's slot + 1 when it was made
    std::uint8_t owner = 0;
    std::uint8_t driver = kNoBoatDriver;
    float sinceLastState = 0.0f;  // seconds since the last received state (its driver heard)
    bool hasTarget = false;       // a received state still to be reached
    Vector3 targetPosition;
    Vector3 targetVelocity;       // blocks per second
    std::array<float, 3> targetAngles{};  // heading, pitch, roll (no roll is sent: 0)
    std::array<std::uint8_t, 2> angleBytes{};
    bool remotelyDriven = false;  // another player's recent state drives it here
};
