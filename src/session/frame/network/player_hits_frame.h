// The frame's share of a networked game: player hits frame.
#pragma once

struct GameSession;

// The hits other players dealt this one, and the host's forwarding of theirs.
void DrainPlayerHits(GameSession& session);
