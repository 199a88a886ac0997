#pragma once

struct GameSession;

// Fills the combat seams other rooms call once the session is set up: a thorn's strike
// back goes through the session's combat context, and another player's unique kill that
// did not count for the local player still lands in the table of defeats.
void WireCombatSeams(GameSession& session);
