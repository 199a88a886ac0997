// The session's teleport: what it moves and ends, built from the whole session, and the
// records the slash commands take for the player, its reports and the session's save.
#pragma once

#include "core/vector_math.h"
#include "session/state/commands/player_command_records.h"

struct GameSession;

// The teleport's records, with the loading wait (titled "Teletransporte") that streams the
// columns round a point.
Teleporter TeleporterOf(GameSession& session);
PlayerCommandRecords PlayerCommandRecordsOf(GameSession& session);

// Moves the player to the point (TeleportPlayer of the commands): with `surfaceSearch` it
// stands on the safe surface near it, otherwise in the first free cells from the point up.
// False when nothing moved (the player is dead).
bool TeleportPlayer(GameSession& session, const Vector3& point, bool surfaceSearch);
