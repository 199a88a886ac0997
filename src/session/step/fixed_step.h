#pragma once

struct GameSession;

// One fixed step of the local player: the movement keys, the body on foot (or the dedicated
// server's parked body), then the vitals. Creature hits and the world's forces on the
// player have no source yet and add nothing.
void RunPlayerFixedStep(GameSession& session);
