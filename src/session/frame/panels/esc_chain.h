// Esc that neither the chat nor a dialog took closes the first open thing, in this order:
// the guide conversation, the sculpt forge, the codex, the world map, the menhir list, the
// naming, the skill tree, the inventory; with nothing open the pause menu opens. A death
// closes them all.
#pragma once

struct GameSession;

void RunEscChain(GameSession& session);

// Closes the first open one of the panels Esc closes, in the same order; false when none was.
bool CloseNextPanel(GameSession& session);
// Closes every one of them, as a death does: the screen that follows is not hidden under them.
void CloseOpenPanels(GameSession& session);
