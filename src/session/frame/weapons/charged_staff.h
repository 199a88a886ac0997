#pragma once

struct GameSession;

// The secondary spell of a staff charged by holding the use key: the charge grows with the
// simulation time (full after 1.2 s) and releasing the key casts the spell where the player
// looks, with the charge as its power. Once per frame, after the attack.
void RunChargedStaff(GameSession& session);
