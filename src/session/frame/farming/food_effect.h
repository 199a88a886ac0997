#pragma once

struct GameSession;

// The last food's stat effect runs out with the simulation time; then the stats come
// from the equipment again and the player is told.
void RunFoodEffectEnd(GameSession& session, float simSeconds);
