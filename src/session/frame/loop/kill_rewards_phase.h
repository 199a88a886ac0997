// The frame's kill rewards: each kill of the frame (and those the network credited) counts
// for the goals, the unique monsters, the player's and the pet's experience.
#pragma once

struct GameSession;

void RunSessionKillRewards(GameSession& session);
