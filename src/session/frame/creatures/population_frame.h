#pragma once

struct GameSession;

// The session's side of the population: the reserve made when the world is loaded, and the
// guests' positions handed to the creature world while hosting.

// The loading screen's last steps: the creature world is emptied and the host's reserve is
// made around the placed player.
void WakeSessionFauna(GameSession& session);

// While hosting, the connected guests (slots 1..31) go to the creature world's tracking
// before its step; nothing otherwise.
void TrackSessionGuests(GameSession& session);
