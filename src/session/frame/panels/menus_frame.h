#pragma once

struct GameSession;

// The menus' places in the frame.

// Early in the frame: the open dialog's answer, else the pause menu's actions.
void RunDialogsAndPause(GameSession& session);
// In the before section: the chat line, the naming, the Esc chain and the system keys.
void RunTypingAndEscChain(GameSession& session);
