// A winged boss's own state inside a boss: what the winged step and its style's script keep
// between steps. Every field starts at zero unless its line says otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

struct FlyingBossState {
    // The step shared by every winged boss.
    float restTimer = 0.0f;   // seconds without an attack since the last start (named styles)
    float restPause = 0.0f;   // the pause the rest timer must reach; 0 draws a new one
    float engagedTime = 0.0f; // seconds the alert timer has run without a break
    float strikeAge = 0.0f;   // since the strike point was last set; past 0.5 s its flag clears
    Vector3 anchorPoint;      // where an attack aims or lands (perch, dive mark, landing spot)
    Vector3 originPoint;      // where the attack started (the dragon: its strafe's end)
    float nearestMiss = 1e9f; // the closest a player was missed this attack; also a repeat timer
    std::uint8_t shotCounter = 0;  // lightning bolts left, or acid spits fired

    // The generic flyer.
    std::uint8_t onceFlag = 0;  // its first tempest (a dragon: its first cauldron), for good
    float tempestBoltTimer = 0.0f;
    std::uint8_t specialTurn = 0;
    float perchSearchTimer = 0.0f;

    // The dragon style.
    std::uint8_t landed = 0;
    Vector3 landingPoint;

    // Kukulcan.
    Vector3 hoverHome;
    std::uint8_t hoverHomeSet = 0;

    // Zephyros (its target's speed and sample are the boss's targetSpeed, targetSample and
    // targetSampleWait): each tornado's players, each his own bit min(index, 31).
    std::array<std::uint32_t, 2> tornadoHitMasks{};

    // Aethelgard: woken once, the phases whose supernova has come, each of its up to six star
    // waves' players in the air and those it has settled (each his own bit min(index, 31)), and
    // the beam.
    std::uint8_t woke = 0;
    std::uint8_t supernovaMask = 0;
    std::array<std::uint32_t, 6> waveAirMasks{};
    std::array<std::uint32_t, 6> waveSettledMasks{};
    Vector3 beamStart;
    Vector3 beamEnd;
};

}  // namespace creatures
