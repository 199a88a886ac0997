// Moving the local player somewhere far at once: the ride and the seat end, the columns
// there stream in behind the loading screen, and the body finds room to stand. The slash
// command, the host's teleport of a client, the guide and the menhirs move the player so.
#pragma once

#include "core/vector_math.h"
#include "session/state/commands/player_command_records.h"

inline constexpr float kTeleportMaxHorizontal = 1'000'000.0f;
inline constexpr float kTeleportLowestHeight = -447.0f;
inline constexpr float kTeleportHighestHeight = 317.0f;
// The free-cell search never stands the body higher than this.
inline constexpr std::int32_t kTeleportSearchTop = 318;

// Nothing moves while the player is dead or the world is not open; a target with a
// coordinate that is not finite only ends the ride. x and z are clamped to a million blocks, y to -447..317,
// and a whole x or z lands in the middle of its block. With `toSurface` the body stands on
// the safe surface near the target's column; otherwise on the first height from the
// target's cell up whose cell and the one above are passable. True when the body moved.
bool TeleportPlayer(const Teleporter& teleporter, const Vector3& target, bool toSurface);
