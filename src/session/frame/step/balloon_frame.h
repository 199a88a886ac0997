// The frame's goblin balloon: stepped with the simulation time and the world clock before
// the fixed steps, and taken away when the session ends.
#pragma once

struct GameSession;

void RunSessionBalloon(GameSession& session);
void EndSessionBalloon(GameSession& session);
