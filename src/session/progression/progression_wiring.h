#pragma once

struct GameSession;

// Hands the progression room's operations to the panel keys and the menus, and takes the
// player's first totals and stats once the character and the rules are loaded.
void WireProgression(GameSession& session);
