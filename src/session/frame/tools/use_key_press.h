// A press of the use key with the hand free of panels: the first use that applies takes it,
// in this order: a drink of the held flask, a rail junction's lever, the bucket filled or
// poured, the pet whistle, the food in the hand (unless a tame candidate waits for it).
#pragma once

struct GameSession;

void RunUsePress(GameSession& session);
