// The notice board beside the open inventory, as the inventory panel places, draws and
// clicks it every frame. Its tab chooses the board: the hunts on tab 0, the village orders
// on tab 1. The lines are built every frame it is open, and again right before a click.
#pragma once

#include "session/view/inventory/inventory_layout.h"

struct GameSession;
struct UiBatch;

// Places the board right of the inventory; false (neither drawn nor clickable) when no
// board is open or the screen has no room for it.
bool PlaceBoardPanel(GameSession& session, const InventoryLayout& layout);

// The frame's board lines, for the draw and for the click.
void RefreshBoardEntries(GameSession& session);

// A left click inside the placed board: the action it names is carried out. True when the
// click fell on the board.
bool BoardPanelClick(GameSession& session, float x, float y);

void DrawBoardPanel(GameSession& session, UiBatch& batch, float mouseX, float mouseY);
