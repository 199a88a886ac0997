#pragma once

#include "core/vector_math.h"

struct GameSession;

// The player characters in the session's passes: the local player and the network slots,
// with their pose inputs taken each frame from the player and the slot list.

// Main pass: poses and draws the local player, then the remote players.
void DrawSessionCharacters(GameSession& session);
// Shadow pass: the poses stored by the main pass of the previous frame.
void DrawSessionCharacterShadows(GameSession& session);

// The tip of the local player's held item as the last drawn frame placed it; while the
// drawing has recorded none, the point `ahead` blocks before the eye along the view.
Vector3 LocalHeldItemTip(const GameSession& session, float ahead);
