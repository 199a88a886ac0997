// The swimming boss step's own state inside a boss: what the sea step and the gorgon's and the
// hole lurker's scripts keep between steps. Every field starts at zero.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

struct SeaBossState {
    // Shared by every swimming boss's script (each script says what it keeps there).
    std::uint8_t strikeDone = 0;  // the once-per-step strike of the running step was tested
    float backOffTimer = 0.0f;    // never cleared by the sea step
    float repeatTimer = 0.0f;
    float referenceLife = 0.0f;
    std::uint8_t counter = 0;
    Vector3 spare;
    Vector3 secondPoint;
    // The cells the ring breaker opened for water in the current probe second.
    std::uint32_t openedCount = 0;
    // The hole lurker: the holes in the wall round its home and its head in the current one.
    std::uint8_t holesScanned = 0;
    std::uint8_t free = 0;
    std::uint8_t holeCount = 0;
    std::uint8_t currentHole = 0;
    std::uint8_t nextHole = 0;
    std::array<Vector3, 4> holes{};
    std::array<float, 4> holeAngles{};  // from the hole back into the water
    float headExtension = 0.0f;
    float headYaw = 0.0f;
    float headHeight = 0.0f;
};

}  // namespace creatures
