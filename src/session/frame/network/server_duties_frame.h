// The frame's share of a networked game: server duties frame.
#pragma once

struct GameSession;

// The dedicated server's duties each frame: the spectator, the join and leave lines, the
// focus rotation and the sleep vote.
void RunServerDutiesFrame(GameSession& session);
