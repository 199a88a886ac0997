// The frame's kill rewards phase: the kills of the frame handed to the goals, the unique
// monsters and the experience of the player and the pet.
#pragma once

struct GameSession;

// The frame's kill rewards: each kill of the frame (and those the network credited) counts
// for the goals, the unique monsters, the player's and the pet's experience.
void RunSessionKillRewards(GameSession& session);
