// The inventory's part of the frame's player actions: the container, board and counter
// beside it close once out of reach, the stations in reach and the coins are taken,
// then the click, the bag scroll and the evolution prompt.
#pragma once

struct GameSession;
struct InventoryLayout;

void RunInventoryPanel(GameSession& session);

// The panel's layout on this frame's window (UI units), the session's bags and tab.
InventoryLayout SessionInventoryLayout(const GameSession& session);

// The stack on the cursor back into the inventory; what does not fit is dropped at the
// player's feet. For every way the panel closes.
void ReturnCursorStack(GameSession& session);
