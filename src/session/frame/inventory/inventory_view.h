// The open inventory's drawing in the frame: the panel, the tooltip and the cursor's stack
// into the HUD batch. Reads the session's inventory records; draws only.
#pragma once

struct GameSession;

// The open inventory drawn into the HUD batch: the panel with its side panel, then the
// tooltip of the pointed stack (or the upgrade preview while the cursor carries a stack),
// then the cursor's stack. Nothing while the inventory is closed.
void DrawSessionInventory(GameSession& session);
