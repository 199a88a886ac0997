// Esc that neither the chat nor a dialog took closes the first open thing, in this order:
// the guide conversation, the sculpt forge, the codex, the world map, the menhir list, the
// naming, the skill tree, the inventory; with nothing open the pause menu opens.
#pragma once

struct GameSession;

void RunEscChain(GameSession& session);
