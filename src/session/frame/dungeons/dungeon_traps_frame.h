// The dungeon traps' turn of the frame, after the rooms and keys: the session's records
// handed to the traps' room.
#pragma once

struct GameSession;

// Traps for the local player, every network role, while he is alive.
void RunSessionDungeonTraps(GameSession& session);
