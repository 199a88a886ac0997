// The host's share of the horde units: ten times a second the living units near each present
// guest go to that guest. It reads the creature world and writes only the send clock.
#pragma once

class LanSession;
struct SessionWorld;

inline constexpr float kHordeShareSeconds = 0.1f;
inline constexpr float kHordeShareRadius = 96.0f;
inline constexpr int kHordeShareMost = 450;

// Adds the frame time to the clock; once it reaches 0.1 s the clock restarts and, while this
// instance hosts and units stand, every present guest (slots 1..31) is sent its nearest units.
void ShareHordeUnitsWithGuests(const SessionWorld& world, LanSession& lan, float& clock, double frameSeconds);
