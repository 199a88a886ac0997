// One fixed step of the local player: the movement keys, the body on foot with the
// environment's forces around its move (or the dedicated server's parked body), then the
// vitals.
#pragma once

struct GameSession;

void RunPlayerFixedStep(GameSession& session);
