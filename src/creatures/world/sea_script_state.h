// What the sea king's, the leviathan's, the whirlpool queen's and the kraken's scripts keep
// between steps inside their boss. The common per-attack scratch (strike point, strike done,
// hit mask, counter, aim, repeat timer) stays in the boss record's own fields; what lives here
// has no home there. The creature record is copied as raw bytes, so every table has a fixed
// size: one row per player bit (index min(player, 31)).
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

inline constexpr std::size_t kSeaPlayerRows = 32;

struct SeaScriptState {
    // The whirlpool queen and the kraken rest between attacks: seconds since the last start
    // and the drawn pause (0: draw a new one).
    float pauseClock = 0.0f;
    float pauseLength = 0.0f;
    // The nearest miss of the running attack (blocks or height), for its probe line.
    float nearest = 1e9f;
    // Set the first time the boss fights (the leviathan's opening sonar, the kraken's eye).
    std::uint8_t fightOpened = 0;

    // The whirlpool queen's state line clock (seconds).
    float stateLineClock = 0.0f;

    // The kraken: the target's velocity (blocks/s) sampled every quarter second, the sample
    // timer and the previous sample; which plasma columns saw the centre when the attack
    // started; one hit mask per tentacle sweep, a bit per player.
    Vector3 targetVelocity;
    float sampleTimer = 0.0f;
    Vector3 previousSample;
    std::uint32_t openColumns = 0;
    std::array<std::uint32_t, 3> sweepMasks{};

    // The leviathan: the mark (player index, seconds left, the marked feet), the boss's
    // time-since-hit clock of the last step, the echo's sample timer, every player's position
    // at the last sample and speed since, whether the last sonar heard nobody, where the bite
    // dash ends and its wander clock (its run-up back-off is the sea step's back-off timer).
    std::uint8_t markPlayer = 0;
    float markTimer = 0.0f;
    Vector3 markPoint;
    float lastSinceHit = 1e9f;
    float echoTimer = 0.0f;
    std::array<Vector3, kSeaPlayerRows> heardPoints{};
    std::array<float, kSeaPlayerRows> heardSpeeds{};
    std::uint8_t sonarFoundNobody = 0;
    Vector3 dashTarget;
    float wanderClock = 0.0f;
};

}  // namespace creatures
