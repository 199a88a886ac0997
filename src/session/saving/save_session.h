#pragma once

#include <string_view>

struct SessionPanels;
struct SessionPlayer;
struct SessionWorld;

// Saves the session. Least form: logs "Guardar: <reason>", writes the changed regions and
// world.json when the world may be saved, and sets the status line to the reason (2.5 s)
// or to "No se pudo guardar: <error>" (8 s). The character, the side files and the writes
// queued on the disk writer come with the saves inside the session. True when nothing
// failed.
bool SaveSession(SessionWorld& world, SessionPanels& panels, std::string_view reason);

// The same, and then, once the World is built, the hero's record in players.json: where
// the player stands and looks, with the bed, discoveries and bounties it had.
bool SaveSession(SessionWorld& world, const SessionPlayer& player, std::string_view heroName, SessionPanels& panels,
                 std::string_view reason);

// True for the status line of a failed save ("No se pudo guardar..."), which the main
// menu or the server's log then shows.
bool IsSaveFailureText(std::string_view text);
