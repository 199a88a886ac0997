// The frame's share of a networked game: shared world frame.
#pragma once

struct GameSession;

// The shots, the shared ground objects, the altar offerings, the open chest and the host's
// weather.
void DrainSharedShotsAndObjects(GameSession& session);
