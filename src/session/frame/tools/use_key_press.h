// The use key's item uses in the frame: flask, rail lever, bucket, whistle and food, the
// first that applies taking the press; each reaches its room with the session's records.
#pragma once

struct GameSession;

// A press of the use key with the hand free of panels: the first use that applies takes it,
// in this order: a drink of the held flask, a rail junction's lever, the bucket filled or
// poured, the pet whistle, the food in the hand (unless a tame candidate waits for it).
void RunUsePress(GameSession& session);
