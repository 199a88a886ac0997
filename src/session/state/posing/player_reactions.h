// The event clocks of the local player's reaction overlays: set where the player is hit or
// lands hard, advanced by the fixed step and copied into the local character's event clocks,
// which its pose reads.
#pragma once

#include "core/vector_math.h"

struct EventClocks;

inline constexpr float kReactionNever = 1e9f;

struct PlayerReactionClocks {
    float hitAge = kReactionNever;  // seconds since the last hit
    float hitFromYaw = 0.0f;        // where it came from, as a yaw from the player
};

// A hit from `source` on a player standing at `position`; a source on the player counts as
// from the front of `facingYaw`. Non-finite points keep the previous direction.
void StartHitReaction(PlayerReactionClocks& clocks, const Vector3& position, const Vector3& source,
                      float facingYaw);
void AdvanceReactionClocks(PlayerReactionClocks& clocks, float seconds);
void CopyReactionClocks(const PlayerReactionClocks& clocks, EventClocks& drawn);
