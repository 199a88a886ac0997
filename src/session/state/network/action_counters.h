// The counters of the local player's actions that go to the peers with its looks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The four actions the peers count: the roll, the parry, the attack and the flask.
inline constexpr std::size_t kCountedActions = 4;
using ActionClockValues = std::array<float, kCountedActions>;

// The counters live as long as the program, so a peer never sees one go back: each clock's
// value of the previous frame (10^9 at the start, so the first frame steps every counter once)
// and a 4-bit counter per action.
struct ActionCounters {
    ActionClockValues previous{1e9f, 1e9f, 1e9f, 1e9f};
    std::array<std::uint8_t, kCountedActions> counts{};
};
