// The local player's fixed step in the frame: the movement keys, the body with the world's
// forces, then the vitals, each handed its records from the whole session.
#pragma once

struct GameSession;

// One fixed step of the local player: the movement keys, the body on foot with the
// environment's forces around its move (or the dedicated server's parked body), then the
// vitals.
void RunPlayerFixedStep(GameSession& session);
