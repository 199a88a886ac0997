// What the session's side of the dungeon traps keeps for the whole run of the program, from
// one session to the next: the pause between two trap messages.
#pragma once

struct DungeonTrapsRun {
    float trapMessageTimer = 0.0f;  // a trap message shows only at or below 0, then waits 4 s
};
