// Moving the player to a point, as a probe asks: the body, the camera and the columns there.
#pragma once

#include "core/vector_math.h"

struct GameSession;

// Moves the player's body and camera to the point; with `surfaceSearch` the columns
// there are streamed in first and the player stands on the safe surface near it.
// The commands' teleport takes this over once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void TeleportPlayer(GameSession& session, const Vector3& point, bool surfaceSearch);
