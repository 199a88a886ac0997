// The keys of the gameplay section that belong to no item or station, in two runs around
// the rooms that sit between them (guards, menhirs, the stall customers, station ranges):
// first the panels and the frame's chores, then the dances, the look, the wheel, the view,
// the local network and the developer keys. The chat key comes before both, ahead of the
// typing. No key counts while the chat or a naming line takes the typing; every press is
// taken once.
#pragma once

#include <cstdint>

struct GameSession;

inline constexpr char kDarkVelkMapRefusal[] = "En Dark Velk, el mapa sólo se ve con el mapa de viaje en la mano";

// The chat, a naming line or the crafting search takes the typing, so no key counts.
bool TextEntryOpen(const GameSession& session);
// The window holds its keys back from every binding while a text entry takes the typing
// (only the entry's own Enter and Esc reach it), so typed letters never act in the world.
void HoldKeyboardForTextEntry(GameSession& session);
// The action's key was pressed this frame and nothing takes the typing; the press is taken.
bool PanelKeyPressed(GameSession& session, const char* action);
// The forge's sculpting view holds the screen.
bool ForgeOpen(const GameSession& session);

// Closes the inventory and what a use opened with it; the stack on the cursor goes back.
void CloseInventoryPanel(GameSession& session);

// The codex, the world map, the inventory and the skill tree keys with the closings that
// follow from them, the price zone, the queued HUD text.
void RunPanelKeys(GameSession& session);

// The dance wheel, the mouse look, the wheel, the view keys, the view distance, the
// branch-weapon check, the local network and the developer keys.
void RunViewWheelAndDeveloperKeys(GameSession& session);
