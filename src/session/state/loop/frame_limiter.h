#pragma once

#include <cstdint>

// The frame cap: deadlines 0.995 / limit seconds apart, slightly faster than the nominal
// rate so the present's own timing does not miss a refresh. One record for the process,
// touched only by the main thread; it is not part of a session.

inline constexpr std::int32_t kUnfocusedCap = 15;
inline constexpr std::int32_t kUnfocusedNetworkCap = 30;
// A dedicated server with nobody on it: one frame in each longest counted frame (0.25 s), so
// the world clock and the autosave, which count frame time, keep real time and the orders
// are still answered within a quarter of a second. The fixed steps, at most four a frame,
// then move only the server's own body and what is round it, at a quarter of their pace.
inline constexpr std::int32_t kIdleServerFrameRate = 4;

struct FrameLimiter {
    std::int32_t limit = 60;  // frames per second; 0 or less: no cap
    std::int32_t lastLimit = 0;
    std::int64_t deadline = 0;  // steady-clock nanoseconds, 0 = none
};

// The limit that applies: unfocused, the cap is 30 with a network role and 15 without,
// and a limit of 0 or less or at or above that cap becomes the cap.
std::int32_t EffectiveFrameLimit(std::int32_t limit, bool focused, bool networked);

// The dedicated server's limit: the idle rate while nobody is connected, else the settings'.
std::int32_t ServerFrameLimit(std::int32_t settingsLimit, std::uint32_t connectedPlayers);

// Moves the schedule on for a frame ending at `nowNanoseconds`; returns how long to wait
// in seconds (0 for a late frame or no cap, whose schedule restarts from now).
double AdvanceFrameDeadline(FrameLimiter& limiter, bool focused, bool networked, std::int64_t nowNanoseconds);

// Waits until the next frame is due; `precise` false sleeps without the final spin, for
// a schedule where a late millisecond does not matter (the idle server's).
void LimitFrameRate(FrameLimiter& limiter, bool focused, bool networked, bool precise = true);
