#pragma once

struct GameSession;

// One fixed step of the local player: the movement keys, the body on foot with the
// environment's forces around its move (or the dedicated server's parked body), then the
// vitals.
void RunPlayerFixedStep(GameSession& session);

// The least form of a death's hand-off: back at the bed or the world's spawn at once,
// with full health and nothing lost.
void RespawnAfterDeath(GameSession& session);
