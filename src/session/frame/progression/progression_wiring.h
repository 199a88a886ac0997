#pragma once

struct GameSession;

// Takes the player's base movement, first totals and stats once the character and the rules
// are loaded.
void TakeFirstPlayerStats(GameSession& session);
