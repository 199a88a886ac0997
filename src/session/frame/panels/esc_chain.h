// The Esc key's chain in the frame: which open panel, screen or conversation a free Esc
// closes. It closes their records in the whole session and opens the pause menu.
#pragma once

struct GameSession;

// Esc that neither the chat nor a dialog took closes the first open thing, in this order:
// the guide conversation, the sculpt forge, the codex, the world map, the menhir list, the
// naming, the skill tree, the inventory; with nothing open the pause menu opens.
void RunEscChain(GameSession& session);
