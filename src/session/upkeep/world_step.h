#pragma once

struct GameSession;

// Every frame before the fixed steps: the block simulations of the world around the players
// (water and lava on the host only, then fire and falling blocks), what they wrote sent to
// the other players from the host, and their harm to the local player.
void RunWorldStep(GameSession& session);
