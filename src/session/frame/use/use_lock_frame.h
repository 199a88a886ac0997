// The frame's step of the shared containers' use locks, over the network session and the panels.
#pragma once

struct GameSession;

// The shared containers' locks, every frame after the network pump.
void RunUseLocks(GameSession& session);
