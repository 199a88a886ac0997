#pragma once

struct GameSession;

// The shared containers' locks, every frame after the network pump.
void RunUseLocks(GameSession& session);
