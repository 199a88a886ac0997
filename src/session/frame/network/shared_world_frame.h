// The frame's share of a networked game: what the players share of the world.
#pragma once

struct GameSession;

// The shots, the shared ground objects, the altar offerings and the host's clock and weather
// on a guest, in this order, after the network pump (the use locks and the open chest follow
// in RunUseLocks).
void DrainSharedShotsAndObjects(GameSession& session);
