/*
 * Picks the glow colour of an upgrade level: none, a table entry, or a rainbow computed from the
 * time.
 */
#include "session/state/shared_records.h"

#include <array>
#include <cmath>

#include "core/vector_math.h"

namespace {

constexpr std::uint8_t kFirstGlowLevel = 7;
constexpr std::uint8_t kFirstRainbowLevel = 16;
constexpr float kRainbowTurnsPerSecond = 1.5f;
constexpr float kGreenPhase = 2.094f;
constexpr float kBluePhase = 4.188f;

// Levels 7 to 15, by level.
constexpr std::array<std::uint32_t, 9> kGlowByLevel = {
    0xFFD700, 0xFFD700,  // 7-8
    0x00E5FF, 0x00E5FF,  // 9-10
    0xBF00FF, 0xBF00FF,  // 11-12
    0xFF3300, 0xFF3300,  // 13-14
    0xFFF0AA,            // 15
};

std::uint32_t RainbowChannel(float u, float phase)
{
    // Maps the sine's -1 to 1 onto 0 to 255.
    return static_cast<std::uint32_t>(255.0f * (0.5f + 0.5f * std::sin(u + phase)));
}

}  // namespace

std::uint32_t UpgradeGlowColour(std::uint8_t level, float seconds)
{
    if (level < kFirstGlowLevel) {
        return 0;
    }
    if (level < kFirstRainbowLevel) {
        // Level 15 reads index 8, the last entry.
        return kGlowByLevel[level - kFirstGlowLevel];
    }
    // Keeps only the fraction of a turn: 1 s is 1.5 turns, so u is half a circle.
    const float u = kTwoPi * std::fmod(kRainbowTurnsPerSecond * seconds, 1.0f);
    // The phases lie a third of a circle apart; at u = 0 the channels are 127, 237 and 17.
    return RainbowChannel(u, 0.0f) << 16 | RainbowChannel(u, kGreenPhase) << 8 | RainbowChannel(u, kBluePhase);
}
