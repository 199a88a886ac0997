#pragma once

#include <cstdint>

// Each session of a run takes a number from 1 to 255 that the session's shared callbacks
// carry: the first session sets the base from the steady clock, later ones count on from it.
// The record lives for the whole run with whoever runs the sessions (main), not in a global.

inline constexpr std::uint32_t kSessionNumberSpan = 255;
// The two values handed to the session's callbacks with the number.
inline constexpr std::uint32_t kSessionCallbackSpan = 30000;
inline constexpr std::uint32_t kSessionCallbackStep = 27;

struct SessionNumbering {
    bool started = false;
    std::uint32_t base = 0;
    std::uint32_t sessionsBefore = 0;
};

// (base + sessions started before) mod 255, plus 1; the first call sets the base to the
// tick count mod 255.
std::uint8_t TakeSessionNumber(SessionNumbering& numbering, std::uint64_t steadyTicks);
