// The frame's share of a networked game: other players frame.
#pragma once

struct GameSession;

// The other players' looks, skins and boats as they arrived this frame.
void DrainOtherPlayersLooks(GameSession& session);
