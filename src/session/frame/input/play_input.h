// Whether the keys and the mouse reach the game or something in front of it.
#pragma once

struct GameSession;

// A panel holds the mouse: the inventory with what a use opened with it (chest, shop, board),
// the skill tree, the world map, the codex, the forge, the travel menu, the conversation, or
// the chat or a naming line.
bool IsPanelOpen(const GameSession& session);
// A session dialog asks a question, or the chat or a naming line takes the typing.
bool IsDialogOpen(const GameSession& session);
// Play input: no pause menu, panel or dialog stands in front of the game.
bool PlayInputActive(const GameSession& session);
