// The open inventory drawn into the HUD batch: the panel with its side panel, then the
// tooltip of the pointed stack (or the upgrade preview while the cursor carries a stack),
// then the cursor's stack. Nothing while the inventory is closed.
#pragma once

struct GameSession;

void DrawSessionInventory(GameSession& session);
