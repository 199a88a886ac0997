// The pause menu that Esc opens over the game: continue, save, options, creative mode,
// the stall, a bug report, back to the main menu, quit. Each entry's action reaches into
// its room (saving, capture, trade), so the menu's running is the frame's.
#pragma once

#include "session/view/panels/pause_menu_entries.h"

struct GameSession;

PauseMenuFacts PauseMenuFactsOf(GameSession& session);

// Built once when the session starts; only the creative entry changes afterwards.
void BuildPauseMenu(GameSession& session);
// Esc with nothing else open: the menu opens on its first entry and the input is reset.
void OpenPauseMenu(GameSession& session);
// While the menu is open and the options are not: the list reads the mouse and keys
// (Esc chooses "Continuar") and the chosen entry acts.
void RunPauseMenu(GameSession& session);
// One entry's action, as a choice in the list makes it.
void ChoosePauseEntry(GameSession& session, int entry);

