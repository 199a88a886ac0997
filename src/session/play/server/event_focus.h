// The point world events are decided around on a dedicated server: each connected player in
// turn, a minute each; with nobody connected the events wait.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

struct ConnectedPlayer;

inline constexpr float kFocusTurnSeconds = 60.0f;

struct EventFocusTurn {
    float& timer;             // seconds left of this turn
    std::uint32_t& counter;   // grows by one every turn
};

struct EventFocus {
    Vector3 point;
    bool valid = false;
};

// Counts the turn down by the frame time and moves to the next one when it ran out; the
// focus is the player whose turn it is, none when nobody is connected.
EventFocus RotateEventFocus(EventFocusTurn turn, float frameSeconds, const std::vector<ConnectedPlayer>& players);
