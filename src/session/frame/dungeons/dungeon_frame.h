// The dungeon logic of the frame, in its order: the rooms the players walk into, the lost-key
// check, the reseal, the map mark of the dungeon the player is in, the fights that start and
// those that run, the jailers' keys, the block changes sent, and the secret chambers; then the
// skull key on its gate, which every instance runs.
#pragma once

#include "session/play/dungeons/dungeon_play.h"

struct GameSession;

// The frame's view of the session for the dungeon fights.
DungeonPlay DungeonPlayOf(GameSession& session);

// Not on a joined client (the host runs its dungeons), and not while the local player is dead
// unless guests play on. The world record keeps the progress a save writes.
void RunSessionDungeons(GameSession& session);

// The use keys with the skull key in hand on a skull gate, for every role.
void RunSkullGateUse(GameSession& session);
