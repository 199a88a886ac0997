// The first set-up phase of a joining player: the join loading screen, the identity token
// for this host, the connection, the wait for the host's world and the per-server copy of
// a character the host keeps. Whatever ends the join sets the menu's notice and loadAborted.
#pragma once

#include "session/play/joining/join_wait.h"

struct GameSession;

// The host's world and character as they arrived; `aborted` when the join ended.
JoinedWorld RunJoinPhase(GameSession& session);
